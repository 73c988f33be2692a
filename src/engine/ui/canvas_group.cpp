/*
 * Folds an enabled group's alpha and raycast blocking into the draw state; Control::IsReachable
 * reads interactable instead.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/reflection.hpp"
namespace engine {

REGISTER(CanvasGroup);

void CanvasGroup::AffectNode(DrawState& state, DrawQueue&) {
    if (!IsEnabled()) return;
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

} // namespace engine
