/*
 * Walks UTF-8 text one code point at a time with utf8proc. FirstCharacter reports a code point and
 * its length in bytes, and the other functions advance by that length. The length is at least 1,
 * so their loops also end on malformed input.
 */
#include "engine/core/unicode.hpp"

#include <utf8proc.h>

namespace engine {
namespace {

struct Character {
    utf8proc_int32_t codePoint; // negative for a stray byte
    std::size_t size;
};

Character FirstCharacter(std::string_view text) {
    utf8proc_int32_t codePoint = -1;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // Expects text that is not empty, since a failed decode still reports one byte to skip.
    return size > 0 ? Character{codePoint, static_cast<std::size_t>(size)} : Character{-1, 1};
}

std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        if (character.codePoint < 0) {
            // A stray byte has no case and is copied as it stands.
            result += text.front();
        } else {
            AppendUtf8(result, map(character.codePoint));
        }
        text.remove_prefix(character.size);
    }
    return result;
}

} // namespace

std::string ToLower(std::string_view text) { return MapCase(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCase(text, utf8proc_toupper); }

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(FirstCharacter(text).size);
    return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t size = 0;
    // Grows by whole characters, so none is cut: one character of "é!" gives 2 bytes.
    for (; count > 0 && size < text.size(); --count) size += FirstCharacter(text.substr(size)).size;
    return std::string(text.substr(0, size));
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Four bytes are the longest UTF-8 form.
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes));
}

} // namespace engine
