#include "ui/windows/window.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"

namespace qb {

using namespace TweenHelper;

void Window::Show(bool needEnableWindowInStack, bool isNotNeedAddToStack) {
    m_IsNotNeedAddToStack = isNotNeedAddToStack;
    // Shown again while it waits for the window under it to go, it goes on waiting, with what it has been given since.
    if (m_IsHeld) {
        m_IsHideAsked = false;
        return AtBecomeShow();
    }
    CompleteAnimation();
    m_IsShown = true;
    m_IsCovered = m_IsHideAsked = false;
    BuildShowTween();
    m_ShowTween.OnComplete({this, &Window::AtEndShow}).OnComplete({this, &Window::HideIfAsked});
    AtBecomeShow();
    BindUnansweredClose();
    OnBecomeShow(this, needEnableWindowInStack);
}

void Window::Hide() {
    if (m_IsHeld) return CancelShow();
    if (m_IsShown && (m_IsCovered || m_ShowTween.IsPlaying())) {
        m_IsHideAsked = true;
        return;
    }
    if (!GetNode().IsActive() || m_ShowTween.IsPlaying()) return;
    CompleteAnimation();
    m_IsShown = m_IsHideAsked = false;
    BuildHideTween();
    m_ShowTween.OnComplete({this, &Window::AtEndHide});
    AtBecomeHide();
    OnBeckomeHide(this);
}

void Window::ForceHide() {
    m_IsShown = m_IsHideAsked = false;
    AtEndHide();
    AtBecomeHide();
    OnBeckomeHide(this);
}

void Window::TempHide(Callback<> callback) {
    // Set first: the show that this completes must not start a close that was asked during it.
    m_IsCovered = true;
    CompleteAnimation();
    BuildHideTween();
    AtBecomeTempHide();
    m_ShowTween.OnComplete(std::move(callback)).OnComplete({this, [this] { OnEndTempHide(this); }});
}

void Window::TempUnhide(Callback<> callback) {
    CompleteAnimation();
    m_IsCovered = false;
    BuildShowTween();
    AtBecomeTempUnhide();
    m_ShowTween.OnComplete(std::move(callback))
        .OnComplete({this, [this] { OnEndTempUnhide(this); }})
        .OnComplete({this, &Window::HideIfAsked});
}

void Window::HoldShow(bool stayActive) {
    m_IsHeld = true;
    m_ShowTween.Pause();
    SetActive(stayActive);
}

void Window::ReleaseShow() {
    m_IsHeld = false;
    SetActive(true);
    m_ShowTween.Play();
}

// The X of the window's frame closes it, unless the window answers it otherwise.
void Window::BindUnansweredClose() {
    for (const std::string_view path : {"Close", "Frame/Close"}) {
        const Ref<Node> node = GetNode().Find(path);
        const Ref<Button> close = node ? node->GetComponent<Button>() : nullptr;
        if (close && !close->OnClick.HasSubscribers()) close->OnClick.Subscribe(this, &Window::Hide);
    }
}

void Window::HideIfAsked() {
    if (m_IsHideAsked && !m_IsCovered) Hide();
}

// The close's notices in the order of a real close, so that the stack brings back what the window would have covered.
void Window::CancelShow() {
    std::exchange(m_ShowTween, {}).Kill();
    m_IsPlayingShowTween = m_IsShown = m_IsHeld = m_IsHideAsked = false;
    SetActive(false);
    AtBecomeHide();
    OnBeckomeHide(this);
    AtEndHide();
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
    m_IsHeld = false;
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
