#pragma once

#include "framework/util/transform_ex.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// An element of a large window that pops in and out in its turn.
class UnboundWindowPopItem : public Component {
public:
    /// Lower ones come first and leave last.
    int priority = 0;
    /// Leaves it out when several items pop.
    bool isIgnored = false;

    /// Sets its scale to the start, 0 or 1, at once.
    Tween DoPop(bool isShow);
    /// Until the overshoot.
    float SizeTime() const { return scaleTime; }

private:
    float scale = 1.3f;
    float scaleTime = 0.18f;

    DESCRIBE(UnboundWindowPopItem, (Component), priority, scale, scaleTime)
};

/// A large window's entrance and exit: the title slides, the backdrop fades and the elements pop one after another.
/// The window returns these tweens from its CreateShowTween and CreateHideTween; "Ui/UnboundWindow" is the frame.
class UnboundWindowTweener : public Component {
public:
    using Items = std::vector<Ref<UnboundWindowPopItem>>;

    // Each of these kills the animation before it.
    Tween DoShowTween() { return RunTween(true, popItems, true); }
    Tween DoHideTween() { return RunTween(false, popItems, true); }
    Tween DoShowTween(const Items& items, bool titleAndBack = true) { return RunTween(true, items, titleAndBack); }
    Tween DoHideTween(const Items& items, bool titleAndBack = true) { return RunTween(false, items, titleAndBack); }
    Tween RunTween(bool direct, const Items& items, bool titleAndBack);

    const Items& PopItems() const { return popItems; }
    /// Ignores one that it has.
    void AddPopItem(const Ref<UnboundWindowPopItem>& popItem);

private:
    void JoinTitleAndBack(bool direct, float fadeTime) const;
    void InsertPops(bool direct, const Items& items) const;

    Items popItems;
    /// A window may do without the title's path and the backdrop.
    TransformPointsPath titlePP;
    Ref<Image> back;
    float backFade = 0.7f;
    float time = 0;
    /// From an item's share of the highest priority to its share of `time`.
    Curve popCurve;
    Tween m_ShowTween;

    DESCRIBE(UnboundWindowTweener, (Component), popItems, titlePP, back, backFade, time, popCurve)
};

} // namespace qb
