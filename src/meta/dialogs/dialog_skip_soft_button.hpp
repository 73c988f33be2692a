#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The animations of the dialog's "next" button.
class DialogTweenNextDialogButton : public Component {
public:
    /// It springs up while a glint crosses it.
    Tween Show() const;
    /// Endless.
    Tween Idle() const;
    Tween Press() const;

private:
    Tween Glint() const;
    void SetIconsAlpha(float alpha) const;

    Ref<Node> m_PivotButton;
    /// It covers the inactive icon, except during a press.
    Ref<Image> m_ActivateIcon;
    Ref<Image> m_InactivateIcon;
    Ref<Node> m_GlowTransform;
    Ref<Image> m_GlowIcon;
    Ref<Node> m_PointGlowStart;
    Ref<Node> m_PointGlowEnd;

    DESCRIBE(DialogTweenNextDialogButton, (Component), m_PivotButton, m_ActivateIcon, m_InactivateIcon, m_GlowTransform,
             m_GlowIcon, m_PointGlowStart, m_PointGlowEnd)
};

/// The "next" button, which plays one animation at a time. Its node also holds the Button and the animations.
class DialogSkipSoftButton : public Component {
public:
    void AddCallBack(Callback<> callback);

    void PlayShowAnimition() { Play(&DialogTweenNextDialogButton::Show); }
    void PlayIdleAnimation() { Play(&DialogTweenNextDialogButton::Idle); }
    void PlayPressAnimation() { Play(&DialogTweenNextDialogButton::Press); }
    /// Leaves the button at rest.
    void KillAnimation() const { m_CurrentTween.Complete(); }

private:
    void Play(Tween (DialogTweenNextDialogButton::*animation)() const);

    Tween m_CurrentTween;

    DESCRIBE(DialogSkipSoftButton, (Component))
};

} // namespace qb
