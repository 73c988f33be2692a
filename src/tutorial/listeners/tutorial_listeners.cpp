/*
 * Finishes tutorial steps on changes in windows, dialogs, hints, board items, the selection and
 * orders. As a rule Init looks at the present state and calls Complete if the goal is met, or else
 * subscribes to a controller, button or panel whose event leads to Complete; End unsubscribes and
 * drops the references kept for comparison. Some listeners only look once at start, and others
 * react only to later events. Two starts can differ for the same scene, because one listener
 * counts its starts in a counter shared by the whole process.
 */
#include "tutorial/listeners/tutorial_listeners.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "engine/ui/button.hpp"
#include "mechanics/click_spawn/click_spawn_controller.hpp"
#include "meta/decoration/room_object.hpp"
#include "meta/decoration/room_object_bord.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/orders/tasks_statuses.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "ui/windows/window.hpp"

namespace qb {

REGISTER(TutorialAlreadyActiveListener);
REGISTER(TutorialButtonListener);
REGISTER(TutorialClickSpawnListener);
REGISTER(TutorialCloseWindowListener);
REGISTER(TutorialCreateGIListener);
REGISTER(TutorialDialogListener);
REGISTER(TutorialHideableUIListener);
REGISTER(TutorialShowableUIListener);
REGISTER(TutorialHintCloseListener);
REGISTER(TutorialInventoryConditionsListener);
REGISTER(TutorialListenerIsCompletedTask);
REGISTER(MirrorTaskReadyListener);
REGISTER(TutorialRoomObjectPanelClickListener);
REGISTER(TutorialTaskBecomesReadyListener);
REGISTER(TutorialBlockInventorysListner);
REGISTER(TutorialOnlyCreateGIListener);
REGISTER(TutorialRemoveGIListener);
REGISTER(TutorialSelectGiByKeyListener);
REGISTER(TutorialSelectGIListener);
REGISTER(TutorialSelectionChangeListener);
REGISTER(TutorialReturnToCoreListener);
REGISTER(TutorialWaitDailyTasksEnableListener);
REGISTER(TutorialCreateBubbleListener);

namespace {

// Null goes in and null comes out, so callers need a single test for both a lost node and a node
// without a button.
Ref<Button> ButtonOn(const Ref<Node>& node) { return node ? node->GetComponent<Button>() : nullptr; }

bool KeyMatches(const GameItem& item, std::string_view text, bool onlyCollection) {
    const GIKey key = GIKey::Parse(text);
    // With onlyCollection any item of the same collection matches, whatever the rest of its key;
    // without it the whole key must be equal.
    return onlyCollection ? item.Key().collection == key.collection : item.Key() == key;
}

/// An order that the story does not have counts as not delivered.
bool IsDelivered(const auto& statuses, TaskKey key) {
    // IsTaskCompleted throws for an unknown order. Caught here, the error becomes a plain false,
    // so a wrong key in a lesson leaves the step waiting instead of breaking its start.
    try {
        return statuses.IsTaskCompleted(key);
    } catch (const Error& error) {
        Log::Warning("a lesson asks for an order that is not there: {}", error.what());
        return false;
    }
}

/// Counts for the life of the process, not of a run.
RunState<int> g_ReturnToCoreStarts;

} // namespace

void TutorialAlreadyActiveListener::Init() {
    const Ref<Node> found = Tutorial::Recognize(link);
    // Looked at once: a node that is found but inactive does not finish the step, even if it is
    // activated later.
    if (found && found->IsActive()) Complete();
}

void TutorialButtonListener::Init() {
    // The node is remembered so that End unsubscribes from the same button, even if the search
    // would by then give a different result.
    m_Button = Tutorial::Recognize(link);
    const Ref<Button> button = ButtonOn(m_Button);
    if (!button) {
        Log::Error("скажите программисту что вы сделали, что получили данное сообщение");
        return;
    }
    button->OnClick.Subscribe(this, &TutorialButtonListener::Complete);
}

void TutorialButtonListener::End() {
    if (const Ref<Button> button = ButtonOn(m_Button)) button->OnClick.UnsubscribeAll(this);
    m_Button = nullptr;
}

void TutorialClickSpawnListener::Init() {
    if (const auto spawner = ClickSpawnController::Instance()) {
        spawner->OnClickSpawn.Subscribe(this, &TutorialClickSpawnListener::AtClickSpawn);
    }
}

void TutorialClickSpawnListener::End() {
    if (const auto spawner = ClickSpawnController::Instance()) spawner->OnClickSpawn.UnsubscribeAll(this);
}

void TutorialClickSpawnListener::AtClickSpawn(Ref<GameItem> producer, Ref<GameItem>) {
    if (producer && producer->Key() == GIKey::Parse(itemToInteract)) ++interactionsPerformed;
    // With three interactions required, the third spawn from the named producer completes the
    // step. The total is compared after spawns of other producers too, so a requirement of 0 is
    // met by the first click spawn of any kind.
    if (interactionsPerformed >= interactionsRequered) Complete();
}

void TutorialCloseWindowListener::Init() {
    if (window) window->OnEndHide.Subscribe(this, &TutorialCloseWindowListener::Complete);
}

void TutorialCloseWindowListener::End() {
    if (window) window->OnEndHide.UnsubscribeAll(this);
}

// Applies the same rule as KeyMatches to this listener's own fields;
// TutorialBlockInventorysListner uses it as well.
bool TutorialCreateGIListener::Matches(const GameItem& item) const {
    const GIKey key = GIKey::Parse(itemToCreate);
    return OnlyCollection ? item.Key().collection == key.collection : item.Key() == key;
}

void TutorialCreateGIListener::Init() {
    const auto field = GIMaster::Field();
    if (!field) {
        Log::Warning("{} waits for items outside the board", GetNode().Name());
        return;
    }
    // OnlyCollection brings in the scan of existing items by itself, even when matchExisted is
    // off.
    if (matchExisted || OnlyCollection) {
        for (const auto& item : field->AllItems()) {
            // An item under a web or in a crate is not the player's yet.
            if (item->IsLocked() || !Matches(*item)) continue;
            // The step is named after the parent node, so the listener has to sit under one.
            Log::Info("_Tutor Complite Listener step - {}", GetNode().Parent()->Name());
            Complete();
            return;
        }
    }
    field->OnItemCreated.Subscribe(this, &TutorialCreateGIListener::AtCreated);
}

void TutorialCreateGIListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
}

