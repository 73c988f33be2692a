/*
 * Splits marked-up text into parts that each close their own tags, then builds a prefix from them.
 * The constructor calls TakePart until the view is empty, and GetSubstring spends a budget of
 * visible characters over the parts in order.
 */
#include "meta/dialogs/string_tag_info.hpp"

#include <algorithm>

#include "engine/core/unicode.hpp"

namespace qb {
namespace {

std::string_view TakeUntil(std::string_view& text, char stop) {
    const std::string_view taken = text.substr(0, text.find(stop));
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

StringTagInfo::StringTagInfo(std::string_view text) {
    while (!text.empty()) m_Parts.push_back(TakePart(text));
}

// Depth counts the open tags: one pair inside another goes 1, 2, 1, 0, and the part ends there.
// Plain text outside tags keeps it at 0, so that part ends at the next '<'.
StringTagInfo::StringPart StringTagInfo::TakePart(std::string_view& text) {
    StringPart part;
    int depth = 0;
    do {
        if (!text.starts_with('<')) {
            part.normalized += TakeUntil(text, '<');
            continue;
        }
        const std::string_view tag = TakeUntil(text, '>').substr(1);
        if (text.empty()) break;
        text.remove_prefix(1);
        if (tag.starts_with('/')) {
            --depth;
        } else {
            ++depth;
            part.tags.emplace_back(tag);
        }
    } while (depth != 0 && !text.empty());
    return part;
}

std::string StringTagInfo::StringPart::GetSubstring(std::size_t count) const {
    std::string text = engine::Utf8Prefix(normalized, count);
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) text = "<" + *tag + ">" + text + "</" + *tag + ">";
    return text;
}

std::string StringTagInfo::GetSubstring(std::size_t length) const {
    std::string text;
    for (const StringPart& part : m_Parts) {
        const std::size_t visible = engine::CharacterCount(part.normalized);
        // Parts of 3 and 5 characters, cut at 4, give the first whole and one character of the
        // second.
        if (visible > length) return text + part.GetSubstring(length);
        text += part.GetFullString();
        length -= visible;
    }
    return text;
}

} // namespace qb
