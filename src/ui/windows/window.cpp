#include "ui/windows/window.hpp"

#include "engine/ui/canvas_group.hpp"

namespace qb {

using namespace TweenHelper;

void Window::Show(bool needEnableWindowInStack, bool isNotNeedAddToStack) {
    m_IsNotNeedAddToStack = isNotNeedAddToStack;
    CompleteAnimation();
    BuildShowTween();
    m_ShowTween.OnComplete({this, &Window::AtEndShow});
    AtBecomeShow();
    OnBecomeShow(this, needEnableWindowInStack);
}

void Window::Hide() {
    if (!GetNode().IsActive() || m_ShowTween.IsPlaying()) return;
    CompleteAnimation();
    BuildHideTween();
    m_ShowTween.OnComplete({this, &Window::AtEndHide});
    AtBecomeHide();
    OnBeckomeHide(this);
}

void Window::ForceHide() {
    AtEndHide();
    AtBecomeHide();
    OnBeckomeHide(this);
}

void Window::TempHide(Callback<> callback) {
    CompleteAnimation();
    BuildHideTween();
    AtBecomeTempHide();
    m_ShowTween.OnComplete(std::move(callback)).OnComplete({this, [this] { OnEndTempHide(this); }});
}

void Window::TempUnhide(Callback<> callback) {
    CompleteAnimation();
    BuildShowTween();
    AtBecomeTempUnhide();
    m_ShowTween.OnComplete(std::move(callback)).OnComplete({this, [this] { OnEndTempUnhide(this); }});
}

void Window::AtEndShow() {
    m_FullVisible = true;
    OnEndShow(this);
    OnShowComplete();
}

void Window::AtBecomeHide() { m_FullVisible = false; }

void Window::AtEndHide() {
    OnEndHide(this);
    OnHideComplete();
}

Tween Window::CreateShowTween() {
    GetNode().SetLocalScale(0);
    const Sequence show = Tweens::NewSequence();
    if (Config().RequersSelfAlpha()) show.Join(SelfFade(Config().selfStartAlpha, 1));
    return show.Join(TweenDoScale(GetNode(), 1, Config().showTime).SetEase(Ease::OutBack));
}

Tween Window::CreateHideTween() {
    GetNode().SetLocalScale(1);
    const Sequence hide = Tweens::NewSequence();
    if (Config().RequersSelfAlpha()) hide.Join(SelfFade(1, Config().selfStartAlpha).SetEase(Ease::InSine));
    return hide.Join(TweenDoScale(GetNode(), Config().startScale, Config().showTime).SetEase(Ease::InQuad));
}

void Window::OnDestroy() { m_ShowTween.Kill(); }

// A listener of one animation's end may start the next.
void Window::CompleteAnimation() {
    while (m_ShowTween.IsActive()) std::exchange(m_ShowTween, {}).Complete();
}

void Window::BuildShowTween() {
    SetActive(true);
    StartAnimation(CreateShowTween());
}

void Window::BuildHideTween() {
    StartAnimation(CreateHideTween());
    m_ShowTween.OnComplete({this, [this] { SetActive(false); }});
}

void Window::StartAnimation(const Tween& tween) {
    m_IsPlayingShowTween = true;
    m_ShowTween = tween.OnComplete({this, [this] { m_IsPlayingShowTween = false; }});
}

Tween Window::SelfFade(float from, float to) const {
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) group = GetNode().AddComponent<CanvasGroup>();
    group->alpha = from;
    return TweenDOFade(group, to, Config().showTime);
}

} // namespace qb
