#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The colours that a rich-text tag can name.
// clang-format off
enum class StringColors {
    black, blue, brown, cyan, darkblue, green, grey, lightblue, lime, magenta,
    maroon, navy, olive, orange, purple, red, silver, teal, white, yellow,
};
// clang-format on
DESCRIBE_ENUM(StringColors, black, blue, brown, cyan, darkblue, green, grey, lightblue, lime, magenta, maroon, navy,
              olive, orange, purple, red, silver, teal, white, yellow)

/// As logs and analytics spell it.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

namespace StringExtention {

// The text inside a rich-text tag.
std::string SetFontColor(std::string_view text, std::string_view color);
std::string SetFontColor(std::string_view text, StringColors color);
std::string SetFontItalics(std::string_view text);
std::string SetFontBold(std::string_view text);
std::string SetFontSize(std::string_view text, int size);

inline bool IsNullOrWhiteSpace(std::string_view text) { return Trimmed(text).empty(); }
/// The text without any occurrence of `value`.
std::string FindAndRemove(std::string text, std::string_view value);
/// Its characters in a random order.
std::string Shuffle(std::string_view word);
/// On one line, in canvas units at the default font size.
float Width(std::string text);
void CopyToClipboard(std::string_view text);

} // namespace StringExtention

namespace RichText {

inline std::string Bold(std::string_view text) { return StringExtention::SetFontBold(text); }
/// The colour is written as "#RRGGBB".
std::string Color(std::string_view text, const engine::Color& color);

} // namespace RichText
} // namespace qb
