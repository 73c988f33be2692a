#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct TextStyle {
    float size = 0;
    /// Without one, the label's own colour shows.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
};

/// Decodes UTF-8 and applies the markup in it:
///
///     <b> <i>                                 bold, italic
///     <size=40> <size=+4> <size=120%>         absolute, or relative to the label's size
///     <color=#ec5b4f> <color=red>
///     <wave>                                  marks letters for an effect, and changes nothing here
///
/// A closing tag may repeat the value, and tags may overlap or stay open. A closing tag with nothing to close is
/// dropped; anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base);
/// The same with markup left as it stands.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, const TextStyle& style);

} // namespace engine
