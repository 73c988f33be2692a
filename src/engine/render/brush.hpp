#pragma once

#include <optional>

#include "engine/render/draw_list.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Sprite;

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// Two tints that blend from one point to another.
struct Gradient {
    Vec2 from, to;
    Color fromColor, toColor;
};

/// Adds shapes, given in one node's local units, to a draw list. Its fields hold for the shapes that follow.
class Brush {
public:
    Brush(DrawList& list, const Affine& toWorld, Color color) : color(color), m_List(list), m_ToWorld(toWorld) {}

    Color color;
    std::optional<Gradient> gradient;
    Shading shading;
    bool additive = false;
    /// Rectangles are cut to this.
    std::optional<Rect> crop;

    void DrawQuad(const Quad& corners, const Texture& texture, const Quad& uvs) const;
    /// Stretches a part of the region, given as 0..1 of it, over the rectangle.
    void DrawRect(const Rect& rect, const TextureRegion& region, const Rect& part = kUnitRect) const;
    /// Keeps the sprite's corners at `unit` local units for each canvas unit, or smaller where they would not fit.
    void DrawSliced(const Rect& rect, const Sprite& sprite, float unit) const;
    /// The share of the rectangle that a hand sweeps from `startDegrees`; a negative share sweeps clockwise.
    void DrawSector(const Rect& rect, const TextureRegion& region, float startDegrees, float share) const;

    /// Calls `draw(brush)` once for each layer that the material gives a shape. `unit` is as for DrawSliced.
    template <class Draw>
    void DrawWith(const Material* material, float unit, Draw draw) const {
        if (!material) return draw(*this);
        if (material->outlineWidth > 0) {
            for (int copy = 0; copy < kOutlineCopies; ++copy) draw(OutlineBrush(*material, unit, copy));
        }
        draw(BodyBrush(*material));
        if (material->glowColor.a > 0) draw(GlowBrush(*material));
    }

    float PixelsPerLocalUnit() const;
    bool CanShow(const Rect& rect) const;

private:
    static constexpr int kOutlineCopies = 12;

    Brush SilhouetteBrush(Color silhouetteColor) const;
    Brush OutlineBrush(const Material& material, float unit, int copy) const;
    Brush BodyBrush(const Material& material) const;
    Brush GlowBrush(const Material& material) const;

    DrawList& m_List;
    Affine m_ToWorld;
};

} // namespace engine
