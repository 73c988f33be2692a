/*
 * Loads the orders of the story room or the running holiday, shows their state on the room's
 * objects and carries out deliveries. Init sets the states, counts the saved board and then opens
 * an order that was chosen on the board. A delivery goes from AtTaskBecomsCompleteInWindow through
 * the look chooser to CompleteTaskCallback, which exchanges the items and refreshes the active
 * list; the complete window's animation and the dialog then lead to the closing events. The play
 * type selects the story or the holiday branch, and the FastTasks flag leaves out the chooser and
 * shortens the celebration.
 */
#include "meta/orders/tasks_mirror_controller.hpp"

#include "board/field/game_items_mirror_controller.hpp"
#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/decoration/room_object.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/complite_room.hpp"
#include "meta/orders/task_complete_window.hpp"
#include "meta/orders/tasks_window.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/notifications/notifications_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

Ref<RoomObjectsController> Decoration() { return RoomObjectsController::Instance(); }
bool IsFastTasks() { return TestingFlags::GetValue("FastTasks"); }

void ShowActiveBords() { RoomMaster::SetActiveBordsVisible(true); }

void SetStatus(const TaskBox& task, RoomObjectTaskStatus status, bool hideBord = false) {
    Decoration()->SetRoomObjectState(task.Config().RoomObject, status, hideBord);
}

// Orders and decoration are matched by the object's name. If several orders in the list name the
// same object, the first one is found.
std::shared_ptr<TaskBox> FindByRoomObject(const TaskBoxes& tasks, std::string_view name) {
    const auto found = std::ranges::find_if(tasks, [&](const auto& task) { return task->Config().RoomObject == name; });
    return found == tasks.end() ? nullptr : *found;
}

void SendEndRoomHoliday() {
    AnalyticEvents::SendEventEndRoomHoliday(static_cast<int>(PlayTypeMaster::CurrentHoliday()));
}

} // namespace

REGISTER(TasksMirrorController, Stage{PhaseM2, 400}, SceneBeanController{});

// With needHolliday set, story play can ask about the running holiday too. A holiday that has no
// saved entry yet counts as 0 delivered.
int TasksMirrorController::AmountCompliteTasks(bool needHolliday) const {
    if (!needHolliday && !PlayTypeMaster::IsHolidaysType()) return AmountCompliteTasksRoom(Data().ActiveRoom);
    const RoomTasksHolidayData* holiday = Data().GetActiveRoomHolidayData();
    return holiday ? CountCompleted(*holiday) : 0;
}

int TasksMirrorController::AmountAllTasks(bool needHolliday) const {
    if (!needHolliday && !PlayTypeMaster::IsHolidaysType()) return static_cast<int>(RoomBox().AllTaskBoxes().size());
    const RoomTasksHolidayData* holiday = Data().GetActiveRoomHolidayData();
    // Before the holiday's entry is created there is nothing to count, so the total comes from the
    // balance flags instead.
    return holiday ? static_cast<int>(holiday->Tasks.size())
                   : BalanceMaster::GetFlagsConfig()->GetInt("AmountTasksHoliday");
}

int TasksMirrorController::AmountCompliteTasksRoom(int idRoom) const {
    if (const RoomTasksData* room = Data().GetRoomData(idRoom)) return CountCompleted(*room);
    Log::Info("Не найдена RoomTasksData по индексу [{0}]", idRoom);
    return 0;
}

int TasksMirrorController::GetAmountAllCompletedTasks() const {
    int amount = 0;
    for (const RoomTasksData& room : Data().RoomDatas) amount += CountCompleted(room);
    return amount;
}

bool TasksMirrorController::IsTaskCompleted(TaskKey key) const {
    const RoomTasksData* room = Data().GetRoomData(key.room);
    if (!room) {
        Log::Info("Не смог найти дату тасок комнаты {0}", key.room);
    } else if (key.id < 0 || key.id >= std::ssize(room->Tasks)) {
        // The id serves as the position in the room's list, so it is checked against the size
        // first: with 5 orders, ids 0 to 4 pass and 5 is logged. The key comparison after it
        // catches a list whose positions don't agree with the ids.
        Log::Info("Слишком большой искомый ID таски [{0}], не смог найти", key.id);
    } else if (room->Tasks[key.id]->Key != key) {
        Log::Info("В найденной таске по ключу [ID: {0}; Room: {1}] ее ключ не соотвтетствует искомому", key.id,
                  key.room);
    } else {
        return room->Tasks[key.id]->IsCompleted;
    }
    return false;
}

