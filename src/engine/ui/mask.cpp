/*
 * Puts a mask on what lies below a node by adding it to the draw queue together with the mask
 * already in force, and leaving the result in the children's state.
 */
#include "engine/ui/mask.hpp"

#include "engine/core/reflection.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/ui/image.hpp"

namespace engine {

REGISTER(Mask);
REGISTER(RectMask);

void Mask::AffectNode(DrawState& state, DrawQueue&) {
    if (!m_Image) m_Image = GetComponent<Image>();
    if (IsEnabled() && !showMaskGraphic) state.hiddenVisual = m_Image.Get();
}

void Mask::AffectChildren(DrawState& state, DrawQueue& queue) {
    using enum DrawQueue::MaskKind;
    // Without an enabled image, the mask from above stays in force.
    if (m_Image && m_Image->IsEnabled())
        state.mask = queue.AddMask(*m_Image, inverse ? InverseShape : Shape, state.mask);
}

void RectMask::AffectChildren(DrawState& state, DrawQueue& queue) {
    state.mask = queue.AddMask(*this, DrawQueue::MaskKind::Rectangle, state.mask);
}

} // namespace engine
