#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/picture.hpp"

namespace engine {

/// Corners in the order bottom left, top left, top right, bottom right.
using Quad = std::array<Vec2, 4>;

inline Quad CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
}

/// What happens to a texel before it is tinted. Being part of the vertex, it never splits a batch.
struct Shading {
    /// texel * scale + bias, clamped, which turns a distance field into a shape.
    float scale = 1;
    float bias = 0;
    /// 0..1: how far the colour gives way to its own brightness...
    float grey = 0;
    /// ...or, when this is 1, to white, leaving a silhouette.
    float silhouette = 0;

    bool operator==(const Shading&) const = default;
};

/// An additive colour has no alpha: it adds light and covers nothing.
inline Bitmap::Pixel Premultiplied(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Bitmap::Pixel color;
    Shading shading;
};

/// Each mask in force owns one bit of the stencil buffer, set inside its shape.
struct Stencil {
    /// Drawing happens where the tested bits equal those of `value`.
    std::uint8_t testedBits = 0;
    /// When not zero, the shape copies these bits of `value` to the buffer, and draws no colour.
    std::uint8_t writtenBits = 0;
    std::uint8_t value = 0;

    bool operator==(const Stencil&) const = default;
};

/// One draw call: a run of quads with the same texture, clip and stencil.
struct Batch {
    std::shared_ptr<const Texture> texture;
    std::optional<Rect> clip;
    Stencil stencil;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// Without any, a cheaper shader will do.
    bool hasShading = false;
};

/// One frame as plain data in world coordinates, back to front, for a backend to play. Its buffers are reused.
class DrawList {
public:
    // Recording. Clip and stencil hold for the quads that follow; a quad that cannot be seen is dropped.
    void Begin(const Rect& view, Vec2 screenSize, Color background);
    void SetClip(const std::optional<Rect>& clip);
    void SetStencil(Stencil stencil);
    void Add(const Texture& texture, const std::array<Vertex, 4>& quad);
    /// A mask's shape counts however clear its colour is.
    bool IsWritingMask() const { return m_Stencil.writtenBits != 0; }
    bool CanShow(const Rect& bounds) const { return m_Visible.Overlaps(bounds); }

    // The part of the world that fills the screen, and the screen's size in pixels.
    const Rect& View() const { return m_View; }
    Vec2 ScreenSize() const { return m_ScreenSize; }
    float PixelsPerUnit() const { return m_ScreenSize.y / m_View.Height(); }

    Color Background() const { return m_Background; }
    std::span<const std::array<Vertex, 4>> Quads() const { return m_Quads; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    Rect m_View;
    Vec2 m_ScreenSize{};
    Color m_Background;
    std::vector<std::array<Vertex, 4>> m_Quads;
    std::vector<Batch> m_Batches;

    std::optional<Rect> m_Clip;
    Stencil m_Stencil;
    /// The view, less what the clip hides.
    Rect m_Visible;
};

// The smallest upright rectangle around a shape.
Rect BoundsOf(const Quad& quad);
Rect BoundsOf(const Rect& rect, const Affine& transform);

/// What two rectangles share; inside out when that is nothing.
Rect Overlap(const Rect& a, const Rect& b);

} // namespace engine
