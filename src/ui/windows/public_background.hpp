#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace engine {
class EventTrigger;
}

namespace qb {

/// The dimmed backdrop that all windows share.
class PublicBackground : public Component {
public:
    /// Raised by a tap, while `allowCloseClick` is set.
    Event<> OnClick;
    bool allowCloseClick = true;

    /// Shows it and fades to an alpha, cancelling any other fade.
    void DoAlpha(float alpha, bool fromZero, bool uiGradient);
    /// Fades out and switches off; a time of 0 means the usual one.
    void DoHide(float time = 0);
    float TargetAlpha() const { return m_TargetAlpha; }
    /// From DoAlpha to the next DoHide.
    bool IsShown() const { return m_IsShown; }

    void SetUIGradient(bool needUIGradient);
    /// The gradient keeps these colours until it is given others.
    void SetCustomBack(Color top, Color bottom);

protected:
    void Awake() override;
    void OnDestroy() override { m_FadeTween.Kill(); }

private:
    void AtClick();
    void AtFadedOut();
    void PaintGradient();

    Ref<Image> back;
    Ref<EventTrigger> trigger;
    float fadeTime = 0.6f;
    Ease ease = Ease::OutQuad;
    /// Without the gradient.
    Color plainColor{0, 0, 0};
    Color topColor;
    Color bottomColor;

    Tween m_FadeTween;
    float m_TargetAlpha = 0;
    bool m_HasGradient = false;
    bool m_IsShown = false;

    DESCRIBE(PublicBackground, (Component), back, trigger, fadeTime, ease, plainColor, topColor, bottomColor)
};

} // namespace qb
