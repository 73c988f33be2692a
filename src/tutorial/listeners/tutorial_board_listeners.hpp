#pragma once

#include "content/resources/event_number.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"
#include "tutorial/parts/tutorial_hint.hpp"

namespace qb {

class BattlePassInfoWindow;
class BubbleController;
class GameItem;
namespace GIBox {
class Chest;
}

/// Whether the item's type gives time when collected.
bool IsBooster(const GameItem& item);

/// Done when a booster is made; with matchExisted also when one is already there.
class TutorialCreateBoosterListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtCreated(Ref<GameItem> item);

    bool matchExisted = false;

    DESCRIBE(TutorialCreateBoosterListener, (TutorialListener), matchExisted)
};

/// Done, after any creation, once the linked searcher finds something; with matchExisted also at start.
class TutorialCreateeGIDynamicListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtCreated();

    Ref<Node> sercher;
    bool matchExisted = false;

    DESCRIBE(TutorialCreateeGIDynamicListener, (TutorialListener), sercher, matchExisted)
};

/// Done at start when the linked searcher finds a chest, else when a chest finishes opening.
class TutorialOpenChestListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtChestOpened();

    Ref<Node> sercher;

    DESCRIBE(TutorialOpenChestListener, (TutorialListener), sercher)
};

/// Done when a tap on the linked node's pointer events is a click.
class TutorialEventTriggerListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtClick();

    Ref<Node> link;
    Ref<Node> m_Trigger;

    DESCRIBE(TutorialEventTriggerListener, (TutorialListener), link)
};

/// Done when a bubble opens (then a hint explains what came out), when its life ends unopened, or when an item not in
/// a bubble is selected; at once when the pop button is not there.
class TutorialPopBubbleListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtUnlock(Ref<GameItem> item);
    void AtMiss();
    void AtSelectionChange(Ref<GameItem> item);

    Ref<Node> popButton;
    Vec2 anchorPosition{0, 150};
    std::string text;
    TutorialHint::Character character = TutorialHint::Character::Hazel;
    Ref<BubbleController> m_BubbleController;

    DESCRIBE(TutorialPopBubbleListener, (TutorialListener), popButton, anchorPosition, text, character,
             m_BubbleController)
};

/// Done when the linked bubbled item is selected (with a hint below the windows) or begins to go.
class TutorialSelectBubbleListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtRemoving();
    void AtSelectionChange(Ref<GameItem> item);

    Ref<Node> bubbledItemGO;
    Vec2 anchorPosition{0, 150};
    std::string text;
    TutorialHint::Character character = TutorialHint::Character::Hazel;
    Ref<GameItem> m_Item;

    DESCRIBE(TutorialSelectBubbleListener, (TutorialListener), bubbledItemGO, anchorPosition, text, character)
};

/// Done at start when the given event is played.
class TutorialEvetListener : public TutorialListener, public ITutorialLinkable {
public:
    void Init() override;
    void End() override {}
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override { m_LinksHolder = std::move(holder); }

private:
    EventNumber eventNumber = EventNumber::event0;
    std::shared_ptr<ILinksHolder> m_LinksHolder;

    DESCRIBE(TutorialEvetListener, (TutorialListener), eventNumber)
};

/// Done when an event is in progress, at start or once it starts.
class TutorialStartEventListener : public TutorialListener, public ITutorialLinkable {
public:
    void Init() override;
    void End() override;
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override { m_LinksHolder = std::move(holder); }

private:
    void OnDisable() override { End(); }

    std::shared_ptr<ILinksHolder> m_LinksHolder;

    DESCRIBE(TutorialStartEventListener, (TutorialListener))
};

/// Done when the pass's info window reaches the last of its pages for one event. Every festival has a lesson of its
/// own over the one window, so the pages of another festival do not count.
class TutorialLearnInfoBattlePassListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtEndPages();

    Ref<BattlePassInfoWindow> m_InfoWindow;
    EventNumber eventNumber = EventNumber::event0;

    DESCRIBE(TutorialLearnInfoBattlePassListener, (TutorialListener), m_InfoWindow, eventNumber)
};

/// Done at start while the event's board is still the one it began with.
class TutorialValidateFieldListenner : public TutorialListener, public ITutorialLinkable {
public:
    void Init() override;
    void End() override {}
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override { m_LinksHolder = std::move(holder); }

private:
    bool IsInitialBoard() const;

    EventNumber eventNumber = EventNumber::event0;
    std::shared_ptr<ILinksHolder> m_LinksHolder;

    DESCRIBE(TutorialValidateFieldListenner, (TutorialListener), eventNumber)
};

} // namespace qb
