#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// How a window animates and what it wants of the shared background. An asset, or a `<windowConfig>` element.
struct WindowConfig {
    /// Of the show and of the hide animation.
    float showTime = 0.2f;
    /// What it shrinks to while hiding; it always grows from 0.
    float startScale = 0.3f;
    bool allowBackClose = true;
    float backAlpha = 0.7f;
    /// Its own opacity at the start of showing and the end of hiding.
    float selfStartAlpha = 0.7f;
    bool needIUGradient = false;
    /// Gives the background's gradient the two colours below.
    bool useCustomBack = false;
    Color topColor{0, 0, 0, 0};
    Color bottomColor{0, 0, 0, 0};

    bool RequersSelfAlpha() const { return selfStartAlpha < 1; }

    DESCRIBE(WindowConfig, (), showTime, startScale, allowBackClose, backAlpha, selfStartAlpha, needIUGradient,
             useCustomBack, topColor, bottomColor)
};

/// Interface that says when it has finished appearing.
class IShowCompletableUI {
public:
    virtual ~IShowCompletableUI() = default;
    virtual bool FullVisible() const = 0;

    Event<> OnShowComplete;
};

/// Interface that says when it has finished closing.
class IHideCompletableUI {
public:
    virtual ~IHideCompletableUI() = default;

    Event<> OnHideComplete;
};

/// The base of every dialog. It lies inactive under the scene's window root, where the WindowsController finds it,
/// until Show. A subclass fills its content in the hooks, and may replace the two animations.
class Window : public Component, public IShowCompletableUI, public IHideCompletableUI {
public:
    /// Over another window it waits for that one to hide, staying active meanwhile if `needEnableWindowInStack`.
    /// With `isNotNeedAddToStack` it does not come back once another window has covered it.
    void Show(bool needEnableWindowInStack = false, bool isNotNeedAddToStack = false);
    /// Closes it with its animation. Asked while it appears, it closes once it has appeared; asked while it waits
    /// behind another window, it never appears; asked while covered, it does not come back. Ignored while it is closed
    /// or closing.
    void Hide();

    // For the stack. ForceHide only raises the notices of a close, the last one first.
    void ForceHide();
    void TempHide(Callback<> callback = {});
    void TempUnhide(Callback<> callback = {});
    /// Holds the show until the window under it has gone, keeping the window active meanwhile if `stayActive`.
    void HoldShow(bool stayActive);
    void ReleaseShow();
    /// False once it may no longer come back, such as after a Hide while it was covered.
    bool CanWindowOpen() { return !m_IsHideAsked && IsValidateShowWindow(); }

    const WindowConfig& Config() const { return *windowConfig; }
    /// The current animation, show or hide.
    const Tween& ShowTween() const { return m_ShowTween; }
    bool IsPlayingShowTween() const { return m_IsPlayingShowTween; }
    /// From the end of the show animation to the start of closing, even while covered.
    bool FullVisible() const override { return m_FullVisible; }
    bool IsNotNeedAddToStack() const { return m_IsNotNeedAddToStack; }

    /// With Show's `needEnableWindowInStack`.
    Event<Ref<Window>, bool> OnBecomeShow;
    Event<Ref<Window>> OnEndShow;
    Event<Ref<Window>> OnBeckomeHide;
    Event<Ref<Window>> OnEndHide;
    Event<Ref<Window>> OnEndTempHide;
    Event<Ref<Window>> OnEndTempUnhide;

protected:
    // Hooks. An override of one that has a body in window.cpp calls it.
    virtual void AtBecomeShow() {}
    virtual void AtEndShow();
    virtual void AtBecomeHide();
    virtual void AtEndHide();
    virtual void AtBecomeTempHide() {}
    virtual void AtBecomeTempUnhide() {}
    /// Whether it may still come back when the window above it closes.
    virtual bool IsValidateShowWindow() { return true; }

    virtual Tween CreateShowTween();
    virtual Tween CreateHideTween();

    void OnDestroy() override;

private:
    void BindUnansweredClose();
    void HideIfAsked();
    /// For a held window: it closes without having appeared.
    void CancelShow();
    void CompleteAnimation();
    void BuildShowTween();
    void BuildHideTween();
    void StartAnimation(const Tween& tween);
    Tween SelfFade(float from, float to) const;

    std::shared_ptr<WindowConfig> windowConfig = std::make_shared<WindowConfig>();
    Tween m_ShowTween;
    bool m_IsPlayingShowTween = false;
    bool m_FullVisible = false;
    bool m_IsNotNeedAddToStack = false;
    /// From Show to the start of its close, covered or not.
    bool m_IsShown = false;
    /// From TempHide to TempUnhide.
    bool m_IsCovered = false;
    /// Its show waits for the window under it: it has not begun to appear.
    bool m_IsHeld = false;
    /// A Hide that waits for the window to appear or to be dropped from the stack.
    bool m_IsHideAsked = false;

    DESCRIBE(Window, (Component), windowConfig)
};

/// The base of the smaller windows; it behaves like any other.
class PopupWindow : public Window {
    DESCRIBE(PopupWindow, (Window))
};

} // namespace qb
