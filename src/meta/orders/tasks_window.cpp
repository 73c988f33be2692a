/*
 * Fills, orders and animates the strip of order cards, or shows a finished-room panel when there
 * are none. SetTasks and SetDailyTasks draw cards from pools, which Init must have built, and
 * ComposeRows joins both kinds into m_ItemsList. That one list is what sorting, focusing, layout
 * and the show and hide tweens read. ShuffleTasks and FocusTask reorder it, and ArrangeRows
 * carries the order over to the nodes. A card's deliver button comes back here as an event, which
 * is passed on to the window's listeners along with closing the window.
 */
#include "meta/orders/tasks_window.hpp"

#include "board/field/play_type_master.hpp"
#include "content/localization/localization.hpp"
#include "engine/core/unicode.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_group.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "meta/decoration/room_objects_data.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "meta/rooms/select_room_data.hpp"

namespace qb {
namespace {

struct StoryPlace {
    int selectedRoom = 0;
    int roomsCount = 0;
};

// The record can have either of two shapes, so each is tried by a cast. Without a record the
// result is empty and nothing is logged; a record of neither shape logs an error as well.
std::optional<StoryPlace> ReadStoryPlace() {
    const auto record = DataManager::TryGetData(SelectRoom::kRecordName);
    if (const auto data = std::dynamic_pointer_cast<SelectRoom::GeneralData_1_10_0>(record)) {
        return StoryPlace{data->SelectedRoomID, static_cast<int>(data->Rooms.At(PlayType::story).size())};
    }
    if (const auto data = std::dynamic_pointer_cast<SelectRoom::GeneralData>(record)) {
        return StoryPlace{data->SelectedRoomID, static_cast<int>(data->Rooms.size())};
    }
    if (record) Log::Error("Классные мосты и код интересный");
    return std::nullopt;
}

// The room scene switches to the room that this record names, and builds its entry.
void ChooseFurthestRoom() {
    // Without this record nothing is saved, yet OpenNextRoom still goes on to load the scene.
    const auto objects = DataManager::TryGetData<RoomObjects::BigData>(RoomObjects::kRecordName);
    if (!objects) return Log::Error("Обратитесь к программисту");
    objects->ActiveRoomID = SelectRoomController::LastActiveRoomID();
    MiniGameMaster::ForceSave();
    // On the board it is a mere copy, which the full save knows nothing of.
    DataManager::ForceSaveWithWholeSave(*objects, RoomObjects::kRecordName);
}

} // namespace

REGISTER(TasksWindow, SceneBeanController{});

void TasksWindow::Init() {
    m_Pool = SmartPool<TasksWindowItem>(itemPrefab, scroll->content).ActivateDefaultTransformValidation();
    m_PoolDayily = SmartPool<DailyTaskItem>(itemPrefabDaily, scroll->content).ActivateDefaultTransformValidation();
    // All cards, story and daily, share these cell pools through one pointer, so a cell that one
    // card gives back can serve another.
    m_CellPools =
        std::make_shared<TasksWindowItem::Pools>(SmartPool<TasksWindowObjective>(objectivePrefab, GetNode()),
                                                 SmartPool<TasksWindowRewardItem>(rewardPrefab, GetNode()),
                                                 SmartPool<DailyTasksWindowRewardItem>(rewardDailyPrefab, GetNode()));
    scroll->OnValueChanged.Subscribe(this, &TasksWindow::AtScrollMove);
    closeButton->OnClick.Subscribe(this, &TasksWindow::Close);
    m_TasksCompleteButton->OnClick.Subscribe(this, &TasksWindow::OpenNextRoom);
}

TasksWindow& TasksWindow::SetTasks(const TaskBoxes& taskBoxes) {
    // The old cards go back before new ones are taken, so the same cards can be used again.
    m_Pool.ReturnAllItems();
    m_StoryItems = m_Pool.PopMany(static_cast<int>(taskBoxes.size()), [this](const Ref<TasksWindowItem>& item) {
        item->Init(m_CellPools);
        item->OnCompleteClick.Subscribe(this, &TasksWindow::AtItemCompleteClick);
    });
    for (std::size_t i = 0; i < taskBoxes.size(); ++i) {
        m_StoryItems[i]->SetBox(taskBoxes[i]);
        // A reused card may still wear the frame that FocusTask gave it.
        m_StoryItems[i]->SetFocused(false);
    }
    ComposeRows();
    return ShuffleTasks();
}

TasksWindow& TasksWindow::SetDailyTasks(const std::optional<DailyTaskBoxes>& dailyBoxes) {
    // An empty list is not the same as no list: it passes this check and clears the daily cards.
    if (!dailyBoxes) return *this;
    m_PoolDayily.ReturnAllItems();
    m_DailyItems = m_PoolDayily.PopMany(static_cast<int>(dailyBoxes->size()), [this](const Ref<DailyTaskItem>& item) {
        item->TaskItem()->Init(m_CellPools);
        item->TaskItem()->OnCompleteClick.Subscribe(this, &TasksWindow::AtDailyItemCompleteClick);
    });
    for (std::size_t i = 0; i < dailyBoxes->size(); ++i) {
        m_DailyItems[i]->InitDailyBox((*dailyBoxes)[i]);
        m_DailyItems[i]->TaskItem()->SetFocused(false);
    }
    // This puts the daily cards last and undoes any sorting, and nothing here sorts again, which
    // is why ShuffleTasks has to follow.
    ComposeRows();
    return *this;
}

void TasksWindow::UpdateDailies() const {
    for (const Ref<DailyTaskItem>& item : m_DailyItems) item->UpdateCondition();
}

// Starts again from the two source lists, so an order set earlier by ShuffleTasks or FocusTask is
// lost.
void TasksWindow::ComposeRows() {
    m_ItemsList = m_StoryItems;
    for (const Ref<DailyTaskItem>& item : m_DailyItems) m_ItemsList.push_back(item->TaskItem());
}

TasksWindow& TasksWindow::FocusTask(const TaskBox& taskBox) {
    const auto isFocus = [&](const Ref<TasksWindowItem>& item) { return item->Value()->Key() == taskBox.Key(); };
    for (const Ref<TasksWindowItem>& item : m_ItemsList) item->SetFocused(isFocus(item));
    // The other cards keep their order: with C in focus, A B C becomes C A B.
    std::ranges::stable_partition(m_ItemsList, isFocus);
    ArrangeRows();
    return *this;
}

void TasksWindow::AtBecomeShow() {
    m_TasksCompleteWindow->SetActive(m_ItemsList.empty());
    scroll->SetActive(!m_ItemsList.empty());
    m_ItemsList.empty() ? FillRoomDonePanel() : CentreFirstRow();
}

Tween TasksWindow::CreateShowTween() {
    // Lifts the lock that CreateHideTween sets; without this a window shown a second time would
    // ignore taps.
    GetComponent<CanvasGroup>()->interactable = true;
    return showTweener->DoShowTween(PopItems());
}

// A second tap on a card that is leaving must not deliver its order again.
Tween TasksWindow::CreateHideTween() {
    GetComponent<CanvasGroup>()->interactable = false;
    return showTweener->DoHideTween(PopItems());
}

// The finished-room panel is added even when there are cards; AtBecomeShow decides which of the
// two is active.
UnboundWindowTweener::Items TasksWindow::PopItems() const {
    UnboundWindowTweener::Items items;
    for (const Ref<TasksWindowItem>& item : m_ItemsList) items.push_back(item->PopItem());
    items.push_back(m_TasksCompleteWindow);
    return items;
}

namespace {

// Smaller keys stand further left. A daily card whose difficulty has the value 2 gets -996, or
// -946 once ready, so it falls behind the unready daily cards but stays ahead of the story's -1
// and 0.
int SortKey(const TasksWindowItem& item) {
    const bool isReady = item.ReadyToComplete();
    const auto& daily = item.DailyBox();
    if (!daily) return isReady ? -1 : 0;
    const int difficulty =
        daily->Difficulty() == DailyTaskDifficulty::None ? -1000 : -994 - static_cast<int>(daily->Difficulty());
    return difficulty + (isReady ? 50 : 0);
}

} // namespace

TasksWindow& TasksWindow::ShuffleTasks() {
    // Nothing here is random: the sort is stable, so cards with equal keys keep the order in which
    // they were given.
    std::ranges::stable_sort(m_ItemsList, std::less{}, [](const auto& item) { return SortKey(*item); });
    ArrangeRows();
    return *this;
}

// Sending each card to the end in turn leaves the nodes in list order, and the same place, counted
// from 0, becomes its pop priority.
void TasksWindow::ArrangeRows() const {
    for (int place = 0; const Ref<TasksWindowItem>& item : m_ItemsList) {
        item->GetNode().SetAsLastSibling();
        item->PopItem()->priority = place++;
    }
    clickBlocker->SetAsFirstSibling();
}

// The first story card stands where the first card would, and the daily cards before it.
void TasksWindow::CentreFirstRow() const {
    // The list must not be empty, which AtBecomeShow checks. In a window 1000 wide with a first
    // card of 300, the left padding is 500 - 150 = 350, so the card spans 350 to 650, around the
    // middle.
    const int half = RoundToInt(GetNode().Size().x / 2);
    const int halfRow = RoundToInt(m_ItemsList.front()->GetNode().Size().x / 2);
    scroll->content->GetComponent<LayoutGroup>()->padding = {.left = half - halfRow, .right = half};
    // The positions read below must already include the new padding, so the layout cannot wait for
    // its usual turn.
    RebuildLayoutNow(GetNode());
    scroll->StopMovement();
    const auto story = std::ranges::find_if(m_ItemsList, [](const auto& item) { return !item->DailyBox(); });
    // With daily cards only, the last of them takes the middle.
    const Ref<TasksWindowItem>& first = story == m_ItemsList.end() ? m_ItemsList.back() : *story;
    // With the front card at 500 and the first story card at 1100 the shift is -600, which moves
    // the strip left by that distance.
    const float shift = m_ItemsList.front()->GetNode().LocalPosition().x - first->GetNode().LocalPosition().x;
    RectTransformExtention::SetAnchoerdPosX(scroll->content, shift);
    AtScrollMove();
}

void TasksWindow::AtScrollMove() const {
    for (const Ref<TasksWindowItem>& item : m_ItemsList) scaleAnchors.ValidateItem(item->Subparent());
}

void TasksWindow::AtItemCompleteClick(const Ref<TasksWindowItem>& item) {
    Close();
    OnTaskShowClick(item->Value());
}

void TasksWindow::AtDailyItemCompleteClick(const Ref<TasksWindowItem>& item) {
    // Listeners get the card while the window is still open; a story order is handed over after
    // Close, as its box alone.
    OnDailyComplite(item);
    Close();
}

// A quick player taps while the last cards are still popping in.
void TasksWindow::Close() {
    // Both tweens work on the same pop items, so the first is brought to its end before Hide
    // starts the other.
    ShowTween().Complete();
    Hide();
}

void TasksWindow::FillRoomDonePanel() const {
    const std::optional<StoryPlace> place = ReadStoryPlace();
    if (!place) return;
    m_TextStatus->text = ToUpper(Localize("room/status/done"));
    m_ImagePreviewRoom->sprite = RoomMaster::GetRoomPreview(place->selectedRoom);
    m_ImagePreviewCharacter->sprite = RoomMaster::GetCharacterPreview(place->selectedRoom);

    // The selected room counts from 0: with 5 rooms, room 4 is the last, and the button is then
    // disabled.
    const bool isGameComplete = place->selectedRoom + 1 == place->roomsCount;
    m_TasksCompleteButton->interactable = !isGameComplete;
    m_TextButton->text = isGameComplete ? Localize("next_room/desc") : ToUpper(Localize("room/open"));
}

void TasksWindow::OpenNextRoom() {
    if (!PlayTypeMaster::IsHolidaysType()) ChooseFurthestRoom();
    m_SceneController->LoadScene(Scenes::Meta);
}

} // namespace qb
