/*
 * Flies a copy of a reward's icon over the interface to a given point, leaving the card's own icon
 * in place.
 */
#include "meta/orders/daily_reward_flight.hpp"

#include "ui/tweens/flights.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

void DailyRewardFlight::Fly(const Ref<Node>& icon, Vec2 target) {
    constexpr float kTime = 0.6f;
    const Ref<Node> copy = Instantiate(icon, UIMaster::OverlayUiCanvas()->GetNode());
    copy->SetName("DailyRewardFlight");
    copy->SetPosition(icon->Position());
    // The copy grows to 1.6 in 0.3 seconds and shrinks back in the next 0.3, as the path ends.
    Tweens::NewSequence()
        .Append(EasyBezierTweener::DoBezier(copy, icon->Position(), target, kTime, 0.25f, 0.5f, 1))
        .Join(TweenHelper::TweenDoScale(copy, 1.6f, kTime / 2).SetLoops(2, LoopType::Yoyo))
        .OnKill({copy, &Node::Destroy});
}

} // namespace qb
