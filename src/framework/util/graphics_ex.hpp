/*
 * Shorthands for the colour, sprite and draw order of renderers and UI graphics, and pairs of
 * looks picked by a flag. The setters that take a Ref write straight to the object it refers to,
 * while those for a plain Color leave their argument alone and return a new one. The Ref is used
 * without a null check, so it must hold an object.
 */
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/prelude.hpp"

namespace qb {

namespace SpriteRendererEx {

inline float GetAlpha(const Ref<SpriteRenderer>& renderer) { return renderer->color.a; }
// Only the alpha changes; red, green and blue keep their values.
inline void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) { renderer->color.a = alpha; }
inline void SetSprite(const Ref<SpriteRenderer>& renderer, std::shared_ptr<Sprite> sprite) {
    renderer->sprite = std::move(sprite);
}

inline void SetOrder(const Ref<Renderer>& renderer, int order) { renderer->sortingOrder = order; }
// The order is a position within the layer, so both are set together.
inline void SetOrder(const Ref<Renderer>& renderer, SortingLayer layer, int order) {
    renderer->sortingLayer = layer;
    renderer->sortingOrder = order;
}
/// On the source's layer, `offset` in front of it.
inline void SetOrder(const Ref<Renderer>& renderer, const Ref<Renderer>& source, int offset) {
    // Reads the source once, so later changes to it are not followed. With a source at order 5, an
    // offset of 2 gives 7, and a negative offset goes behind it.
    SetOrder(renderer, source->sortingLayer, source->sortingOrder + offset);
}

} // namespace SpriteRendererEx

namespace ImageExtention {

inline float GetAlpha(const Ref<Graphic>& graphic) { return graphic->color.a; }
inline void SetAlpha(const Ref<Graphic>& graphic, float alpha) { graphic->color.a = alpha; }

} // namespace ImageExtention

namespace TextEx = ImageExtention;

/// Copies of a colour with one channel replaced.
namespace ColorEx {

// The result must be assigned by the caller, since `color` is a copy.
constexpr Color SetRed(Color color, float red) { return {red, color.g, color.b, color.a}; }
constexpr Color SetGreen(Color color, float green) { return {color.r, green, color.b, color.a}; }
constexpr Color SetBlue(Color color, float blue) { return {color.r, color.g, blue, color.a}; }
constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

} // namespace ColorEx

// Pairs of looks that a scene sets and a flag chooses between.

struct TwoColors {
    Color good, bad;

    Color GetColor(bool isGood) const { return isGood ? good : bad; }

    DESCRIBE(TwoColors, (), good, bad)
};

struct TwoSprites {
    std::shared_ptr<Sprite> good, bad;

    // Returns a reference into this pair, so it must not outlive the pair; copy the pointer to
    // keep the sprite.
    const std::shared_ptr<Sprite>& GetSprite(bool isGood) const { return isGood ? good : bad; }

    DESCRIBE(TwoSprites, (), good, bad)
};

struct TupleMaterials {
    std::shared_ptr<Material> m_Material1, m_Material2;

    // True picks the first material and false the second; the reference lasts only as long as this
    // object.
    const std::shared_ptr<Material>& GetItemByBool(bool isFirst) const { return isFirst ? m_Material1 : m_Material2; }

    DESCRIBE(TupleMaterials, (), m_Material1, m_Material2)
};

} // namespace qb
