/*
 * Keeps the room's orders and the daily orders in step with the items on the board. Loading the
 * data chooses the room's box; Init then subscribes to the field and recounts everything once,
 * after which a created, unlocked or removed item recounts only the objectives that ask for its
 * key. Items wanted by the room's orders are marked green and those wanted by daily orders orange.
 * Delivering or swapping a daily order changes the daily set first, then rebuilds the boxes from
 * it, recounts and forces a save.
 */
#include "meta/orders/tasks_controller.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "meta/clients/client_task_controller.hpp"
#include "meta/orders/daily_sets.hpp"
#include "meta/orders/field_service.hpp"
#include "meta/orders/tasks_window.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "shop/lots/shop_utils.hpp"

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

// A room without saved data counts as not completed, while a known room that lacks the order
// throws.
bool TasksController::IsTaskCompleted(TaskKey key) const {
    const RoomTasksData* room = Data().GetRoomData(key.room);
    if (!room) return false;
    const auto found = std::ranges::find(room->Tasks, key, &TaskData::Key);
    if (found == room->Tasks.end()) throw Error("room {} has no order {}", key.room, key.id);
    return (*found)->IsCompleted;
}

// The second number is a position in the room's list, not an order id as in IsTaskCompleted. A
// room or position that does not exist throws.
bool TasksController::NeedToskipTutor(int numberRoom, int numberTask) const {
    return Data().RoomDatas.at(numberRoom).Tasks.at(numberTask)->IsCompleted;
}

void TasksController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    // The first controller with the role is taken; with none, the member stays as it was.
    if (const auto sets = WithRole<IDailySets>(controllers); !sets.empty()) m_DailySets = sets.front();
    if (const auto swaps = WithRole<IDailySwaps>(controllers); !swaps.empty()) m_DailySwaps = swaps.front();
}

void TasksController::Init() {
    // In the events mode nothing is subscribed, so none of the handlers below is attached here.
    if (PlayTypeMaster::IsEventsType()) return;
    tasksButton->OnClick.Subscribe(this, &TasksController::ShowWindow);
    window->Init();
    window->OnTaskShowClick.Subscribe(this, &TasksController::AtTaskShow);

    const Ref<GameItemController> field = GIMaster::Field();
    field->OnItemCreated.Subscribe(this, &TasksController::AtItemCreated);
    field->OnItemRemoved.Subscribe(this, &TasksController::AtItemRemoved);
    // These items were on the field before the subscription above, so AtItemCreated has not seen
    // them and they are watched here.
    for (const Ref<GameItem>& item : field->AllItems()) Watch(item);
    // The daily boxes must exist before the passes below, which count their objectives and mark
    // their items.
    if (PlayTypeMaster::IsStoryType()) InitDailies();
    ValidateAllTasksProgress();
    ValidateMarksForAllItems();
    ValidateAllItemsDaily();
    UnlockTaskItems();
}

void TasksController::SetGameType(PlayType playType) { tasksButton->SetActive(playType != PlayType::events); }

