#include "meta/orders/tasks_controller.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "meta/orders/field_service.hpp"
#include "meta/orders/tasks_window.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/ads/interstitial_controller.hpp"

namespace qb {
namespace {

int CountOnField(const GIKey& key) { return static_cast<int>(FieldService::GetItemsOnField(key).size()); }

// Only the room scene adds entries to the record: until it has, the board plays on fresh ones.
template <class Box>
std::unique_ptr<Box> MakeRoomBox(const auto* saved, const auto& sheet) {
    const auto& config = Require(sheet, "the order sheet");
    return std::make_unique<Box>(saved ? *saved : Box::CreateDataByConfig(config), config);
}

} // namespace

REGISTER(TasksController, Stage{PhaseC2, 451}, SceneBeanController{});

bool TasksController::IsTaskCompleted(TaskKey key) const {
    const RoomTasksData* room = Data().GetRoomData(key.room);
    if (!room) return false;
    const auto found = std::ranges::find(room->Tasks, key, &TaskData::Key);
    if (found == room->Tasks.end()) throw Error("room {} has no order {}", key.room, key.id);
    return (*found)->IsCompleted;
}

bool TasksController::NeedToskipTutor(int numberRoom, int numberTask) const {
    return Data().RoomDatas.at(numberRoom).Tasks.at(numberTask)->IsCompleted;
}

void TasksController::Init() {
    if (PlayTypeMaster::IsEventsType()) return;
    tasksButton->OnClick.Subscribe(this, &TasksController::ShowWindow);
    window->Init();
    window->OnTaskShowClick.Subscribe(this, &TasksController::AtTaskShow);

    const Ref<GameItemController> field = GIMaster::Field();
    field->OnItemCreated.Subscribe(this, &TasksController::AtItemCreated);
    field->OnItemRemoved.Subscribe(this, &TasksController::AtItemRemoved);
    for (const Ref<GameItem>& item : field->AllItems()) Watch(item);
    ValidateAllTasksProgress();
    ValidateMarksForAllItems();
    UnlockTaskItems();
}

void TasksController::SetGameType(PlayType playType) { tasksButton->SetActive(playType != PlayType::events); }

void TasksController::AtDataLoaded() {
    AddFirstRoom();
    SetRoomBox(SelectRoom());
    m_InterstitialController->SetCompleteTask(AmountCompliteTasksInRoom(0));
}

std::unique_ptr<RoomTasksBox> TasksController::SelectRoom() const {
    if (PlayTypeMaster::IsHolidaysType()) {
        return MakeRoomBox<RoomTasksHolidayBox>(
            Data().GetActiveRoomHolidayData(), RoomMaster::GetRoomTasksHolidayConfig(PlayTypeMaster::CurrentHoliday()));
    }
    return MakeRoomBox<RoomTasksBox>(Data().GetActiveRoomData(), RoomMaster::GetRoomTasksConfig(Data().ActiveRoom));
}

bool TasksController::HasPassed(std::string_view constant, int defaultCount) const {
    return AmountCompliteTasksInRoom(0) >= BalanceMaster::GetConstantsConfig()->GetInt(constant, defaultCount);
}

void TasksController::ValidateAllTasksProgress() {
    for (const auto& task : ActiveTasks()) {
        for (Objective& objective : task->Objectives) objective.Progress = CountOnField(objective.ItemKey());
    }
    ValidateCompleteNotify();
}

void TasksController::ValidateTasksProgress(const GIKey& key) {
    for (const auto& task : ActiveTasks()) {
        const bool wasReady = task->ReadyToComplete();
        for (Objective& objective : task->Objectives) {
            if (objective.ItemKey() == key) objective.Progress = CountOnField(key);
        }
        if (!wasReady && task->ReadyToComplete()) OnTaskBecomesReady(task->Key());
    }
    ValidateCompleteNotify();
}

void TasksController::ValidateMarksForAllItems() const {
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems())
        item->SetTasksMark(IsItemUsedInStoryTasks(item), TypeTask::Green);
}

bool TasksController::IsItemUsedInStoryTasks(const Ref<GameItem>& item) const {
    return FieldService::IsItemFitForCompleteTask(item) && std::ranges::count(ActiveTasksRewqardKey(), item->Key()) > 0;
}

// However a lock or a bubble is opened, its module leaves the item.
void TasksController::Watch(const Ref<GameItem>& item) {
    item->OnModuleRemoved.Subscribe(this, [this, item] { AtLockedItemActionUnlock(item); });
}

void TasksController::AtItemCreated(const Ref<GameItem>& item) {
    Watch(item);
    AtLockedItemActionUnlock(item);
}

void TasksController::AtLockedItemActionUnlock(const Ref<GameItem>& item) {
    ValidateTasksProgress(item->Key());
    if (IsItemUsedInStoryTasks(item)) item->SetTasksMark(true, TypeTask::Green);
}

void TasksController::AtItemRemoved(const Ref<GameItem>& item) { ValidateTasksProgress(item->Key()); }

void TasksController::ShowWindow() {
    SetAciveHightlight(false);
    window->SetTasks(ActiveTasks()).Show();
}

void TasksController::AtTaskShow(const std::shared_ptr<TaskBox>& task) {
    if (const auto holidayTask = std::dynamic_pointer_cast<HolidayTasksBox>(task)) {
        Data().TaskToShowHoliday = holidayTask->HolidayData();
    } else {
        Data().TaskToShow = task->Data();
    }
    m_SceneController->LoadScene(Scenes::Meta);
}

} // namespace qb
