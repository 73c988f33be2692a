/*
 * Builds the tweens that answer a tap or hint at a merge, and swaps the sprites of a selection
 * frame. The builders hold settings and keep no tween, so the caller has to hold on to the result
 * if it wants to stop it.
 */
#include "ui/effects/selection_effects.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(SelectObjectTweenBuilder);
REGISTER(SelectionFrame);
REGISTER(PulsationTweenBuilder);

Tween SelectObjectTweenBuilder::BuildNormalTween(const Ref<Node>& node) const {
    return Tweens::NewSequence()
        .Append(TweenDoScale(node, min_scale, min_size_time))
        .Append(TweenDoScale(node, max_scale, max_size_time))
        .Append(TweenDoScale(node, 1, time));
}

Tween SelectObjectTweenBuilder::BuildLockTween(const Ref<Node>& node) const {
    const LockedTweenInfo& info = lockedTweenInfo;
    const auto moveTo = [&](float x) { return TweenDOLocalMoveX(node, x, info.moveTime).SetEase(info.ease); };
    const Sequence shake = Tweens::NewSequence();
    float x = Random::Value() > 0.5f ? info.moveDistance : -info.moveDistance;
    // With the default settings and a first move to the right, x goes through 0.2, -0.16, 0.128
    // and -0.1024 before the return to 0. A fractional count rounds up, so 3.5 still gives four
    // moves.
    for (int move = 0; move < CeilToInt(info.movesCount); ++move) {
        shake.Append(moveTo(x));
        x *= -info.decayFactor;
    }
    return shake.Append(moveTo(0));
}

void SelectionFrame::SetSpritePack(bool mergable) {
    const auto& pack = mergable ? mergablePack : finalPack;
    // A pack longer than the renderer list makes at() throw; with a shorter one the remaining
    // renderers keep their sprites.
    for (std::size_t index = 0; index < pack.size(); ++index) renderers.at(index)->sprite = pack[index];
}

Tween PulsationTweenBuilder::BuildTween(const Ref<Node>& node) const {
    constexpr float kSettleTime = 1;
    const Sequence pulse = Tweens::NewSequence();
    for (const float scale : {max_scale, 1.0f, max_scale, 1.0f}) {
        pulse.Append(TweenDoScale(node, scale, pingTime).SetEase(ease));
    }
    // The node is already at 1 here, so this last scaling is the rest between rounds. By default
    // one round takes 4 * 0.2 + 0.5 = 1.3 s.
    pulse.Append(TweenDoScale(node, 1, delayTme)).SetLoops(Tween::kForever).SetLink(node).Pause();
    // The node may be at another scale when the hint begins. The pulse stays paused until this
    // tween has brought it to 1, so the two never scale it at once.
    TweenDoScale(node, 1, kSettleTime).SetLink(node).OnComplete({kNoOwner, [pulse] { pulse.Play(); }});
    return pulse;
}

} // namespace qb
