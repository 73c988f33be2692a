/*
 * Turns UTF-8 text into a flat list of characters that each carry their own style. ParseRichText
 * walks the text from the front: at each position Markup either swallows a whole tag and updates
 * its open sizes, colours and depths, or leaves the text alone so that one character is decoded
 * with the style then in force. Both parsers shorten their own view of the text until nothing is
 * left.
 */
#include "engine/text/rich_text.hpp"

#include <utf8proc.h>

#include <array>
#include <charconv>

#include "engine/core/unicode.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr float kLargestSize = 1000;

// The primaries are the game's own softer shades, which read well on its cream panels.
constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "#000000"},
    {"blue", "#3a9be0"},
    {"brown", "#96704f"},
    {"cyan", "#2fc4d1"},
    {"gray", "#808080"},
    {"green", "#54b435"},
    {"grey", "#808080"},
    {"magenta", "#e055c4"},
    {"orange", "#f5a623"},
    {"purple", "#9b5de0"},
    {"red", "#ec5b4f"},
    {"white", "#ffffff"},
    {"yellow", "#ffd83d"},
});

// Expects a text that is not empty. A malformed byte gives the replacement character and is
// dropped alone, so the callers' loops move on at each call and pick up again at the next byte.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? code : kReplacementCharacter;
}

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (name == value) return Color::Parse(hex);
    }
    const bool hasLength = value.size() == 4 || value.size() == 5 || value.size() == 7 || value.size() == 9;
    // Lower case digits are enough, because TakeTag lowers the tag before it gets here.
    if (hasLength && value[0] == '#' && value.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos)
        return Color::Parse(value);
    return std::nullopt;
}

std::optional<float> ReadSize(std::string_view value, float baseSize) {
    // The sign is noted first because from_chars reads a minus but refuses a plus. With a base of
    // 40, "+4" gives 44, "120%" gives 48 and "-25%" gives 30.
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(end - value.data());
    // from_chars also reads "inf" and "nan", which must not reach the clamp.
    if (error != std::errc{} || !std::isfinite(number) || (!unit.empty() && unit != "%")) return std::nullopt;
    if (unit == "%") number *= baseSize / 100;
    return std::clamp(isRelative ? baseSize + number : number, 1.0f, kLargestSize);
}

// The tags that are open at some point of a text.
class Markup {
public:
    explicit Markup(const TextStyle& base) : m_Base(base) {}

    TextStyle Style() const {
        return {m_Sizes.empty() ? m_Base.size : m_Sizes.back(), m_Colors.empty() ? m_Base.color : m_Colors.back(),
                m_Base.bold || m_BoldDepth > 0, m_Base.italic || m_ItalicDepth > 0};
    }

    // Applies and removes the tag that the text starts with, if it does.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // A second '<' before any '>' means that the first one is plain text: in "1 < 2 <b>" only
        // the last three characters are a tag.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>' || !Apply(ToLower(text.substr(1, end - 1)))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    template <class Value>
    static bool Push(std::vector<Value>& stack, const std::optional<Value>& value) {
        // A value that could not be read makes the tag fail, and it then shows as ordinary text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class Value>
    static bool Pop(std::vector<Value>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    static bool Nest(int& depth, bool closes) {
        // The floor at zero keeps a stray closing tag from cancelling an opening tag that comes
        // later.
        depth = std::max(0, depth + (closes ? -1 : 1));
        return true;
    }

    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // The minimum covers a tag without '=', where the name fills the whole tag and substr
        // would throw beyond its end.
        std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "b") return Nest(m_BoldDepth, closes);
        if (name == "i") return Nest(m_ItalicDepth, closes);
        if (name == "size") return closes ? Pop(m_Sizes) : Push(m_Sizes, ReadSize(value, m_Base.size));
        if (name == "color") return closes ? Pop(m_Colors) : Push(m_Colors, ReadColor(value));
        return name == "wave";
    }

    TextStyle m_Base;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
    int m_BoldDepth = 0;
    int m_ItalicDepth = 0;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<StyledCharacter> characters;
    // A character takes at least one byte, so this is room enough.
    characters.reserve(text.size());
    Markup markup(base);
    while (!text.empty()) {
        if (!markup.TakeTag(text)) characters.push_back({TakeCharacter(text), markup.Style()});
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({TakeCharacter(text), style});
    return characters;
}

} // namespace engine