std::shared_ptr<HolidayTasksBox> TasksMirrorController::GetHolidayTasksBoxByName(std::string_view roomObject) const {
    return std::dynamic_pointer_cast<HolidayTasksBox>(FindByRoomObject(RoomBox().AllTaskBoxes(), roomObject));
}

std::vector<GIKey> TasksMirrorController::AllSpawnnerOnField() {
    // With a field present the live board is asked; without one, the saved board is read through
    // its mirror.
    return GIMaster::Field() ? GIMaster::Field()->FindAllOpendSpawnerOnField()
                             : GameItemsMirrorController::Instance()->FindAllOpendSpawnerOnField();
}

void TasksMirrorController::AtShowTasksRequest(const std::shared_ptr<TaskBox>& focusTask) {
    // A delivery or a change of room may have brought new orders since the scene began.
    UnlockTaskItems();
    window->SetTasks(ActiveTasks());
    // Focusing follows SetTasks, so that the window already has the list in which the order is to
    // come first.
    if (focusTask) window->FocusTask(*focusTask);
    window->Show();
}

void TasksMirrorController::AtTaskBecomsCompleteInWindow(const std::shared_ptr<TaskBox>& task) {
    if (IsFastTasks()) return CompleteTaskCallback(task);
    // The delivery waits in this callback until a look is accepted. It holds its own pointer to
    // the order, which therefore outlives a refresh of the active list in the meantime.
    const Callback<> complete{this, [this, task] { CompleteTaskCallback(task); }};
    if (auto holidayTask = std::dynamic_pointer_cast<HolidayTasksBox>(task)) {
        // Only the second pointer is moved away; task still owns the box, so its config can be
        // read in the same call.
        Decoration()->ActivateRoomObjectSelection(std::move(holidayTask), task->Config().RoomObject, complete);
    } else {
        Decoration()->ActivateRoomObjectSelection(task->Config().RoomObject, complete);
    }
}

void TasksMirrorController::UpdateTasksProgress() {
    std::vector<std::string> names;
    for (const auto& task : ActiveTasks()) {
        // Orders of a room other than the one on show are passed over and keep their earlier
        // progress.
        if (task->Key().room != SelectRoomController::ActiveRoomID()) continue;
        for (Objective& objective : task->Objectives) {
            objective.Progress = GameItemsMirrorController::Instance()->GetItemsCount(objective.ItemKey());
        }
        const std::string& name = task->Config().RoomObject;
        if (const Ref<RoomObject> object = Decoration()->GetRoomObject(name)) {
            object->Bord()->SetNotifyActive(task->ReadyToComplete());
            // Names are gathered for objects that were found, so FitBords isn't given one that the
            // room lacks.
            names.push_back(name);
        } else {
            Log::Error("{} not found", name);
        }
    }
    Decoration()->FitBords(names);
    // This has to follow the loop, since the notice depends on the progress that was just counted.
    ValidateCompleteNotify();
}

void TasksMirrorController::Init() {
    Decoration()->OnTaskBoardClick.Subscribe(this, &TasksMirrorController::AtRoomObjectBordClick);
    DialogController::Instance()->OnDialogComplete.Subscribe(this, ShowActiveBords);
    completeWindow->OnAnimationComplete.Subscribe(this, &TasksMirrorController::AtRewardAnimationComplete);
    // The notifications ask for the player's consent after an order's dialog.
    if (const auto notifications = NotificationsController::Instance()) {
        OnTaskCompleted.Subscribe(notifications, [notifications](TaskKey task) {
            notifications->AtTaskCompleted({task.room, task.id});
        });
        DialogController::Instance()->OnDialogComplete.Subscribe(notifications,
                                                                 &NotificationsController::AtDialogComplete);
    }
    window->Init();
    window->OnTaskShowClick.Subscribe(this, &TasksMirrorController::AtTaskBecomsCompleteInWindow);
    tasksButton->OnClick.Subscribe(this, [this] { AtShowTasksRequest(nullptr); });
    // A delivery marks none of the records that it changes, but a level's rewards or a look's price mark one of them.
    DataManager::KeepInStep({this, Decoration(), GameItemsMirrorController::Instance(),
                             PocketMirrorController::Instance(), HardCurrencyController::Instance(),
                             m_SelectRoomController});

    // The subscriptions and KeepInStep above must be in place by now, because with FastTasks
    // OpenTaskToShow delivers at once, within this call. The listeners and the collection come
    // last, so that they get the room and orders which the steps before them leave behind.
    SetRoomObjectStates();
    UpdateTasksProgress();
    OpenTaskToShow();
    if (!PlayTypeMaster::IsHolidaysType()) OpenNextRoom();
    PingLastTaskListeners();
    UnlockTaskItems();
}

