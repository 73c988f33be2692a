/*
 * Shows a level and the progress to the next as a bar. The setters store the experience and the
 * threshold, and Share turns them into the fill; the animated ones move the fill from an old share
 * and let Settle check the state at the end. When the share reaches 1 the bar gives way to looping
 * star animations, until a lower share restores it.
 */
#include "economy/indicators/xp_indicator.hpp"

#include "economy/levels/xp_currency_controller.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(XPStarGlowTween);
REGISTER(XpIndicator, SceneBeanController{}, InitMethod(&CurrencyIndicator::Init));

Sequence XPStarGlowTween::BuildGlowTween(const Ref<Node>& target) const {
    return Tweens::NewSequence().Append(TweenDoScale(target, min_glow_scale, min_size_time).SetEase(Ease::Linear));
}

Sequence XPStarGlowTween::BuildStarTween(const Ref<Node>& target) const {
    const auto turn = [&](float angle, float time) {
        return TweenDORotate(target, angle, time, modeRotateStar).SetEase(Ease::Linear);
    };
    // With the defaults the star goes 0, -14, 14, 0 in 0.25, 0.5 and 0.25, an even speed, and it
    // ends where it began, so a plain loop has no jump.
    return Tweens::NewSequence()
        .Append(turn(rotationStar_min, duration))
        .Append(turn(rotationStar_max, 2 * duration))
        .Append(turn(rotationStar_start, duration));
}

void XpIndicator::SetAll(int xp, int th, int level) {
    SetLevel(level);
    // Stored without a repaint, so the bar is drawn once, with both numbers new.
    m_Xp = xp;
    SetXpTreshold(th);
}

void XpIndicator::SetXpTreshold(int th) {
    m_Treshold = th;
    SetValue(m_Xp);
}

void XpIndicator::SetValue(int value) {
    m_Xp = value;
    // A running animation settles on the new share itself.
    if (!m_ValueTween.IsActive()) SetFillPercent(Share());
    ValidateState(Share());
}

void XpIndicator::DoSetAll(int xp, int th, int level) {
    SetLevel(level);
    m_Treshold = th;
    DoValue(xp);
}

void XpIndicator::DoValue(int value) {
    // Ends a running animation first, through Settle, so that the old share is what the bar shows.
    m_ValueTween.Complete();
    const float oldShare = Share();
    m_Xp = value;
    AnimateFrom(oldShare);
}

ICurrencyController& XpIndicator::Wallet() const { return *m_XpCurrencyController; }

float XpIndicator::Share() const {
    // Without a threshold the bar is empty; 130 of 100 counts as full.
    return m_Treshold > 0 ? Clamp01(static_cast<float>(m_Xp) / static_cast<float>(m_Treshold)) : 0;
}

void XpIndicator::AnimateFrom(float share) {
    m_ValueTween.Complete();
    SetFillPercent(share);
    m_ValueTween = Tweens::Between(share, Share(), tweenTime, {this, &XpIndicator::SetFillPercent})
                       .OnComplete({this, &XpIndicator::Settle});
}

void XpIndicator::Settle() {
    SetFillPercent(Share());
    ValidateState(Share());
}

void XpIndicator::SetFillPercent(float percent) {
    progress->fillAmount = percent;
    // Both anchors at the fill's end with no offset keep the glow there at whatever width the bar
    // has.
    glow->SetAnchors({percent, glow->AnchorMin().y}, {percent, glow->AnchorMax().y});
    glow->SetAnchoredPosition({0, glow->AnchoredPosition().y});
    glow->SetActive(percent > 0);
}

void XpIndicator::ValidateState(float percent) {
    const bool isFull = percent >= 1;
    // Acts on a change only, or every new amount would start the loops afresh.
    if (isFull && !m_IsCompleteState) ActivateCompleteState();
    if (!isFull && m_IsCompleteState) ActivateNormalState();
    ValidateLabels();
}

void XpIndicator::ValidateLabels() const {
    const bool showsHint = levelUpHint && m_XpCurrencyController->CanLevelUp();
    if (levelUpHint) levelUpHint->SetActive(showsHint);
    if (progressLabel) progressLabel->text = showsHint ? "" : fmt::format("{} / {}", m_Xp, m_Treshold);
}

void XpIndicator::ActivateCompleteState() {
    ShowCompleteParts(true);
    m_StateTweens = {
        TweenDOFade(completePartImage, 0.7f, 0.6f).SetLoops(Tween::kForever, LoopType::Yoyo),
        currencyAnimator->BuildGlowTween(glowStarImage->GetNode()).SetLoops(Tween::kForever, LoopType::Yoyo),
        currencyAnimator->BuildStarTween(star->GetNode()).SetLoops(Tween::kForever),
    };
    for (const Tween& tween : m_StateTweens) tween.SetLink(this);
}

void XpIndicator::ActivateNormalState() { ShowCompleteParts(false); }

// Also undoes what the endless animations had done when they were stopped.
void XpIndicator::ShowCompleteParts(bool isComplete) {
    // The loops stop before the resets, or they would write over them.
    for (const Tween& tween : m_StateTweens) tween.Kill();
    progress->SetActive(!isComplete);
    completePartImage->SetActive(isComplete);
    completePartImage->color = {};
    glowStarImage->SetActive(isComplete);
    glowStarImage->GetNode().SetLocalScale(1);
    star->GetNode().SetLocalRotation(0);
    m_IsCompleteState = isComplete;
}

} // namespace qb
