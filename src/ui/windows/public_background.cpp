/*
 * Fades one image in and out as a backdrop, plain or with a gradient. DoAlpha and DoHide share one
 * tween, and each kills the running fade before it starts its own. The backdrop stays active
 * during a fade-out; AtFadedOut drops the gradient and switches it off at the end.
 */
#include "ui/windows/public_background.hpp"

#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"

namespace qb {

REGISTER(PublicBackground);

void PublicBackground::DoAlpha(float alpha, bool fromZero, bool uiGradient) {
    SetUIGradient(uiGradient);
    SetActive(true);
    m_IsShown = true;
    // A fade-out left running would end in AtFadedOut and switch the backdrop off again.
    m_FadeTween.Kill();
    if (fromZero) back->color.a = 0;
    m_TargetAlpha = alpha;
    m_FadeTween = TweenHelper::TweenDOFade(back, alpha, fadeTime).SetEase(ease);
}

void PublicBackground::DoHide(float time) {
    m_IsShown = false;
    m_FadeTween.Kill();
    m_FadeTween = TweenHelper::TweenDOFade(back, 0, time == 0 ? fadeTime : time)
                      .SetEase(ease)
                      .OnComplete({this, &PublicBackground::AtFadedOut});
}

void PublicBackground::SetUIGradient(bool needUIGradient) {
    m_HasGradient = needUIGradient;
    // The present alpha is carried over, so a change of style does not make a fade jump.
    back->color = (needUIGradient ? Color{} : plainColor).WithAlpha(back->color.a);
    PaintGradient();
}

void PublicBackground::SetCustomBack(Color top, Color bottom) {
    back->color = Color{};
    topColor = top;
    bottomColor = bottom;
    PaintGradient();
}

void PublicBackground::Awake() {
    trigger->On(EventTriggerType::PointerClick).Subscribe(this, &PublicBackground::AtClick);
}

void PublicBackground::AtClick() {
    if (allowCloseClick) OnClick();
}

void PublicBackground::AtFadedOut() {
    SetUIGradient(false);
    SetActive(false);
}

void PublicBackground::PaintGradient() {
    back->topColor = m_HasGradient ? topColor : Color{};
    back->bottomColor = m_HasGradient ? bottomColor : Color{};
}

} // namespace qb
