/*
 * Builds one sequence that leaves smoke at a ghost's place, takes the ghost through a list of
 * scales one after another, and fades its icon from the start alongside them.
 */
#include "board/effects/destruction_tween_builder.hpp"

#include "board/field/gi_ghost.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(DestructionTweenBuilder);
REGISTER(DestructionAnimUnit);

Tween DestructionTweenBuilder::BuildTween(const Ref<GIGhost>& ghost) {
    const Ref<Node> node = ghost->GetNode();
    // Captures the node and the template themselves, so the callback does not reach back into this
    // builder.
    const auto puff = [node, smoke = smokeTemplate] {
        const Ref<Node> cloud = Instantiate(smoke);
        cloud->SetParent(node->Parent());
        cloud->SetPosition(node->Position());
    };
    const Sequence destruction = Tweens::NewSequence().AppendCallback({node, puff});
    for (const Vec2& scale : jamks) destruction.Append(TweenDoScale(node, scale, time));
    // With three scales of 0.14 each and a multiplier of 1, the fade lasts 0.42, as long as the
    // steps.
    const float fadeTime = time * static_cast<float>(jamks.size()) * fadeTimeMul;
    return destruction.Insert(0, TweenDOFade(ghost->IconRenderer(), 0, fadeTime).SetEase(fadeEase));
}

} // namespace qb
