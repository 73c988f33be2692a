/*
 * Plays a hand gesture as one tween sequence, while a per-frame check hides the hand and its ring
 * when a window covers the target. The sequence changes colour, scale and position and the check
 * only switches the nodes, so neither undoes the other's work.
 */
#include "tutorial/parts/tutorial_hand.hpp"

#include "tutorial/engine/tutorial.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(TutorialHand);

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kPressedScale = 0.7f;
constexpr float kReleasedScale = 0.9f;

} // namespace

void TutorialHand::OnEnable() {
    // The flag is set only past this test, so an enable with a reference missing leaves the
    // gesture to a later one.
    if (m_Played || !hand || !ellipse || !target || !handsr || !ellipsesr) return;
    m_Played = true;
    handsr->color.a = 0;
    ellipsesr->color.a = 0;
    // Read once: the flight does not follow a target that moves afterwards.
    const Vec2 goal = target->WorldRect().Center();
    // Append waits for what stands before it and Join runs beside the last appended tween. With
    // the default times that is 0.2 + 0.3 + 0.8 + 0.3 + 0.2 = 1.8 seconds.
    m_Tween = Tweens::NewSequence()
                  .Append(TweenDOFade(handsr, 1, kFadeTime))
                  .Append(TweenDoScale(hand, kPressedScale, time))
                  .Join(TweenDOFade(ellipsesr, 1, kFadeTime))
                  .Append(TweenDOMove(hand, goal, timeFly).SetEase(Ease::InOutSine))
                  .Join(TweenDOMove(ellipse, goal, timeFly).SetEase(Ease::InOutSine))
                  .Append(TweenDoScale(hand, kReleasedScale, time))
                  .Join(TweenDOFade(ellipsesr, 0, kFadeTime))
                  .Append(TweenDOFade(handsr, 0, kFadeTime))
                  .SetLink(this)
                  .Play();
}

void TutorialHand::LateUpdate() {
    if (!hand || !ellipse || !target) return;
    const bool shown = !Tutorial::IsUnderWindow(*target);
    if (hand->IsActiveSelf() != shown) hand->SetActive(shown);
    if (ellipse->IsActiveSelf() != shown) ellipse->SetActive(shown);
}

} // namespace qb
