#pragma once

#include "board/model/point.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"

namespace qb {

class GameItem;

/// Points the click arrow at a scene object, or at what a searcher on it finds.
class TutorialArrowClicker : public Component, public ITutorialStateInit, public ITutorialArrowClicker {
public:
    void Init() override { CreateArrow(); }
    void End() override { ForceDestroy(); }
    void CreateArrow() override;
    int GetOrder() const override { return m_Order; }
    /// Takes its arrow away at once.
    void ForceDestroy();
    const Ref<TutorialArrowClick>& Arrow() const { return arrow; }

private:
    Ref<Node> target;
    Vec2 offset;
    float arrowSize = 1;
    bool listenPosition = false;
    bool listenPositionX = false;
    bool listenAlpha = false;
    int m_Order = 100;

    Ref<TutorialArrowClick> arrow;

    DESCRIBE(TutorialArrowClicker, (Component), target, offset, arrowSize, listenPosition, listenPositionX, listenAlpha,
             m_Order)
};

/// Points the click arrow at the first free board item of a key.
class TutorialArrowClickerGI : public Component, public ITutorialStateInit, public ITutorialArrowClicker {
public:
    void Init() override { CreateArrow(); }
    void End() override;
    void CreateArrow() override;
    int GetOrder() const override { return m_Order; }
    const Ref<TutorialArrowClick>& Arrow() const { return arrow; }

private:
    std::string key;
    Vec2 offset;
    float arrowSize = 1;
    bool listenActive = true;
    bool listenPosition = true;
    bool listenPositionX = false;
    bool listenAlpha = false;
    int m_Order = 100;

    Ref<TutorialArrowClick> arrow;

    DESCRIBE(TutorialArrowClickerGI, (Component), key, offset, arrowSize, listenActive, listenPosition, listenPositionX,
             listenAlpha, m_Order)
};

/// Shows a merge of the first two free items of a key, and keeps showing it while the player moves them.
class TutorialArrowDraggerGIPair : public Component, public ITutorialStateInit {
public:
    void Init() override;
    void End() override;

    const Ref<TutorialArrowDrag>& Arrow() const { return m_Arrow; }
    /// The two items, from first.
    std::pair<Ref<GameItem>, Ref<GameItem>> Pair() const { return {m_From, m_To}; }

private:
    void SetArrow();
    void AtDragStart(Ref<GameItem> item);
    void AtDragEnd(Ref<GameItem> item);

    std::string pairKey;
    Vec2 offset;
    float arrowSize = 1;

    Ref<TutorialArrowDrag> m_Arrow;
    Ref<GameItem> m_From;
    Ref<GameItem> m_To;
    Point m_FromPoint;
    Point m_ToPoint;
    bool m_IsPairExisting = false;

    DESCRIBE(TutorialArrowDraggerGIPair, (Component), pairKey, offset, arrowSize)
};

} // namespace qb
