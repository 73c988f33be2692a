/*
 * Queues graphics under a shown canvas, each with its own copy of the draw state.
 */
#include "engine/ui/graphic.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {

Vec2 Graphic::PreferredSize() const { return {PreferredWidth(), PreferredHeight(GetNode().LocalRect().Width())}; }

void Graphic::Enqueue(const DrawState& state, DrawQueue& queue) {
    if (state.canvas != DrawState::CanvasStatus::Shown) return;
    DrawState own = state;
    if (!maskable) own.mask = DrawState::kNoMask;
    // Made transparent rather than left out, so GraphicAt can still find it.
    if (state.hiddenVisual == this) own.alpha = 0;
    queue.Add(*this, own);
}

} // namespace engine
