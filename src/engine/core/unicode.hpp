#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// All text is UTF-8. A byte that is not part of a valid sequence counts as one character and is left as it is.
namespace engine {

// Case mapping, character by character and the same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Lengths in characters (code points).
std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, or the whole text when it is shorter.
std::string Utf8Prefix(std::string_view text, std::size_t count);

void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace engine
