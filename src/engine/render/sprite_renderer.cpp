/*
 * Draws a sprite, stretched if a size is set, around its node's origin. Bounds and drawing both
 * start from the unflipped rectangle and the same flip, so they agree on the area covered.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/brush.hpp"

namespace engine {

REGISTER(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const { return BoundsOf(UnflippedBounds(), Flip()); }

Rect SpriteRenderer::WorldBounds() const { return BoundsOf(LocalBounds(), GetNode().LocalToWorld()); }

void SpriteRenderer::Draw(DrawList& list, float alpha) {
    const Rect rect = UnflippedBounds();
    // The flip applies before the node's transform, so it mirrors the sprite about its pivot.
    const Brush brush(list, GetNode().LocalToWorld() * Flip(), color.WithAlpha(color.a * alpha));
    if (!sprite || !brush.CanShow(rect)) return;
    const float unit = 1 / sprite->CanvasUnitsPerWorldUnit();
    brush.DrawWith(material.get(), unit, [&](const Brush& layer) { layer.DrawSliced(rect, *sprite, unit); });
}

Rect SpriteRenderer::UnflippedBounds() const {
    if (!sprite) return {};
    // A pivot of (0.5, 0) with size 2 by 4 spans (-1, 0) to (1, 4).
    return size ? Rect{-sprite->Pivot() * *size, (1.0f - sprite->Pivot()) * *size} : sprite->Bounds();
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

} // namespace engine
