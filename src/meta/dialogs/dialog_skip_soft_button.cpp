/*
 * Builds the button's animations out of small tweens and plays them one at a time.
 * DialogTweenNextDialogButton sets the starting pose and returns a sequence, while
 * DialogSkipSoftButton keeps the running one and completes it before it starts another.
 */
#include "meta/dialogs/dialog_skip_soft_button.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

constexpr Color kGlintColor{1, 233 / 255.0f, 134 / 255.0f, 191 / 255.0f};

struct ScaleStep {
    float scale, time;
};

// Runs the steps one after another on the axis that `scaleAxis` scales, so width and height can
// keep different times.
Tween Wobble(Tween (*scaleAxis)(const Ref<Node>&, float, float), const Ref<Node>& node, Ease ease,
             std::initializer_list<ScaleStep> steps) {
    const Sequence sequence = Tweens::NewSequence();
    for (const auto& [scale, time] : steps) sequence.Append(scaleAxis(node, scale, time).SetEase(ease));
    return sequence;
}

} // namespace

REGISTER(DialogTweenNextDialogButton);
REGISTER(DialogSkipSoftButton);

// Width peaks at 0.3 seconds and height at 0.2, which makes the button stretch as it springs.
// Width settles at 1.1 seconds, height at 1.
Tween DialogTweenNextDialogButton::Show() const {
    m_PivotButton->SetLocalScale(0);
    SetIconsAlpha(0);
    return Tweens::NewSequence()
        .Append(Wobble(TweenDOScaleX, m_PivotButton, Ease::OutQuad,
                       {{1.3f, 0.3f}, {0.85f, 0.2f}, {1.1f, 0.2f}, {0.98f, 0.2f}, {1, 0.2f}}))
        .Join(Wobble(TweenDOScaleY, m_PivotButton, Ease::OutQuad,
                     {{1.3f, 0.2f}, {0.9f, 0.2f}, {1, 0.2f}, {0.99f, 0.2f}, {1, 0.2f}}))
        .Join(TweenDOFade(m_ActivateIcon, 1, 0.2f))
        .Join(TweenDOFade(m_InactivateIcon, 1, 0.2f))
        .Join(Glint());
}

// Steps on the same property follow each other without overlap: the scale grows until 0.3 seconds
// and shrinks until 0.8, while the colour comes in from 0.1 to 0.3 and fades by 0.6. The move goes
// on unseen until 1.
Tween DialogTweenNextDialogButton::Glint() const {
    m_GlowTransform->SetLocalPosition(m_PointGlowStart->LocalPosition());
    m_GlowTransform->SetLocalScale(0);
    m_GlowIcon->color = kGlintColor.WithAlpha(0);
    return Tweens::NewSequence()
        .Insert(0, TweenDOLocalMove(m_GlowTransform, m_PointGlowEnd->LocalPosition(), 1))
        .Insert(0, TweenDoScale(m_GlowTransform, Vec2{1.5f, 2}, 0.3f))
        .Insert(0.3, TweenDoScale(m_GlowTransform, 0, 0.5f))
        .Insert(0.1, TweenDOColor(m_GlowIcon, kGlintColor, 0.2f))
        .Insert(0.3, TweenDOFade(m_GlowIcon, 0, 0.3f));
}

// Both axes take 1 second in all, 0.4 + 0.6 and 0.6 + 0.4, and end at scale 1, so the loop repeats
// without a jump or a pause.
Tween DialogTweenNextDialogButton::Idle() const {
    m_PivotButton->SetLocalScale(1);
    return Tweens::NewSequence()
        .Append(Wobble(TweenDOScaleX, m_PivotButton, Ease::InOutSine, {{1.05f, 0.4f}, {1, 0.6f}}))
        .Join(Wobble(TweenDOScaleY, m_PivotButton, Ease::InOutSine, {{1.05f, 0.6f}, {1, 0.4f}}))
        .SetLoops(Tween::kForever);
}

// Fading the upper icon bares the inactive one, fully at 0.1 seconds, and covers it again by 0.2.
Tween DialogTweenNextDialogButton::Press() const {
    m_PivotButton->SetLocalScale(1);
    SetIconsAlpha(1);
    return Tweens::NewSequence()
        .Append(TweenDoScale(m_PivotButton, 0.95f, 0.1f).SetEase(Ease::InSine))
        .Join(TweenDOFade(m_ActivateIcon, 0, 0.1f))
        .Append(TweenDoScale(m_PivotButton, 1, 0.1f).SetEase(Ease::OutSine))
        .Join(TweenDOFade(m_ActivateIcon, 1, 0.1f));
}

void DialogTweenNextDialogButton::SetIconsAlpha(float alpha) const {
    m_ActivateIcon->color.a = m_InactivateIcon->color.a = alpha;
}

// Meant to be called once, as each call subscribes the press animation again.
void DialogSkipSoftButton::AddCallBack(Callback<> callback) {
    Event<>& onClick = GetComponent<Button>()->OnClick;
    onClick.Subscribe(std::move(callback));
    onClick.Subscribe(this, &DialogSkipSoftButton::PlayPressAnimation);
}

void DialogSkipSoftButton::Play(Tween (DialogTweenNextDialogButton::*animation)() const) {
    // The animations drive the same scale, so two at once would fight over it.
    KillAnimation();
    SetActive(true);
    // The link ties the tween to this component, so an endless idle does not outlive it.
    m_CurrentTween = std::invoke(animation, *GetComponent<DialogTweenNextDialogButton>()).SetLink(this);
}

} // namespace qb
