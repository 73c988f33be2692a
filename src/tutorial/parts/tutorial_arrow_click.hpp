#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/util/smart_pool.hpp"
#include "tutorial/engine/tutorial.hpp"

namespace qb {

/// A ring that grows and fades under the fingertip at each press.
class TutorialArrowGlow : public Component {
public:
    void PlayAnimGlow();
    /// Scale 0, the start colour, inactive.
    void InstallDefault();
    /// Only while it plays.
    void StopAnimation();
    void ResumeAnimation();
    const Ref<Image>& GetSpriteRenderer() const { return m_SpriteRenderer; }
    bool IsStopped() const { return m_IsStopedAnimation; }

private:
    Ref<Image> m_SpriteRenderer;
    Vec2 m_EndScale{1, 1};
    Color m_StartColor;
    Color m_EndColor;
    Ease m_Ease = Ease::Linear;
    float m_Duration = 0.09f;

    Tween m_Tween;
    bool m_IsStopedAnimation = false;

    DESCRIBE(TutorialArrowGlow, (Component), m_SpriteRenderer, m_EndScale, m_StartColor, m_EndColor, m_Ease, m_Duration)
};

/// Lends glows to the click arrows of a scene.
class TutorialArrowGlowPool {
public:
    TutorialArrowGlowPool(const Ref<Node>& parent, int startCount);

    Ref<TutorialArrowGlow> Pop() { return m_Pool.Pop(); }
    void RemoveInPull(const Ref<TutorialArrowGlow>& glow);

private:
    SmartPool<TutorialArrowGlow> m_Pool;
};

/// A step part that wants the click arrow. Lower orders win.
class ITutorialArrowClicker {
public:
    virtual void CreateArrow() = 0;
    virtual int GetOrder() const = 0;

protected:
    ~ITutorialArrowClicker() = default;
};

/// What an arrow keeps following of its target every frame.
struct ArrowFollowing {
    bool listenActive = true;
    bool listenPosition = false;
    bool listenPositionX = false;
    bool listenAlpha = false;
};

/// The tapping hand over a target. It taps in a loop and lights a glow at each press.
class TutorialArrowClick : public Component {
public:
    /// A new arrow on the overlay.
    static Ref<TutorialArrowClick> Create();

    /// The hand is drawn just in front of the target, by `orderOffset` + 1; `needChangeOreder` lifts it onto the
    /// overlay's layer, over a cover.
    Ref<TutorialArrowClick> Attach(const Ref<Node>& target, Vec2 offset, int orderOffset, ArrowFollowing following,
                                   bool needChangeOreder);
    void SetPoolGlow(const std::shared_ptr<TutorialArrowGlowPool>& pool);
    void RemoveGlows();
    void PlayTapAnim();

    const Ref<Image>& View() const { return arrow; }
    const Ref<Node>& Target() const { return m_Target; }
    const std::vector<Ref<TutorialArrowGlow>>& Glows() const { return m_Glows; }
    /// Whether the hand is down.
    bool IsPressing() const { return arrow->sprite == m_ArrowClick; }

private:
    void LateUpdate() override;
    void Lift();
    void Press();
    void FollowTarget();
    /// Where the hand would lie over a label of its target, it comes from above instead, or stands beside the label.
    void KeepClearOfLabels();
    /// A label of the target, or a line of the window that holds it, that the hand lies over.
    Ref<Node> CoveredLabel() const;
    static float AlphaOf(const Node& target);

    Ref<Image> arrow;
    Vec2 moveDistance;
    std::shared_ptr<Sprite> m_ArrowFree;
    std::shared_ptr<Sprite> m_ArrowClick;
    Ref<Node> m_GlowPoint;
    Vec2 m_ScaleHand{1, 1};
    float m_TimeClick = 0.3f;
    float m_TimeIntervalClick = 0.1f;
    int m_CountActionHand = 4;

    Ref<Node> m_Target;
    Vec2 m_Offset;
    ArrowFollowing m_Following;
    Tween m_Tween;
    std::vector<Ref<TutorialArrowGlow>> m_Glows;
    std::shared_ptr<TutorialArrowGlowPool> m_SmartPoolGlows;

    DESCRIBE(TutorialArrowClick, (Component), arrow, moveDistance, m_ArrowFree, m_ArrowClick, m_GlowPoint, m_ScaleHand,
             m_TimeClick, m_TimeIntervalClick, m_CountActionHand)
};

/// A hand that slides from one item to another, leaving a trail, to show a merge.
class TutorialArrowDrag : public Component {
public:
    static Ref<TutorialArrowDrag> Create();

    /// The hand is drawn just in front of the first item, by `orderOffset` + 1, and its trail just behind the hand.
    void Attach(const Ref<Node>& from, const Ref<Node>& to, Vec2 offsetFrom, Vec2 offsetTo, int orderOffset);
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
    /// Whether a window covers the items that it shows, so that the hand waits.
    bool IsCovered() const { return m_Over && Tutorial::IsUnderWindow(*m_Over); }

    const Ref<Image>& View() const { return arrow; }
    Vec2 From() const { return m_From; }
    Vec2 To() const { return m_To; }

private:
    void OnDestroy() override { m_Tween.Kill(); }
    void LateUpdate() override;
    void SetTrail(float share);

    Ref<Image> arrow;
    Ref<Image> m_Trail;
    std::shared_ptr<Sprite> m_ArrowSpriteFree;
    std::shared_ptr<Sprite> m_ArrowClick;
    float bigScale = 1.3f;
    float sizeTime = 0.3f;
    float moveTime = 0.8f;
    Ease ease = Ease::InOutSine;

    Tween m_Tween;
    Vec2 m_From;
    Vec2 m_To;
    Ref<Node> m_Over;

    DESCRIBE(TutorialArrowDrag, (Component), arrow, m_Trail, m_ArrowSpriteFree, m_ArrowClick, bigScale, sizeTime,
             moveTime, ease)
};

} // namespace qb