Value TasksMirrorController::PutRunAside(Holidays holiday) {
    std::vector<RoomTasksHolidayData> rooms;
    // The holiday's entries are copied out before TakeRunBack, called here without a part, drops
    // them from the record.
    std::ranges::copy_if(Data().RoomHolidayDatas, std::back_inserter(rooms),
                         [&](const RoomTasksHolidayData& room) { return room.Holiday == holiday; });
    Value part = ToValue(rooms, Format::Binary);
    TakeRunBack(holiday, {});
    return part;
}

void TasksMirrorController::TakeRunBack(Holidays holiday, const Value& part) {
    // The present entries go first, so that taking a run back replaces them and doesn't leave two
    // entries for one holiday, of which GetRoomHolidayData would find just the first.
    std::erase_if(Data().RoomHolidayDatas, [&](const RoomTasksHolidayData& room) { return room.Holiday == holiday; });
    if (!part.IsNull())
        std::ranges::move(FromValue<std::vector<RoomTasksHolidayData>>(part),
                          std::back_inserter(Data().RoomHolidayDatas));
    // A pending choice belongs to the run that was just replaced, and would otherwise be opened at
    // the next start in holiday play.
    Data().TaskToShowHoliday = nullptr;
    Data().SetHasChanges(true);
}

void TasksMirrorController::AtRoomChanged(int roomId) {
    LoadRoom(roomId);
    PingLastTaskListeners();
}

void TasksMirrorController::AfterRoomChange() {
    // AtRoomChanged has already loaded the new room's orders; this second step puts them on the
    // objects and counts their progress.
    SetActiveInProgress(false);
    UpdateTasksProgress();
}

void TasksMirrorController::AtDataLoaded() {
    if (PlayTypeMaster::IsHolidaysType()) return LoadHoliday();
    // True for a record without any rooms, so recovery can't overwrite the progress of a record
    // that has some.
    if (AddFirstRoom()) {
        Data().inited = true;
        RecoverFromDecoration();
    }
    // After a recovery this load is needed even for a room that was loaded there: its active list
    // was made before the deliveries were marked.
    LoadRoom(Data().ActiveRoom);
    // The count is that of room 0, whichever room is active.
    m_InterstitialController->SetCompleteTask(AmountCompliteTasksRoom(0));
}

// When only the orders' record was lost, the decoration still shows where the player is and what they have delivered.
void TasksMirrorController::RecoverFromDecoration() {
    const auto decoration = DataManager::TryGetData<RoomObjects::BigData>(RoomObjects::kRecordName);
    if (!decoration) return;
    for (const RoomObjects::BigData::RoomData& room : decoration->AllRooms) {
        if (!RoomMaster::HaveRoom(room.Room, Bundles::kStory)) continue;
        // Loading adds the room's entry if it is missing and also moves ActiveRoom, which is why
        // the player's room is set again after the loop.
        LoadRoom(room.Room);
        for (const auto& object : room.AllObjects) {
            const auto task = FindByRoomObject(RoomBox().AllTaskBoxes(), object->RoomObjectName);
            if (task && object->IsCompleted()) task->Data()->IsCompleted = true;
        }
    }
    // If the decoration lists rooms 0, 1 and 2 with room 1 active, the loop ends on room 2 and
    // this line returns to 1. An active id without an entry falls back to 0, which AddFirstRoom
    // has already added.
    Data().ActiveRoom = Data().GetRoomData(decoration->ActiveRoomID) ? decoration->ActiveRoomID : 0;
}

void TasksMirrorController::LoadRoom(int roomId) {
    const auto sheet = TasksUtils::GetTasksRoomConfig(roomId);
    // The sheet is required before ActiveRoom changes, so a missing one doesn't leave the record
    // pointing at a room that can't be loaded.
    const TasksRoomConfig& config = Require(sheet, "the room's order sheet");
    Data().ActiveRoom = roomId;
    if (!Data().GetActiveRoomData()) Data().RoomDatas.push_back(RoomTasksBox::CreateDataByConfig(config));
    // The entry is looked up again here, because the push_back above may have moved the rooms in
    // memory.
    SetRoomBox(std::make_unique<RoomTasksBox>(*Data().GetActiveRoomData(), config));
}

