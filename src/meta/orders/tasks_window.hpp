#pragma once

#include "framework/injection/markers.hpp"
#include "meta/orders/daily_task_item.hpp"
#include "ui/widgets/scroll_helpers.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class SceneController;

/// The active orders, as a strip of cards whose first stands in the middle. With no orders left it offers the next
/// room. The board and the room scene each have one. On the board the daily orders stand before the story's.
class TasksWindow : public Window {
public:
    /// A card's deliver button; the window closes.
    Event<std::shared_ptr<TaskBox>> OnTaskShowClick;
    /// A daily card's deliver button, with its card; the window closes.
    Event<Ref<TasksWindowItem>> OnDailyComplite;

    void Init();
    /// Fills the strip, ready orders first: `SetTasks(tasks).Show()`.
    TasksWindow& SetTasks(const TaskBoxes& taskBoxes);
    /// Replaces the daily cards; none leaves them as they are. `SetTasks(tasks).SetDailyTasks(boxes).ShuffleTasks()`.
    TasksWindow& SetDailyTasks(const std::optional<DailyTaskBoxes>& dailyBoxes);
    /// Daily cards that are not ready, hardest first, then the ready ones; then the story's, ready first.
    TasksWindow& ShuffleTasks();
    /// Offers each daily card's swap anew.
    void UpdateDailies() const;
    /// Frames this order's card and puts it first.
    TasksWindow& FocusTask(const TaskBox& taskBox);

private:
    void AtBecomeShow() override;
    Tween CreateShowTween() override;
    Tween CreateHideTween() override;
    UnboundWindowTweener::Items PopItems() const;

    void ComposeRows();
    void ArrangeRows() const;
    void CentreFirstRow() const;
    void AtScrollMove() const;

    void AtItemCompleteClick(const Ref<TasksWindowItem>& item);
    void AtDailyItemCompleteClick(const Ref<TasksWindowItem>& item);
    void Close();

    void FillRoomDonePanel() const;
    void OpenNextRoom();

    Ref<TasksWindowItem> itemPrefab;
    Ref<DailyTaskItem> itemPrefabDaily;
    Ref<TasksWindowObjective> objectivePrefab;
    Ref<TasksWindowRewardItem> rewardPrefab;
    Ref<DailyTasksWindowRewardItem> rewardDailyPrefab;
    /// Its content is the strip.
    Ref<ScrollRect> scroll;
    /// Behind the cards, it catches the drags between them.
    Ref<Node> clickBlocker;
    HorScaleAnchors scaleAnchors;
    Ref<UnboundWindowTweener> showTweener;
    Ref<Button> closeButton;

    // The panel of a finished room.
    Ref<UnboundWindowPopItem> m_TasksCompleteWindow;
    Ref<Button> m_TasksCompleteButton;
    Ref<Text> m_TextButton, m_TextStatus;
    Ref<Image> m_ImagePreviewRoom, m_ImagePreviewCharacter;

    Inject<SceneController> m_SceneController;

    SmartPool<TasksWindowItem> m_Pool;
    SmartPool<DailyTaskItem> m_PoolDayily;
    std::shared_ptr<TasksWindowItem::Pools> m_CellPools;
    std::vector<Ref<TasksWindowItem>> m_StoryItems;
    std::vector<Ref<DailyTaskItem>> m_DailyItems;
    /// From left to right.
    std::vector<Ref<TasksWindowItem>> m_ItemsList;

    DESCRIBE(TasksWindow, (Window), itemPrefab, itemPrefabDaily, objectivePrefab, rewardPrefab, rewardDailyPrefab,
             scroll, clickBlocker, scaleAnchors, showTweener, closeButton, m_TasksCompleteWindow, m_TasksCompleteButton,
             m_TextButton, m_TextStatus, m_ImagePreviewRoom, m_ImagePreviewCharacter, m_SceneController)
};

} // namespace qb