void TutorialCreateGIListener::AtCreated(Ref<GameItem> item) {
    if (!item || !Matches(*item)) return;
    Log::Info("_Tutor Complite Listener step - {}", GetNode().Parent()->Name());
    Complete();
}

void TutorialBlockInventorysListner::Init() {
    // The base makes the OnItemCreated subscription and may complete at once. It names the base's
    // AtCreated, so the version that waits for the window is reached only through virtual
    // dispatch.
    TutorialCreateGIListener::Init();
    if (const auto field = GIMaster::Field()) {
        field->OnItemRemoved.Subscribe(this, &TutorialBlockInventorysListner::AtItemRemoved);
    }
}

// Three subscriptions can be open here: the base's, the one for removals, and the one for the
// window if an item was waiting. The cache is cleared so that no item from this step carries over
// to a later start.
void TutorialBlockInventorysListner::End() {
    TutorialCreateGIListener::End();
    if (const auto field = GIMaster::Field()) field->OnItemRemoved.UnsubscribeAll(this);
    if (const auto storage = InventoryController::Instance()) storage->OnWindowDeactivated.UnsubscribeAll(this);
    cache = nullptr;
}

void TutorialBlockInventorysListner::AtCreated(Ref<GameItem> item) {
    if (!item || !Matches(*item)) return;
    const auto storage = InventoryController::Instance();
    // While the inventory window is open a matching item is only held back; the step finishes when
    // the window closes. With no window open the base handler completes at once.
    if (!storage || !storage->IsWindowActive()) {
        TutorialCreateGIListener::AtCreated(item);
        return;
    }
    // The latest matching item replaces an earlier one that waits.
    cache = item;
    // Unsubscribing first keeps a single subscription: two items created while the window is open
    // would otherwise subscribe twice.
    storage->OnWindowDeactivated.UnsubscribeAll(this);
    storage->OnWindowDeactivated.Subscribe(this, &TutorialBlockInventorysListner::AtWindowClosed);
}

