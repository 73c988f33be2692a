#pragma once

#include "board/model/point.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"

namespace qb {

class GameItem;

/// Points the click arrow at a scene object, or at what a searcher on it finds: when that is a board item that goes, at
/// what the searcher finds next.
class TutorialArrowClicker : public Component,
                             public ITutorialStateInit,
                             public ITutorialArrowClicker,
                             public ITutorialItemPointer {
public:
    void Init() override;
    void End() override;
    void CreateArrow() override;
    int GetOrder() const override { return m_Order; }
    /// Takes its arrow away at once.
    void ForceDestroy();
    const Ref<TutorialArrowClick>& Arrow() const { return arrow; }
    /// Known only once it points at a board item.
    GIKey PointedKey() const override;
    std::vector<Ref<GameItem>> PointedItems() const override;

private:
    Ref<GameItem> PointedItem() const;
    void AtItemRemoved(Ref<GameItem> item);

    Ref<Node> target;
    Vec2 offset;
    float arrowSize = 1;
    /// The hand is drawn this much in front of the target, plus one.
    int orderOffset = 1;
    /// When set, the hand is drawn on this layer at `orderOffset`: over a cover, the overlay's.
    std::string certainLayer;
    bool listenPosition = false;
    bool listenPositionX = false;
    bool listenAlpha = false;
    int m_Order = 100;

    Ref<TutorialArrowClick> arrow;

    DESCRIBE(TutorialArrowClicker, (Component), target, offset, arrowSize, orderOffset, certainLayer, listenPosition,
             listenPositionX, listenAlpha, m_Order)
};

/// Points the click arrow at the first free board item of a key, and at the next one when that goes.
class TutorialArrowClickerGI : public Component,
                               public ITutorialStateInit,
                               public ITutorialArrowClicker,
                               public ITutorialItemPointer {
public:
    void Init() override;
    void End() override;
    void CreateArrow() override;
    int GetOrder() const override { return m_Order; }
    const Ref<TutorialArrowClick>& Arrow() const { return arrow; }
    GIKey PointedKey() const override { return GIKey::Parse(key); }
    std::vector<Ref<GameItem>> PointedItems() const override;

private:
    void AtItemCreated(Ref<GameItem> item);
    void AtItemRemoved(Ref<GameItem> item);
    void Forget();

    std::string key;
    Vec2 offset;
    float arrowSize = 1;
    int orderOffset = 200;
    /// When set, the hand is drawn on this layer at `orderOffset`.
    std::string overrideLayer;
    /// Lifts the hand onto the overlay's layer, over a cover.
    bool needChangeOreder = false;
    bool listenActive = true;
    bool listenPosition = true;
    bool listenPositionX = false;
    bool listenAlpha = false;
    int m_Order = 100;

    Ref<TutorialArrowClick> arrow;
    Ref<GameItem> m_Item;
    bool m_IsRunning = false;

    DESCRIBE(TutorialArrowClickerGI, (Component), key, offset, arrowSize, orderOffset, overrideLayer, needChangeOreder,
             listenActive, listenPosition, listenPositionX, listenAlpha, m_Order)
};

/// Shows a merge of the first two free items of a key, and keeps showing it while the player moves them. When one of
/// them goes, it shows the next two, or nothing until a second one comes.
class TutorialArrowDraggerGIPair : public Component, public ITutorialStateInit, public ITutorialItemPointer {
public:
    void Init() override;
    void End() override;
    void Update() override;

    const Ref<TutorialArrowDrag>& Arrow() const { return m_Arrow; }
    /// The two items, from first.
    std::pair<Ref<GameItem>, Ref<GameItem>> Pair() const { return {m_From, m_To}; }
    GIKey PointedKey() const override { return GIKey::Parse(pairKey); }
    std::vector<Ref<GameItem>> PointedItems() const override;

private:
    /// Finds the pair and shows it. A new pair after the step's start waits while an item of it is still landing.
    void Aim(bool awaitsLanding = true);
    void SetPair(Ref<GameItem> from, Ref<GameItem> to);
    void SetArrow();
    void AtItemCreated(Ref<GameItem> item);
    void AtItemRemoved(Ref<GameItem> item);
    void AtDragStart(Ref<GameItem> item);
    void AtDragEnd(Ref<GameItem> item);

    std::string pairKey;
    Vec2 offset;
    float arrowSize = 1;
    int orderOffset = 1;

    Ref<TutorialArrowDrag> m_Arrow;
    Ref<GameItem> m_From;
    Ref<GameItem> m_To;
    Point m_FromPoint;
    Point m_ToPoint;
    bool m_IsPairExisting = false;
    bool m_IsRunning = false;
    bool m_NeedsAim = false;

    DESCRIBE(TutorialArrowDraggerGIPair, (Component), pairKey, offset, arrowSize, orderOffset)
};

} // namespace qb