void TasksController::AtDataLoaded() {
    // The first room is added before the choice, because SelectRoom reads the saved rooms.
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

// Reaching the number is enough: with the constant at 5, five delivered orders pass and four do
// not. Room 0 is counted whichever room is active.
bool TasksController::HasPassed(std::string_view constant, int defaultCount) const {
    return AmountCompliteTasksInRoom(0) >= BalanceMaster::GetConstantsConfig()->GetInt(constant, defaultCount);
}

// Recounts every objective from the field. Unlike ValidateTasksProgress it raises no
// OnTaskBecomesReady, so orders found ready at the start are not announced one by one.
void TasksController::ValidateAllTasksProgress() {
    for (const auto& task : ActiveTasks()) {
        for (Objective& objective : task->Objectives) objective.Progress = CountOnField(objective.ItemKey());
    }
    // value_or copies the list, but its elements are shared pointers, so the progress is written
    // to the real boxes. Without dailies the loop runs over an empty list.
    for (const auto& box : m_DailyBoxes.value_or(DailyTaskBoxes{})) {
        for (Objective& objective : box->Objectives) objective.Progress = CountOnField(objective.ItemKey());
    }
    ValidateCompleteNotify();
}

void TasksController::ValidateTasksProgress(const GIKey& key) {
    for (const auto& task : ActiveTasks()) {
        // Readiness is read before the recount, so the event marks only the change. For an order
        // of three items, going from 2 to 3 raises it and going from 3 to 4 does not.
        const bool wasReady = task->ReadyToComplete();
        for (Objective& objective : task->Objectives) {
            if (objective.ItemKey() == key) objective.Progress = CountOnField(key);
        }
        if (!wasReady && task->ReadyToComplete()) OnTaskBecomesReady(task->Key());
    }
    for (const auto& box : m_DailyBoxes.value_or(DailyTaskBoxes{})) {
        for (Objective& objective : box->Objectives) {
            if (objective.ItemKey() == key) objective.Progress = CountOnField(key);
        }
    }
    ValidateCompleteNotify();
}

void TasksController::ValidateMarksForAllItems() const {
    // The mark is set either way, so this pass also removes green marks that no longer apply.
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
    // A new item is treated like one just unlocked: its key is recounted, and it is marked if an
    // order wants it.
    AtLockedItemActionUnlock(item);
}

void TasksController::AtLockedItemActionUnlock(const Ref<GameItem>& item) {
    // Counts are taken afresh from the field instead of being raised by one, so running this twice
    // for one item does no harm. The lines below only add marks.
    ValidateTasksProgress(item->Key());
    if (IsItemUsedInStoryTasks(item)) item->SetTasksMark(true, TypeTask::Green);
    if (IsItemUsedInDailyTasks(item)) item->SetTasksMark(true, TypeTask::Orange);
}

void TasksController::AtItemRemoved(const Ref<GameItem>& item) { ValidateTasksProgress(item->Key()); }

void TasksController::ShowWindow() {
    SetAciveHightlight(false);
    window->SetTasks(ActiveTasks());
    if (PlayTypeMaster::IsStoryType()) window->SetDailyTasks(m_DailyBoxes).ShuffleTasks();
    window->Show();
}

void TasksController::AtTaskShow(const std::shared_ptr<TaskBox>& task) {
    // The cast gives null for an ordinary order, and this decides which of the two fields receives
    // it. The choice is stored before the meta scene is loaded.
    if (const auto holidayTask = std::dynamic_pointer_cast<HolidayTasksBox>(task)) {
        Data().TaskToShowHoliday = holidayTask->HolidayData();
    } else {
        Data().TaskToShow = task->Data();
    }
    m_SceneController->LoadScene(Scenes::Meta);
}

// The daily orders.

void TasksController::InitDailies() {
    m_DailyBoxes = GetListObjective(m_DailySets->DailyInfos());
    window->OnDailyComplite.Subscribe(this, &TasksController::AtDailyComplite);
    m_DailySets->OnPeriodEnd().Subscribe(this, &TasksController::UpdateView);
    AdsController::OnRewardedAdAvailableChange.Subscribe(this, &TasksController::RewardedAdAvailableChanged);
}

std::optional<DailyTaskBoxes> TasksController::GetListObjective(const DailyInfoList& dailyInfos) {
    // No value means that dailies may not be shown at all, which differs from an empty list, where
    // they may but there are none.
    if (!IsDailyCanBeShow()) return std::nullopt;
    DailyTaskBoxes boxes;
    // Makes at most one box per difficulty, in this order. Two easy dailies and one hard one give
    // two boxes, the easy one first.
    for (const DailyTaskDifficulty difficulty : {DailyTaskDifficulty::None, DailyTaskDifficulty::easy,
                                                 DailyTaskDifficulty::medium, DailyTaskDifficulty::hard}) {
        DailyInfoList dailies;
        std::ranges::copy_if(dailyInfos, std::back_inserter(dailies),
                             [difficulty](const auto& daily) { return daily->DayilyDifficulty() == difficulty; });
        if (dailies.empty()) continue;
        boxes.push_back(std::make_shared<DailyTaskBox>(dailies, difficulty, m_DailySets->PeriodTimer(), this));
    }
    return boxes;
}

void TasksController::RebuildDailies() { m_DailyBoxes = GetListObjective(m_DailySets->DailyInfos()); }

bool TasksController::HasReadyDaily() const {
    return m_DailyBoxes && std::ranges::any_of(*m_DailyBoxes, &DailyTaskBox::ReadyToComplete);
}

bool TasksController::IsAvailableRefreshDaily(DailyTaskDifficulty difficulty) const {
    return m_DailySwaps->IsAvailableRefresh(difficulty);
}

bool TasksController::IsItemUsedInDailyTasks(const Ref<GameItem>& item) const {
    // A locked item gets no orange mark from here. Once its lock is removed,
    // AtLockedItemActionUnlock asks again.
    if (!m_DailyBoxes || item->IsLocked()) return false;
    return std::ranges::any_of(*m_DailyBoxes, [&](const auto& box) {
        return std::ranges::count(box->Objectives, item->Key(), &Objective::ItemKey) > 0;
    });
}

// Only adds marks. After a change of the set, RemoveAllDailyMarks must run first, or items of the
// old set would stay orange.
void TasksController::ValidateAllItemsDaily() const {
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) {
        if (IsItemUsedInDailyTasks(item)) item->SetTasksMark(true, TypeTask::Orange);
    }
}