void TasksMirrorController::LoadHoliday() {
    const auto sheet = TasksUtils::GetTasksHoliday(PlayTypeMaster::CurrentHoliday());
    const TasksHolidayConfig& config = Require(sheet, "the holiday's order sheet");
    // A new entry is made from the sheet once per run; later loads find it and keep its
    // deliveries. ActiveRoom stays untouched, so story play resumes in its own room.
    if (!Data().GetActiveRoomHolidayData()) {
        Data().RoomHolidayDatas.push_back(RoomTasksHolidayBox::CreateDataByConfig(config));
        Data().inited = true;
    }
    SetRoomBox(std::make_unique<RoomTasksHolidayBox>(*Data().GetActiveRoomHolidayData(), config));
}

void TasksMirrorController::SetRoomObjectStates() {
    for (const auto& task : RoomBox().AllTaskBoxes()) {
        SetStatus(*task,
                  task->Data()->IsCompleted ? RoomObjectTaskStatus::TaskCompleted : RoomObjectTaskStatus::TaskBlocked);
    }
    // Active orders were marked as blocked in the loop, and this second pass corrects them. With
    // the first of four orders delivered and the second active, the result is completed, in
    // progress, blocked, blocked.
    SetActiveInProgress(false);
}

void TasksMirrorController::SetActiveInProgress(bool hideBords) {
    for (const auto& task : ActiveTasks()) SetStatus(*task, RoomObjectTaskStatus::TaskInProgress, hideBords);
}

void TasksMirrorController::OpenTaskToShow() {
    // The exchange empties the slot as it reads it, so a choice is opened once. The slot of the
    // other play type is left for its own scene.
    const std::shared_ptr<TaskData> chosen = PlayTypeMaster::IsHolidaysType()
                                                 ? std::exchange(Data().TaskToShowHoliday, nullptr)
                                                 : std::exchange(Data().TaskToShow, nullptr);
    if (!chosen) return;
    if (const auto task = FindActiveTask(chosen->Key)) return AtTaskBecomsCompleteInWindow(task);
    Log::Warning("Order {} of room {} was chosen, but is not active", chosen->Key.id, chosen->Key.room);
}

// The player may have quit between a room's last delivery and the opening of the next room.
void TasksMirrorController::OpenNextRoom() {
    for (const RoomTasksData& room : Data().RoomDatas) {
        // A room without orders would pass the comparison as 0 of 0, so it is ruled out first.
        const bool isFinished = !room.Tasks.empty() && CountCompleted(room) == std::ssize(room.Tasks);
        if (isFinished && !m_SelectRoomController->CompliteGame(room.RoomID + 1) &&
            !m_SelectRoomController->CompliteRoom(room.RoomID)) {
            m_SelectRoomController->OpenRoomAfter(room.RoomID);
        }
    }
}

void TasksMirrorController::PingLastTaskListeners() const {
    for (const auto& listener : lastTaskListenersRoot->GetComponentsInChildren<ILastTaskListener>()) {
        // The flag is also passed on when it is false, for example on entering an unfinished room,
        // so a listener has to handle both states.
        listener->LastTaskComplted(RoomBox().RoomID(), LastTaskInRoomCompleted());
    }
}

void TasksMirrorController::AtRoomObjectBordClick(const Ref<RoomObject>& roomObject) {
    // The search covers the active orders alone; a click over a blocked or delivered order's
    // object ends in the warning.
    const auto task = FindByRoomObject(ActiveTasks(), roomObject->RoomObjectName());
    if (!task) return Log::Warning("{} has no active order", roomObject->RoomObjectName());
    if (!IsFastTasks()) return AtShowTasksRequest(task);
    CompleteTaskCallback(task);
    if (LastTaskInRoomCompleted()) PingLastTaskListeners();
}

// The caller must pass a pointer of its own and not an element of ActiveTasks(), since the refresh
// below replaces that list while the order is still in use.
void TasksMirrorController::CompleteTaskCallback(const std::shared_ptr<TaskBox>& task) {
    const bool isHoliday = PlayTypeMaster::IsHolidaysType();
    if (isHoliday) m_InterstitialController->AddTap();

    // The order of these steps matters: the exchange marks the order as delivered, the refresh can
    // then bring in its successors, and UpdateTasksProgress counts the board without the items
    // that were handed over.
    ExchangeItems(*task);
    RefreshActiveTasks();
    SetStatus(*task, RoomObjectTaskStatus::TaskCompleted);
    if (isHoliday) SetActiveInProgress(true);
    UpdateTasksProgress();

    m_SoundController->PlaySound("Task_complete");
    IsFastTasks() ? SkipCelebration(task) : Celebrate(task);
    const Ref<RoomObject> object = Decoration()->GetRoomObject(task->Config().RoomObject);
    if (object) object->Highlight(RoomObjectHighlight::AtSelect);

    // The room's bonus is for story play. It is added in the same call as the exchange and not
    // after the animation, so quitting during the celebration doesn't lose it.
    if (!isHoliday && LastTaskInRoomCompleted()) {
        EnergyCurrencyController::Instance()->AddValue(RoomBonus::Energy());
        HardCurrencyController::Instance()->AddValue(RoomBonus::Crystals());
    }
    // The look is read after SkipCelebration may have set State1, so that is what gets reported
    // for a fast delivery. Without an object, Default is reported.
    const RoomObjectSkin skin = object ? object->Skin() : RoomObjectSkin::Default;
    AnalyticEvents::SendEventTaskComplete(task->Key().room, task->Key().id, static_cast<int>(skin),
                                          std::string(EnumName(skin)), isHoliday ? "Holiday" : "story");
}

