#include "engine/text/lettering.hpp"

#include "engine/render/atlas.hpp"
#include "engine/text/distance_field.hpp"

namespace engine {
namespace {

// In ems.
constexpr float kCapitalHeight = 0.71f;

// One of the copies of a letter that make up its look, in the label's units.
struct Layer {
    float growth = 0;
    float softness = 0;
    Vec2 offset;
};

// `corners` surround the ink; this moves them outwards by a share of each side.
Quad Grown(const Quad& corners, Vec2 share, Vec2 offset) {
    const Vec2 right = (corners[3] - corners[0]) * share.x;
    const Vec2 up = (corners[1] - corners[0]) * share.y;
    return {corners[0] - right - up + offset, corners[1] - right + up + offset, corners[2] + right + up + offset,
            corners[3] + right - up + offset};
}

void DrawLetter(Brush& brush, const TextCharacter& letter, const Quad& corners, const Layer& layer, float pixelSize) {
    // From here on lengths are in the pixels of the glyph's distance field.
    const float toField = Glyph::kPixelsPerEm / letter.style.size;
    const float blur = std::min(std::max(pixelSize, layer.softness) * toField, kFieldOutside);
    const float growth = layer.growth * toField + (letter.style.bold ? kBoldGrowth * Glyph::kPixelsPerEm : 0);
    const float reach = std::min(growth + blur / 2, kFieldOutside - 0.5f);
    brush.shading = {(kFieldOutside + kFieldInside) / blur, (reach - kFieldOutside) / blur};

    const Glyph& glyph = *letter.glyph;
    const Vec2 inkSize = glyph.Ink().Size() * Glyph::kPixelsPerEm;
    const Vec2 fieldSize{glyph.PixelWidth(), glyph.PixelHeight()};
    const TextureRegion& region = Atlas::Shared().Place(glyph);
    const Rect uvs{region.At(Vec2(kFieldOutside - reach) / fieldSize),
                   region.At((inkSize + kFieldOutside + reach) / fieldSize)};
    brush.DrawQuad(Grown(corners, reach / inkSize, layer.offset), *region.texture, CornersOf(uvs));
}

} // namespace

void DrawLettering(const Brush& brush, const TextLayout& layout, std::span<const Quad> corners, const Lettering& look) {
    const float pixelsPerUnit = brush.PixelsPerLocalUnit();
    if (pixelsPerUnit <= 0) return;
    const float alpha = brush.color.a * look.color.a;
    Brush pen = brush;
    const auto drawLayer = [&](const Layer& layer, auto chooseColor) {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const TextCharacter& letter = layout.characters[index];
            if (!letter.IsVisible()) continue;
            chooseColor(letter, corners[index]);
            DrawLetter(pen, letter, corners[index], layer, 1 / pixelsPerUnit);
        }
    };
    // What lies behind a fading face would show through it, so it fades faster.
    const auto behind = [&](Color color) {
        return [&pen, color, alpha](const TextCharacter& letter, const Quad&) {
            const float opacity = alpha * letter.style.color.value_or(Color{}).a;
            pen.color = color.WithAlpha(color.a * opacity * opacity);
        };
    };

    const float outline = look.outlineWidth * layout.scale;
    if (look.underlayColor.a > 0) {
        drawLayer({outline, look.underlaySoftness * layout.scale, look.underlayOffset * layout.scale},
                  behind(look.underlayColor));
    }
    if (outline > 0 && look.outlineColor.a > 0) drawLayer({outline}, behind(look.outlineColor));

    const bool hasGradient = look.topTint != Color{} || look.bottomTint != Color{};
    drawLayer({}, [&](const TextCharacter& letter, const Quad& quad) {
        pen.color = letter.style.color.value_or(look.color.WithAlpha(1)) * brush.color.WithAlpha(alpha);
        if (!hasGradient) return;
        // Worked out from the quad, so that it follows a letter that was moved or turned.
        const Rect& ink = letter.glyph->Ink();
        const Vec2 em = (quad[1] - quad[0]) / ink.Height();
        const Vec2 baseline = quad[0] - em * ink.min.y;
        pen.gradient = Gradient{baseline + em * kCapitalHeight, baseline, look.topTint, look.bottomTint};
    });
}

} // namespace engine
