/*
 * Chains the pulse, the flight and the vanishing of a currency icon into one sequence.
 */
#include "ui/effects/currency_fly_tween_builder.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(CurrencyFlyTweenBuilder);

Tween CurrencyFlyTweenBuilder::BuildFlyTween(const Ref<Node>& fly, const Ref<SpriteRenderer>& sr,
                                             const Ref<Node>& target) const {
    const Sequence flight = Tweens::NewSequence();
    for (const Vec2& scale : jamkScales) flight.Append(TweenDoScale(fly, scale, timeJamk));
    // Join starts the flight together with the last pulse step. With three steps of 0.1 s and a
    // flight of 0.5 s the icon arrives after 2 * 0.1 + 0.5 = 0.7 s, which is what ReachTime
    // computes.
    return flight.Join(TweenDOMove(fly, target->Position(), timeFly).SetEase(Ease::OutFlash))
        .Join(TweenDoScale(fly, scaleFly, timeFly).SetEase(Ease::OutFlash))
        .Append(TweenDoScale(fly, scaleOut, timeScale).SetEase(Ease::InFlash))
        .Join(TweenDOFade(sr, 0, timeScale).SetEase(Ease::InFlash));
}

} // namespace qb
