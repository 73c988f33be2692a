/*
 * Wraps text in rich-text tags, edits strings, and hands measuring and the clipboard to the
 * engine. The colour functions all end in the string overload of SetFontColor, which puts the
 * colour into the tag as given.
 */
#include "framework/util/string_ex.hpp"

#include "engine/core/unicode.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/text.hpp"

namespace qb {
namespace StringExtention {

std::string SetFontColor(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string SetFontColor(std::string_view text, StringColors color) { return SetFontColor(text, EnumName(color)); }

std::string SetFontItalics(std::string_view text) { return fmt::format("<i>{}</i>", text); }

std::string SetFontBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string SetFontSize(std::string_view text, int size) { return fmt::format("<size={0}>{1}</size>", size, text); }

std::string FindAndRemove(std::string text, std::string_view value) {
    // An empty value would be found at every position and erase nothing, so the loop would never
    // end.
    if (value.empty()) return text;
    for (auto at = text.find(value); at != text.npos; at = text.find(value, at)) text.erase(at, value.size());
    return text;
}

std::string Shuffle(std::string_view word) {
    // Each entry holds one whole UTF-8 character, so the shuffle cannot tear a multi-byte one
    // apart.
    std::vector<std::string> characters;
    while (!word.empty()) word.remove_prefix(characters.emplace_back(Utf8Prefix(word, 1)).size());
    Random::Shuffle(characters);
    return fmt::to_string(fmt::join(characters, ""));
}

float Width(std::string text) {
    Text label;
    label.text = std::move(text);
    return label.PreferredWidth();
}

void CopyToClipboard(std::string_view text) { Device::SetClipboard(text); }

} // namespace StringExtention

std::string RichText::Color(std::string_view text, const engine::Color& color) {
    // Clamping keeps each channel at two hex digits: {1, 0, 0} gives #FF0000, and a channel of 2
    // still gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return StringExtention::SetFontColor(
        text, fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)));
}

} // namespace qb
