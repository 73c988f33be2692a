#pragma once

#include "engine/ui/button.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/widgets/swipe_rule.hpp"

namespace qb {

/// One page of a paged container.
class PageBlock : public Component {
public:
    float PositionX() const { return GetNode().LocalPosition().x; }
    // The bounds of the stretch around the page that counts as its own.
    float NextType() const { return PositionX() + currentTypeTerritory; }
    float PrevType() const { return PositionX() - currentTypeTerritory; }

private:
    float currentTypeTerritory = 0;

    DESCRIBE(PageBlock, (Component), currentTypeTerritory)
};

/// The owner of a row of pages.
class IPages {
public:
    virtual ~IPages() = default;
    virtual int GetCountPages() const = 0;
    virtual Ref<PageBlock> GetBlockAtIndex(int index) const = 0;
    /// The node that holds the pages side by side, and is moved.
    virtual Ref<Node> GetRectTransform() const = 0;
};

/// Turns pages by swipes on its node and by two arrows. The template is "Ui/Pages".
class ContainerBlocks : public Component, public IDragHandler {
public:
    /// May be called again with other pages.
    void Init(Ref<IPages> pages);
    /// Notes which page is on show, and moves nothing.
    void OnOpenWindow(int index);
    void MoveToBlock(int index);
    void KillMoveTween() { m_MoveTween.Kill(); }

    /// Raised with the page after every automatic move, a snap back included.
    Event<int> OnChangePage;

private:
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnClickLeftArrow() { Step(-1); }
    void OnClickRightArrow() { Step(1); }
    void Step(int pages);
    void AtMoveEnd();

    int Clamped(int index) const;
    void ValidateView() const;

    float m_AutoMoveDuration = 0.4f;
    Ref<Button> m_LeftArrow;
    Ref<Button> m_RightArrow;
    SwipeRule m_Swipe;

    Ref<IPages> m_Pages;
    int m_CurrentIndex = 0;
    Tween m_MoveTween;

    DESCRIBE(ContainerBlocks, (Component), m_AutoMoveDuration, m_LeftArrow, m_RightArrow, m_Swipe)
};

} // namespace qb
