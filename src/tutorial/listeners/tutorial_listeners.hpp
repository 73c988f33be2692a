#pragma once

#include "meta/orders/task_key.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"

namespace qb {

class GameItem;
class IHideCompletableUI;
class IShowCompletableUI;
class RoomObject;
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

/// As its base, but an item made while the storage window is open counts only once the window closes, and not when
/// an item of its key was taken from the board meanwhile.
class TutorialBlockInventorysListner : public TutorialCreateGIListener {
public:
    void Init() override;
    void End() override;

private:
    void AtCreated(Ref<GameItem> item) override;
    void AtItemRemoved(Ref<GameItem> item);
    void AtWindowClosed();

    /// The item that waits for the window to close.
    Ref<GameItem> cache;

    DESCRIBE(TutorialBlockInventorysListner, (TutorialCreateGIListener))
};

/// Done when an item of a key, or of its chain, is made; those already on the board never count.
class TutorialOnlyCreateGIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtCreated(Ref<GameItem> item);

    std::string itemToCreate;
    bool OnlyCollection = false;

    DESCRIBE(TutorialOnlyCreateGIListener, (TutorialListener), itemToCreate, OnlyCollection)
};

/// Done when an item of a key, or of its chain, leaves the board.
class TutorialRemoveGIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtRemoved(Ref<GameItem> item);

    std::string itemToRemove;
    bool onlyCollection = false;

    DESCRIBE(TutorialRemoveGIListener, (TutorialListener), itemToRemove, onlyCollection)
};

/// Done when an item of a key is selected.
class TutorialSelectGiByKeyListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtSelectionChange(Ref<GameItem> item);

    std::string FindKey;

    DESCRIBE(TutorialSelectGiByKeyListener, (TutorialListener), FindKey)
};

/// Done when the selection changes to the linked item; at once when there is none.
class TutorialSelectGIListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtSelectionChange(Ref<GameItem> item);

    Ref<Node> sercher;
    Ref<Node> m_Target;

    DESCRIBE(TutorialSelectGIListener, (TutorialListener), sercher)
};

/// Done when the selection becomes anything other than it was as the step began.
class TutorialSelectionChangeListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtSelectionChange(Ref<GameItem> item);

    Ref<GameItem> m_AtStart;

    DESCRIBE(TutorialSelectionChangeListener, (TutorialListener))
};

/// Done at start on the second start of such a step in the life of the app, and only then.
class TutorialReturnToCoreListener : public TutorialListener {
public:
    void Init() override;
    void End() override {}

    DESCRIBE(TutorialReturnToCoreListener, (TutorialListener))
};

/// Done at start when daily orders may show; it then lights the orders button.
class TutorialWaitDailyTasksEnableListener : public TutorialListener {
public:
    void Init() override;
    void End() override {}

    DESCRIBE(TutorialWaitDailyTasksEnableListener, (TutorialListener))
};

/// Done when an item in a bubble is made.
class TutorialCreateBubbleListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtCreated(Ref<GameItem> item);

    DESCRIBE(TutorialCreateBubbleListener, (TutorialListener))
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

/// In the room: done when the room takes a tap on the marker of the linked room object.
class TutorialRoomObjectPanelClickListener : public TutorialListener {
public:
    void Init() override;
    void End() override;

private:
    void AtTaskBoardClick(const Ref<RoomObject>& object);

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