void TasksMirrorController::ExchangeItems(const TaskBox& task) {
    for (const Objective& objective : task.Objectives) {
        GameItemsMirrorController::Instance()->TryRemoveGameItems(objective.ItemKey(), objective.Required());
    }
    task.Data()->IsCompleted = true;
    for (const auto& reward : task.Config().Rewards) {
        // Rewards are queued in the pocket under the play type in which the order was delivered.
        PocketMirrorController::Instance()->AddItemToQueue(reward, PlayTypeMaster::CurrentPlayType());
    }
}

void TasksMirrorController::Celebrate(const std::shared_ptr<TaskBox>& task) {
    // Raised before the window shows, so that HoldsWindows has no gap between the chooser and the
    // celebration.
    m_IsDialogDue = true;
    completeWindow->SetTask(task).Show();
    if (PlayTypeMaster::IsHolidaysType()) {
        // This subscription lasts for one delivery. AtDialogCompleted removes it, so later dialogs
        // don't raise the holiday event again.
        DialogController::Instance()->OnDialogComplete.Subscribe(this, &TasksMirrorController::AtDialogCompleted);
    }
}

// A room's last order keeps its window, since the end of the room follows from that.
void TasksMirrorController::SkipCelebration(const std::shared_ptr<TaskBox>& task) {
    if (const Ref<RoomObject> object = Decoration()->GetRoomObject(task->Config().RoomObject)) {
        object->SetSkin(RoomObjectSkin::State1, true);
    }
    ShowActiveBords();
    if (LastTaskInRoomCompleted()) completeWindow->SetTask(task).Show();
    if (!PlayTypeMaster::IsHolidaysType()) return;
    if (LastTaskInRoomCompleted()) SendEndRoomHoliday();
    // No dialog is awaited on this path, so the event is raised directly and not through
    // AtDialogCompleted.
    OnCompliteHolidayTask(AmountCompliteTasks());
}

void TasksMirrorController::AtRewardAnimationComplete() {
    Log::Info("TaskMirrorController.Tween.OnComplite");
    m_IsDialogDue = false;
    // The key is copied before any handler runs. The dialog at the end therefore belongs to the
    // delivered order, even if a handler changes the room or the window's order.
    const TaskKey key = Require(completeWindow->CurrentTask(), "the delivered order").Key();
    // The notifications must hear of the order before its dialog ends, as they act on both events
    // in turn.
    OnTaskCompleted(key);
    if (LastTaskInRoomCompleted()) {
        if (PlayTypeMaster::IsHolidaysType()) SendEndRoomHoliday();
        OnLastTaskComplete();
        PingLastTaskListeners();
    }
    DialogController::Instance()->ShowDialog(key.room, DialogsRoomConfig::GetTaskDialogName(key.id));
}

// The window shows until its dialog has started, so a celebration that never ends holds nothing for good.
bool TasksMirrorController::HoldsWindows() const {
    const Ref<RoomObjectsController> chooser = RoomObjectsController::Instance();
    // A raised flag with a closed window doesn't hold anything. The chooser is tested for null, so
    // the question can be asked while no decoration controller exists.
    return (m_IsDialogDue && completeWindow->GetNode().IsActiveSelf()) || (chooser && chooser->BlocksClick());
}

void TasksMirrorController::AtDialogCompleted() {
    // Unsubscribing comes before the event: if a handler starts another delivery, the subscription
    // which that one adds must survive.
    DialogController::Instance()->OnDialogComplete.Unsubscribe(this, &TasksMirrorController::AtDialogCompleted);
    OnCompliteHolidayTask(AmountCompliteTasks());
}

} // namespace qb