void TutorialBlockInventorysListner::AtItemRemoved(Ref<GameItem> item) {
    // Most removals have nothing to do with an item that waits.
    if (cache && item && item->Key() == cache->Key()) cache = nullptr;
}

void TutorialBlockInventorysListner::AtWindowClosed() {
    // This has to come before AtCreated, which may subscribe again if the window still counts as
    // active; done afterwards, it would remove that new subscription.
    InventoryController::Instance()->OnWindowDeactivated.UnsubscribeAll(this);
    // The cache is emptied before the call, so AtCreated can fill it again. Normally the window is
    // closed by now and the item goes on to the base handler.
    if (const Ref<GameItem> waiting = std::exchange(cache, nullptr)) AtCreated(waiting);
}

// Items already on the board are not looked at, unlike in TutorialCreateGIListener: only a
// creation after the start counts.
void TutorialOnlyCreateGIListener::Init() {
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.Subscribe(this, &TutorialOnlyCreateGIListener::AtCreated);
    }
}

void TutorialOnlyCreateGIListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
}

void TutorialOnlyCreateGIListener::AtCreated(Ref<GameItem> item) {
    if (!item || !KeyMatches(*item, itemToCreate, OnlyCollection)) return;
    Log::Info("_Tutor Complite Listener step - {}", GetNode().Parent()->Name());
    Complete();
}

void TutorialRemoveGIListener::Init() {
    if (const auto field = GIMaster::Field())
        field->OnItemRemoved.Subscribe(this, &TutorialRemoveGIListener::AtRemoved);
}

void TutorialRemoveGIListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemRemoved.UnsubscribeAll(this);
}

void TutorialRemoveGIListener::AtRemoved(Ref<GameItem> item) {
    // Only the key is compared, so the reason for the removal makes no difference.
    if (item && KeyMatches(*item, itemToRemove, onlyCollection)) Complete();
}

void TutorialSelectGiByKeyListener::Init() {
    if (const auto selection = SelectionController::Instance()) {
        selection->OnSelectionChange.Subscribe(this, &TutorialSelectGiByKeyListener::AtSelectionChange);
    }
}

void TutorialSelectGiByKeyListener::End() {
    if (const auto selection = SelectionController::Instance()) selection->OnSelectionChange.UnsubscribeAll(this);
}

void TutorialSelectGiByKeyListener::AtSelectionChange(Ref<GameItem> item) {
    if (item && item->Key() == GIKey::Parse(FindKey)) Complete();
}

void TutorialSelectGIListener::Init() {
    m_Target = Tutorial::Recognize(sercher);
    // If the search finds nothing there is nothing to select, and the step ends at once instead of
    // holding the player.
    if (!m_Target) {
        Complete();
        return;
    }
    if (const auto selection = SelectionController::Instance()) {
        selection->OnSelectionChange.Subscribe(this, &TutorialSelectGIListener::AtSelectionChange);
    }
}

void TutorialSelectGIListener::End() {
    if (const auto selection = SelectionController::Instance()) selection->OnSelectionChange.UnsubscribeAll(this);
    m_Target = nullptr;
}

void TutorialSelectGIListener::AtSelectionChange(Ref<GameItem> item) {
    // Nodes are compared by address, so a second item with the same key does not count.
    if (item && m_Target && &item->GetNode() == &*m_Target) Complete();
}

void TutorialSelectionChangeListener::Init() {
    const auto selection = SelectionController::Instance();
    if (!selection) return;
    // The selection at start is the baseline, and it may be null. If A was selected, A again is
    // ignored, while B or a cleared selection completes; if nothing was selected, the first item
    // does.
    m_AtStart = selection->Selected();
    selection->OnSelectionChange.Subscribe(this, &TutorialSelectionChangeListener::AtSelectionChange);
}

void TutorialSelectionChangeListener::End() {
    if (const auto selection = SelectionController::Instance()) selection->OnSelectionChange.UnsubscribeAll(this);
    m_AtStart = nullptr;
}

