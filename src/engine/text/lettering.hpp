#pragma once

#include <span>

#include "engine/render/brush.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {

/// How a text is coloured and dressed. Lengths are in the label's units at full size, and shrink with the text.
struct Lettering {
    /// The letters' colour where no markup gives one. Its alpha fades everything.
    Color color;
    /// Tints from the top of each line to its baseline.
    Color topTint, bottomTint;
    Color outlineColor;
    float outlineWidth = 0;
    /// A copy of the outlined letters that lies behind them, as a shadow.
    Color underlayColor;
    Vec2 underlayOffset;
    float underlaySoftness = 0;
};

/// Draws every underlay, then every outline, then every face. `corners` has one quad for each character of the layout.
/// An outline can be up to about a fifth of the font size wide.
void DrawLettering(const Brush& brush, const TextLayout& layout, std::span<const Quad> corners, const Lettering& look);

} // namespace engine
