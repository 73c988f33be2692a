/*
 * Shows a countdown as a shrinking fill and a turning arrow, and runs an endless rocking tween
 * while it is sped up.
 */
#include "board/field/item_clock.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(ItemClock);

namespace {

constexpr float kRockAngle = 10;
constexpr float kRockTime = 2;

// The scale swells and shrinks in two halves of one second, while the turn, inserted at 0, runs
// beside them for the full two.
Sequence RockTo(const Ref<Node>& node, float angle) {
    using namespace TweenHelper;
    return Tweens::NewSequence()
        .Append(TweenDoScale(node, 1.2f, kRockTime / 2).SetEase(Ease::InOutFlash))
        .Append(TweenDoScale(node, 1.0f, kRockTime / 2).SetEase(Ease::InOutFlash))
        .Insert(0, TweenDOLocalRotate(node, angle, kRockTime).SetEase(Ease::InOutFlash));
}

} // namespace

void ItemClock::SetTimerInfo(TimerStatus status) {
    m_ActualTimerInfo = status;
    if (!fill) return;
    fill->fillAmount = status.PercentLeft();
    // At a quarter of the time, the arrow stands at -90 degrees.
    arrow->SetLocalRotation(-360 * status.Percent());
}

void ItemClock::SetSpedUp(bool isSpedUp) {
    // The running tween is itself the state, so a repeated call does not restart the motion.
    if (isSpedUp == m_SpeedUpTween.IsActive()) return;
    m_SpeedUpTween.Kill();
    root->SetLocalScale(1);
    // Starts at the angle where each loop ends, so that the loops join without a jump.
    root->SetLocalRotation(isSpedUp ? kRockAngle : 0);
    if (!isSpedUp) return;
    m_SpeedUpTween = Tweens::NewSequence()
                         .Append(RockTo(root, -kRockAngle))
                         .Append(RockTo(root, kRockAngle))
                         .SetLoops(Tween::kForever)
                         .SetLink(this);
}

} // namespace qb