void TutorialSelectionChangeListener::AtSelectionChange(Ref<GameItem> item) {
    if (item != m_AtStart) Complete();
}

void TutorialReturnToCoreListener::Init() {
    // The first start gives 1 and waits, the second gives 2 and completes, and later ones do
    // nothing. This counter is separate from the one that ReturnToCoreConditionSkip uses.
    if (++*g_ReturnToCoreStarts == 2) Complete();
}

void TutorialWaitDailyTasksEnableListener::Init() {
    const auto tasks = TasksController::Instance();
    // Asked only at start: if the daily tasks cannot be shown yet, neither the completion nor the
    // highlight happens.
    if (!tasks || !tasks->IsDailyCanBeShow()) return;
    Complete();
    tasks->SetAciveHightlight(true);
}

void TutorialCreateBubbleListener::Init() {
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.Subscribe(this, &TutorialCreateBubbleListener::AtCreated);
    }
}

void TutorialCreateBubbleListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
}

void TutorialCreateBubbleListener::AtCreated(Ref<GameItem> item) {
    // The bubble is tested at the moment of creation, so it must be on the item before
    // OnItemCreated is raised; an item bubbled later is not noticed.
    if (item && item->IsBubbled()) Complete();
}

void TutorialDialogListener::Init() {
    if (const auto dialogs = DialogController::Instance()) {
        dialogs->OnDialogComplete.Subscribe(this, &TutorialDialogListener::AtDialogComplete);
    }
}

void TutorialDialogListener::End() {
    if (const auto dialogs = DialogController::Instance()) dialogs->OnDialogComplete.UnsubscribeAll(this);
}

// The event brings no dialog with it, so the end of any dialog finishes the step.
void TutorialDialogListener::AtDialogComplete() {
    Log::Info("Tutor Listener EndDialog");
    Complete();
}

void TutorialHideableUIListener::Init() {
    if (!panel) return;
    // The panel's own type does not give its node here, so the cast looks for the component behind
    // it. If that node is already inactive the step ends now; if the cast fails, only the hide
    // event can end it.
    const auto component = dynamic_cast<Component*>(&*panel);
    if (component && !component->GetNode().IsActive()) {
        Complete();
        return;
    }
    panel->OnHideComplete.Subscribe(this, &TutorialHideableUIListener::Complete);
}

void TutorialHideableUIListener::End() {
    if (panel) panel->OnHideComplete.UnsubscribeAll(this);
}

void TutorialShowableUIListener::Init() {
    if (!panel) return;
    // A panel that is already fully visible may not raise OnShowComplete again, so this case is
    // settled before subscribing.
    if (panel->FullVisible()) {
        Complete();
        return;
    }
    panel->OnShowComplete.Subscribe(this, &TutorialShowableUIListener::Complete);
}

void TutorialShowableUIListener::End() {
    if (panel) panel->OnShowComplete.UnsubscribeAll(this);
}

void TutorialHintCloseListener::Init() { m_Pending = StartRoutine(Watch()); }

Routine TutorialHintCloseListener::Watch() {
    // The look at the hint is put off to the end of the frame, so a hint shown later in the frame
    // in which the step starts is still found. Checked directly in Init, it would be taken for
    // absent and the step would end.
    co_await EndOfFrame{};
    m_Hint = TutorialHintController::Instance().Hint();
    if (!m_Hint || !m_Hint->IsShown()) {
        Complete();
        co_return;
    }
    m_Hint->OnHide.Subscribe(this, &TutorialHintCloseListener::Complete);
}

void TutorialHintCloseListener::End() {
    // The routine may still be waiting when the step ends in its first frame. If it were not
    // stopped, it would go on to complete or subscribe for a step that is over.
    m_Pending.Stop();
    if (m_Hint) m_Hint->OnHide.UnsubscribeAll(this);
    m_Hint = nullptr;
}