void TasksController::RemoveAllDailyMarks() {
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) item->SetTasksMark(false, TypeTask::Orange);
}

// The items leave the board, the chest goes to the pocket, and all of it is saved at once: a kill before the next
// save would otherwise find the items gone and the order open again without its chest.
void TasksController::AtDailyComplite(const Ref<TasksWindowItem>& row) {
    // This pointer keeps the box alive to the end of the method, although RebuildDailies replaces
    // the list that held it.
    const std::shared_ptr<DailyTaskBox> box = row->DailyBox();
    if (!box || !box->ReadyToComplete()) return;
    // Each removal recounts the box's objectives, so the walk is over a copy.
    const std::vector<Objective> objectives = box->Objectives;
    // The whole set is reported as done before the first item leaves the board, and RebuildDailies
    // below reads the set after that change.
    for (const Objective& objective : objectives) {
        m_DailySets->CompliteDaily(objective.ItemKey().ToString(), box->Difficulty());
    }
    for (const Objective& objective : objectives) {
        for (int i = 0; i < objective.Required(); ++i) {
            // The field is asked again for each item, because the removal before it has changed
            // the list. An objective of two items makes two queries and removes the first match
            // each time.
            const GameItemList fitting = FieldService::GetItemsOnField(objective.ItemKey());
            if (fitting.empty()) {
                Log::Error("the board has no {} left for a daily order", objective.ItemKey());
                // Ends only this objective's removals; the next objective is still handled.
                break;
            }
            GIMaster::Field()->RemoveItem(fitting.front());
        }
    }
    for (const auto& reward : box->Rewards()) Pocket::AddItemToQueue(reward, PlayType::story);
    for (const Ref<Node>& icon : row->RewardIcons()) ShopUtils::CreateFlyTween(icon, Pocket::AnchorPosition(), false);
    AnalyticEvents::SendEventDailyComplite(std::string(EnumName(box->Difficulty())));
    RebuildDailies();
    ValidateAllTasksProgress();
    MiniGameMaster::ForceSave();
}

void TasksController::RefreshDaily(DailyTaskDifficulty difficulty) {
    // Nothing changes until the callback reports a watched video; otherwise the old set and its
    // marks stay.
    AdsController::ShowRewardedVideo({this, [this, difficulty](bool watched) {
                                          if (watched) AtRefreshWatched(difficulty);
                                      }});
}

// The new set and its count are saved at once, like a delivery.
void TasksController::AtRefreshWatched(DailyTaskDifficulty difficulty) {
    // The order matters: the boxes are built from the new set, and marking reads the boxes.
    // Clearing comes before marking, because marking only adds.
    m_DailySwaps->RefreshDailyBox(difficulty);
    RebuildDailies();
    RemoveAllDailyMarks();
    ValidateAllItemsDaily();
    // Client orders mark items orange too.
    if (const auto clients = ClientTaskController::Instance()) clients->ValidateAllItems();
    // The new boxes are counted before the window receives them.
    ValidateAllTasksProgress();
    window->SetDailyTasks(m_DailyBoxes).ShuffleTasks();
    AnalyticEvents::SendEventViewAdsReplaceDaily(std::string(EnumName(difficulty)));
    MiniGameMaster::ForceSave();
}

void TasksController::RewardedAdAvailableChanged() const { window->UpdateDailies(); }

void TasksController::UpdateView() {
    RebuildDailies();
    SetAciveHightlight(true);
    window->UpdateDailies();
    // Only an open window is given the new boxes at once; a closed one gets them in ShowWindow.
    if (window->GetNode().IsActiveSelf()) window->SetDailyTasks(m_DailyBoxes).ShuffleTasks();
}

} // namespace qb
