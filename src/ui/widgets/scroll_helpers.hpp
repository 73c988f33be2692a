#pragma once

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Lets a description scroll only when it is long.
class DescriptionScrollSelector : public Component {
public:
    /// Call it again after changing the text.
    void Init();

private:
    void Start() override { Init(); }

    Ref<ScrollRect> m_Scroll;
    Ref<Text> m_Description;
    /// The most characters, times the font size, that fit.
    int m_MaxValue = 0;

    DESCRIBE(DescriptionScrollSelector, (Component), m_Scroll, m_Description, m_MaxValue)
};

/// Holds the scroll view on its node still for the first frame, while its content is laid out.
class ScrollValidator : public Component {
    void OnEnable() override { StartRoutine(EnableLater()); }
    void OnDisable() override { GetComponent<ScrollRect>()->SetEnabled(false); }
    Routine EnableLater();

    DESCRIBE(ScrollValidator, (Component))
};

/// A scroll view whose vertical handle stays short.
class SizeControlVerticalScrollRect : public ScrollRect {
    void LateUpdate() override;

    float m_MaxSize = 0.45f;

    DESCRIBE(SizeControlVerticalScrollRect, (ScrollRect), m_MaxSize)
};

/// A mark at the foot of a scroll view that shows while more of its content lies below the view, and bobs to say
/// so; it fades out once the end is in sight.
class ScrollMoreHint : public Component {
public:
    /// Whether more of the content lies below the view than the hint lets pass.
    bool MoreBelow() const;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Ref<ScrollRect> view;
    Ref<CanvasGroup> group;
    /// What bobs: the arrow.
    Ref<Node> mark;
    /// How far the mark bobs, in its parent's units, and how many times a second.
    float bob = 8;
    float rate = 1.6f;
    Vec2 m_Rest;
    float m_Clock = 0;

    DESCRIBE(ScrollMoreHint, (Component), view, group, mark, bob, rate)
};

/// Shrinks a list's items towards its ends. The four marks stand from left to right as `minLeft`, `maxLeft`,
/// `maxRight`, `minRight`; between the inner two an item has its full size.
struct HorScaleAnchors {
    Ref<Node> minLeft, maxLeft, minRight, maxRight;
    float minMul = 1;

    void ValidateItem(Node& item) const;
    float GetMaxScale() const { return 1; }
    float GetMinScale() const { return minMul; }

    DESCRIBE(HorScaleAnchors, (), minLeft, maxLeft, minRight, maxRight, minMul)
};

} // namespace qb