// Three things can finish this step: a click on the inventory button, a board that becomes full,
// or the listed orders all being delivered. The first two are watched; the orders are checked only
// here.
void TutorialInventoryConditionsListener::Init() {
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.Subscribe(this, &TutorialInventoryConditionsListener::AtItemCreated);
    }
    if (const Ref<Button> button = ButtonOn(inventoryButton)) {
        button->OnClick.Subscribe(this, &TutorialInventoryConditionsListener::Complete);
    }
    const auto tasks = TasksController::Instance();
    if (!tasks) return;
    // An empty list passes, so with a TasksController present and no orders listed the step
    // completes at start. An unknown order counts as not delivered and blocks this path.
    if (std::ranges::all_of(tasksToComplete, [&](const TaskKey& key) { return IsDelivered(*tasks, key); })) {
        Complete();
    }
}

void TutorialInventoryConditionsListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
    if (const Ref<Button> button = ButtonOn(inventoryButton)) button->OnClick.UnsubscribeAll(this);
}

void TutorialInventoryConditionsListener::AtItemCreated(Ref<GameItem>) {
    // The created item does not matter, only whether it filled the board: with one tile still free
    // the step goes on waiting.
    if (GIMaster::Field()->IsFull()) Complete();
}

void TutorialListenerIsCompletedTask::SetLinksHolder(std::shared_ptr<ILinksHolder> holder) {
    // A null holder is logged but stored all the same; Init tests for it and then leaves the step
    // waiting.
    if (!holder) Log::Error("ILinksHolder is null at TutorialListenerIsCompletedTask.SetLinksHolder");
    m_LinksHolder = std::move(holder);
}

void TutorialListenerIsCompletedTask::Init() {
    if (!m_LinksHolder) return;
    const Ref<ITasksStatuses> statuses = m_LinksHolder->GetTasksStatuses();
    if (statuses && IsDelivered(*statuses, m_TargetTaskKey)) Complete();
}

void MirrorTaskReadyListener::Init() {
    const auto mirror = TasksMirrorController::Instance();
    if (!mirror) {
        Log::Warning("{} asks for orders outside the room", GetNode().Name());
        return;
    }
    // Readiness is read once at start; an order that becomes ready later is not noticed here.
    if (mirror->IsTaskReadyToComplete(task)) Complete();
}

// The room's answer to the tap, not the marker's own click: the room refuses a tap while a window, the look chooser or
// the scene's start takes the taps, and the step after this one waits for the orders that the tap opens.
void TutorialRoomObjectPanelClickListener::Init() {
    // The marker is found at start and kept to compare with later taps. If the search finds none,
    // no tap completes the step.
    m_Bord = Tutorial::Recognize(link);
    if (const auto rooms = RoomObjectsController::Instance()) {
        rooms->OnTaskBoardClick.Subscribe(this, &TutorialRoomObjectPanelClickListener::AtTaskBoardClick);
    }
}

void TutorialRoomObjectPanelClickListener::End() {
    if (const auto rooms = RoomObjectsController::Instance()) rooms->OnTaskBoardClick.UnsubscribeAll(this);
    m_Bord = nullptr;
}

void TutorialRoomObjectPanelClickListener::AtTaskBoardClick(const Ref<RoomObject>& object) {
    // The link must lead to the marker's own node, since that is what is compared; a tap on
    // another object's marker is ignored.
    if (m_Bord && object && object->Bord() && Ref(object->Bord()->GetNode()) == m_Bord) Complete();
}

void TutorialTaskBecomesReadyListener::Init() {
    const auto tasks = TasksController::Instance();
    if (!tasks) {
        Log::Warning("{} asks for orders outside the board", GetNode().Name());
        return;
    }
    // With anyTask set, the named order is not looked at. An order that was ready before the step
    // began may not be announced again, so this test comes before the subscription.
    if ((anyTask && tasks->HasAnyTaskReadyCompleted()) || (!anyTask && tasks->IsTaskReadyToComplete(task))) {
        Complete();
        return;
    }
    tasks->OnTaskBecomesReady.Subscribe(this, &TutorialTaskBecomesReadyListener::AtTaskBecomesReady);
}

void TutorialTaskBecomesReadyListener::End() {
    if (const auto tasks = TasksController::Instance()) tasks->OnTaskBecomesReady.UnsubscribeAll(this);
}

void TutorialTaskBecomesReadyListener::AtTaskBecomesReady(TaskKey key) {
    if (anyTask || key == task) Complete();
}

} // namespace qb
