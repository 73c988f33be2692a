#pragma once

#include "meta/orders/task_key.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"

namespace qb {

class GameItem;
class IHideCompletableUI;
class IShowCompletableUI;
class TutorialHint;
class Window;

/// Done at start when the linked object is there and active.
class TutorialAlreadyActiveListener : public TutorialListener {
public:
    void Init() override;
    void End() override {}

private:
    Ref<Node> link;

    DESCRIBE(TutorialAlreadyActiveListener, (TutorialListener), link)
};

/// Done when the linked button is pressed.
class TutorialButtonListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Ref<Node> link;
    Ref<Node> m_Button;

    DESCRIBE(TutorialButtonListener, (TutorialListener), link)
};

/// Done after enough taps on producers of a key. The count outlives restarts of the step within its scene.
class TutorialClickSpawnListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtClickSpawn(Ref<GameItem> producer, Ref<GameItem> created);

    std::string itemToInteract;
    int interactionsRequered = 1;
    int interactionsPerformed = 0;

    DESCRIBE(TutorialClickSpawnListener, (TutorialListener), itemToInteract, interactionsRequered,
             interactionsPerformed)
};

/// Done when a window has finished closing.
class TutorialCloseWindowListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Ref<Window> window;

    DESCRIBE(TutorialCloseWindowListener, (TutorialListener), window)
};

/// Done when an item of a key, or of its chain, is made; with matchExisted also when one is already there.
class TutorialCreateGIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

protected:
    virtual void AtCreated(Ref<GameItem> item);
    bool Matches(const GameItem& item) const;

    std::string itemToCreate;
    bool matchExisted = false;
    bool OnlyCollection = false;

    DESCRIBE(TutorialCreateGIListener, (TutorialListener), itemToCreate, matchExisted, OnlyCollection)
};

/// Done when a story dialog ends.
class TutorialDialogListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtDialogComplete();

    DESCRIBE(TutorialDialogListener, (TutorialListener))
};

/// Done when a panel has finished hiding, or at start when it is not shown.
class TutorialHideableUIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Ref<IHideCompletableUI> panel;

    DESCRIBE(TutorialHideableUIListener, (TutorialListener), panel)
};

/// Done when a panel has finished showing, or at start when it shows already.
class TutorialShowableUIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Ref<IShowCompletableUI> panel;

    DESCRIBE(TutorialShowableUIListener, (TutorialListener), panel)
};

/// Done when the player taps the shared hint away; at once when no hint shows.
class TutorialHintCloseListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Routine Watch();

    Ref<TutorialHint> m_Hint;
    RoutineHandle m_Pending;

    DESCRIBE(TutorialHintCloseListener, (TutorialListener))
};

/// Done when the board fills, the storage button is pressed, or at start when the listed orders are all delivered.
class TutorialInventoryConditionsListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtItemCreated(Ref<GameItem> item);

    Ref<Node> inventoryButton;
    std::vector<TaskKey> tasksToComplete;

    DESCRIBE(TutorialInventoryConditionsListener, (TutorialListener), inventoryButton, tasksToComplete)
};

/// Done at start when the order has been delivered.
class TutorialListenerIsCompletedTask : public TutorialListener, public ITutorialLinkable {
public:
    void Init() override;
    void End() override {}
    void SetLinksHolder(std::shared_ptr<ILinksHolder> holder) override;

private:
    TaskKey m_TargetTaskKey;
    std::shared_ptr<ILinksHolder> m_LinksHolder;

    DESCRIBE(TutorialListenerIsCompletedTask, (TutorialListener), m_TargetTaskKey)
};

/// In the room: done at start when the order is ready to deliver.
class MirrorTaskReadyListener : public TutorialListener {
public:
    void Init() override;
    void End() override {}

private:
    TaskKey task;

    DESCRIBE(MirrorTaskReadyListener, (TutorialListener), task)
};

/// In the room: done when the marker of the linked room object is tapped.
class TutorialRoomObjectPanelClickListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    Ref<Node> link;
    Ref<Node> m_Bord;

    DESCRIBE(TutorialRoomObjectPanelClickListener, (TutorialListener), link)
};

/// On the board: done when an order, or any with anyTask, is ready to deliver; at start too.
class TutorialTaskBecomesReadyListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtTaskBecomesReady(TaskKey key);

    bool anyTask = false;
    TaskKey task;

    DESCRIBE(TutorialTaskBecomesReadyListener, (TutorialListener), anyTask, task)
};

} // namespace qb
