#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// A piece of interface that can be hidden. Put one on a part of the heads-up display, and the scene's InterfaceHider
/// finds it.
class UIHiderBase : public Component {
public:
    /// Off for a hider that only its own feature drives.
    bool isHudPart = true;

    virtual bool IsVisible() const = 0;
    /// Animated.
    virtual void DoVisible(bool visible) = 0;
    /// At once.
    virtual void SetVisible(bool visible) = 0;

    DESCRIBE(UIHiderBase, (Component), isHudPart)
};

/// Hides by fading a canvas group, by default one on its own node.
class UIHider : public UIHiderBase {
public:
    bool IsVisible() const override { return m_IsVisible; }
    /// Also takes the part out of use, or puts it back, at once.
    void DoVisible(bool visible) override;
    void SetVisible(bool visible) override;

private:
    CanvasGroup& Group();

    Ref<CanvasGroup> group;
    float time = 0.3f;
    Tween m_VisibleTween;
    bool m_IsVisible = true;

    DESCRIBE(UIHider, (UIHiderBase), group, time)
};

/// Hides by switching its node off.
class UIHiderEventTrigger : public UIHiderBase {
public:
    bool IsVisible() const override { return GetNode().IsActiveSelf(); }
    void DoVisible(bool visible) override { SetActive(visible); }
    void SetVisible(bool visible) override { SetActive(visible); }

    DESCRIBE(UIHiderEventTrigger, (UIHiderBase))
};

} // namespace qb
