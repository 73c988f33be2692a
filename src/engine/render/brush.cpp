/*
 * Turns shapes given in a node's local units into textured world quads and appends them to a draw
 * list. Rectangles, sliced sprites and sectors all end in DrawQuad, which applies the transform,
 * tint and gradient. The private brushes are changed copies of this one; DrawWith hands them out
 * as outline copies, then body, then glow, so each layer lies over the one before.
 */
#include "engine/render/brush.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

constexpr float kOutlinedFromAlpha = 0.75f;

// Projects the point onto the line between the two ends, so only the distance along it counts:
// from (0, 0) to (10, 0), the point (4, 7) gives 40 / 100 = 0.4.
Color TintAt(const Gradient& gradient, Vec2 point) {
    const Vec2 span = gradient.to - gradient.from;
    return Lerp(gradient.fromColor, gradient.toColor, glm::dot(point - gradient.from, span) / glm::dot(span, span));
}

// Where a ray from the middle of the unit square leaves it.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction = Rotated({1, 0}, degrees);
    // Dividing by twice the longer component puts that one exactly on a side: 0 degrees gives (1,
    // 0.5), 45 degrees the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Brush::DrawQuad(const Quad& corners, const Texture& texture, const Quad& uvs) const {
    const Bitmap::Pixel plain = Premultiplied(color, additive);
    const auto vertex = [&](std::size_t i) {
        const auto tint = gradient ? Premultiplied(color * TintAt(*gradient, corners[i]), additive) : plain;
        return Vertex{m_ToWorld.Point(corners[i]), uvs[i], tint, shading};
    };
    m_List.Add(texture, {vertex(0), vertex(1), vertex(2), vertex(3)});
}

void Brush::DrawRect(const Rect& rect, const TextureRegion& region, const Rect& part) const {
    const Rect shown = crop ? Overlap(rect, *crop) : rect;
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    // A crop cuts the picture instead of squeezing it: with the left half gone, the uvs start
    // halfway through `part`. A positive overlap implies a positive `rect`, so the division is by
    // more than zero.
    const auto uvAt = [&](Vec2 point) { return region.At(part.At((point - rect.min) / rect.Size())); };
    DrawQuad(CornersOf(shown), *region.texture, CornersOf({uvAt(shown.min), uvAt(shown.max)}));
}

void Brush::DrawSliced(const Rect& rect, const Sprite& sprite, float unit) const {
    const TextureRegion& region = Atlas::Shared().Place(sprite);
    const Border& border = sprite.GetBorder();
    if (border == Border{}) return DrawRect(rect, region);

    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // Both axes shrink alike, which keeps round corners round.
    float scale = unit;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 20 + 20 on a rectangle 30 wide limit the scale to 0.75: the corners get 15
        // each, and DrawRect drops the empty middle column.
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
    }
    if (scale <= 0) return;
    const Vec2 innerMin = rect.min + low * scale;
    const std::array stops{rect.min, innerMin, glm::max(innerMin, rect.max - high * scale), rect.max};
    const std::array shares{Vec2{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1, 1}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            DrawRect({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}}, region,
                     {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
        }
    }
}

void Brush::DrawSector(const Rect& rect, const TextureRegion& region, float startDegrees, float share) const {
    // The sweep runs upwards whatever the sign: start 90 with share -0.25 goes from 0 to 90, as
    // triangles 0..45 and 45..90.
    const float end = startDegrees + 360 * std::max(share, 0.0f);
    // One triangle for each side of the rectangle that the hand passes.
    for (float from = startDegrees + 360 * std::min(share, 0.0f); from < end;) {
        // The extra 0.01 steps past a corner just reached. Without it, rounding could yield the
        // same corner again and the loop would stand still.
        const float nextCorner = 45 + 90 * std::floor((from + 45.01f) / 90);
        const float to = std::min(end, nextCorner);
        Quad corners{Vec2{0.5f, 0.5f}, EdgePoint(from), EdgePoint(to), Vec2{0.5f, 0.5f}};
        Quad uvs;
        std::ranges::transform(corners, uvs.begin(), [&](Vec2 point) { return region.At(point); });
        // Only now, since the uvs above need the corners as shares of the unit square.
        for (Vec2& corner : corners) corner = rect.At(corner);
        DrawQuad(corners, *region.texture, uvs);
        from = to;
    }
}

float Brush::PixelsPerLocalUnit() const {
    // The determinant is the area of a transformed unit square, so its root averages uneven
    // scales: 2 by 8 counts as 4. A mirrored node makes it negative.
    const float area = m_ToWorld.xAxis.x * m_ToWorld.yAxis.y - m_ToWorld.xAxis.y * m_ToWorld.yAxis.x;
    return std::sqrt(std::abs(area)) * m_List.PixelsPerUnit();
}

bool Brush::CanShow(const Rect& rect) const { return color.a > 0 && m_List.CanShow(BoundsOf(rect, m_ToWorld)); }

Brush Brush::SilhouetteBrush(Color silhouetteColor) const {
    Brush brush = *this;
    brush.color = silhouetteColor.WithAlpha(silhouetteColor.a * color.a);
    // A gradient would tint the one flat colour that a silhouette must have.
    brush.gradient.reset();
    brush.shading.grey = brush.shading.silhouette = 1;
    return brush;
}

Brush Brush::OutlineBrush(const Material& material, float unit, int copy) const {
    Brush brush = SilhouetteBrush(material.outlineColor);
    // The copies pile up, so they have to fade faster than the shape that they surround.
    brush.color.a *= color.a * color.a * material.Opacity();
    // Only the solid part of the shape is outlined, not its shadows, glows and beams of light.
    brush.shading.scale = 1 / (1 - kOutlinedFromAlpha);
    // With scale 4 and bias -3, a texel value of 0.75 becomes 0, 0.875 becomes 0.5 and 1 stays 1.
    brush.shading.bias = -kOutlinedFromAlpha * brush.shading.scale;
    // Twelve copies stand 30 degrees apart on a circle. The shift is in local units, so it turns
    // and scales with the node.
    const Vec2 shift = Rotated({material.outlineWidth * unit, 0}, 360.0f * copy / kOutlineCopies);
    brush.m_ToWorld.origin = m_ToWorld.Point(shift);
    return brush;
}

Brush Brush::BodyBrush(const Material& material) const {
    Brush brush = *this;
    brush.color = color * material.tint;
    brush.color.a *= material.Opacity();
    brush.shading.grey = material.grey;
    brush.additive = additive || material.additive;
    return brush;
}

Brush Brush::GlowBrush(const Material& material) const {
    // With a glow, Opacity() is 1 and `alpha` sets the glow's strength here instead of fading the
    // body.
    return SilhouetteBrush(material.glowColor.WithAlpha(material.glowColor.a * material.alpha));
}

} // namespace engine
