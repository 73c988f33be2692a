#pragma once

#include "board/merge/merge_roles.hpp"
#include "board/model/play_type.hpp"
#include "framework/injection/markers.hpp"
#include "framework/startup/controller.hpp"
#include "meta/orders/daily_task_box.hpp"
#include "meta/orders/tasks_holder.hpp"

namespace qb {

class GameItem;
class IDailySets;
class IDailySwaps;
class InterstitialController;
class SceneController;
class TasksWindowItem;

/// The board's orders: counts and marks the items that they ask for, and sends the player to the room with the order
/// that they choose to deliver. The active orders stay the same for as long as the scene lasts. In story play the
/// daily orders join them, once enough of the first room is done; those are delivered on the spot.
class TasksController : public Controller<TasksController>,
                        public TasksHolder,
                        public IGameTypeListener,
                        public IMergeBonusGate,
                        public IMasterController {
public:
    /// Not for an order that is ready when the scene starts.
    Event<TaskKey> OnTaskBecomesReady;

    // The story so far. Rooms and orders by position throw when there is no such entry.
    bool IsTaskCompleted(TaskKey key) const override;
    int AmountCompliteTasksInRoom(int roomID) const { return CountCompleted(Data().RoomDatas.at(roomID)); }
    bool NeedToskipTutor(int numberRoom, int numberTask) const;

    // Features that open after a number of the first room's orders.
    bool CanSpawnBubble() const override { return HasPassed("BubbleStartSpawnAfterTaskOnFirstRoom", 10); }
    bool ExpAfterTaskCanSpawn() const override { return HasPassed("ExpAfterTask", 3); }
    bool IsDailyCanBeShow() const { return HasPassed("DailyAfterTask", 13); }

    /// Draws the eye to the orders button until it is pressed.
    void SetAciveHightlight(bool active) { itemHightlight->SetActive(active); }

    // The daily orders.
    /// None while they are locked; a box for each difficulty that has open dailies.
    std::optional<DailyTaskBoxes> GetListObjective(const DailyInfoList& dailyInfos);
    const std::optional<DailyTaskBoxes>& DailyBoxes() const { return m_DailyBoxes; }
    bool IsAvailableRefreshDaily(DailyTaskDifficulty difficulty) const;
    /// Shows a rewarded advertisement and, once it was watched, swaps the difficulty's dailies for new ones.
    void RefreshDaily(DailyTaskDifficulty difficulty);
    /// Whether a daily order asks for the item, which is not locked.
    bool IsItemUsedInDailyTasks(const Ref<GameItem>& item) const;
    /// Marks the items that daily orders ask for; it never takes a mark off.
    void ValidateAllItemsDaily() const;
    static void RemoveAllDailyMarks();

    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Init() override;
    void SetGameType(PlayType playType) override;

private:
    bool HasReadyDaily() const override;
    void InitDailies();
    void RebuildDailies();
    void AtDailyComplite(const Ref<TasksWindowItem>& row);
    void AtRefreshWatched(DailyTaskDifficulty difficulty);
    /// The daily period ended.
    void UpdateView();
    /// Offers the swaps anew.
    void RewardedAdAvailableChanged() const;

    void AtDataLoaded() override;
    std::unique_ptr<RoomTasksBox> SelectRoom() const;
    bool HasPassed(std::string_view constant, int defaultCount) const;

    void ValidateAllTasksProgress();
    void ValidateTasksProgress(const GIKey& key);
    void ValidateMarksForAllItems() const;
    bool IsItemUsedInStoryTasks(const Ref<GameItem>& item) const;
    void Watch(const Ref<GameItem>& item);
    void AtItemCreated(const Ref<GameItem>& item);
    void AtLockedItemActionUnlock(const Ref<GameItem>& item);
    void AtItemRemoved(const Ref<GameItem>& item);

    void ShowWindow();
    void AtTaskShow(const std::shared_ptr<TaskBox>& task);

    Ref<Node> itemHightlight;
    Inject<SceneController> m_SceneController;
    Inject<InterstitialController> m_InterstitialController;
    Ref<IDailySets> m_DailySets;
    Ref<IDailySwaps> m_DailySwaps;

    std::optional<DailyTaskBoxes> m_DailyBoxes;

    DESCRIBE(TasksController, (TasksHolder), itemHightlight, m_SceneController, m_InterstitialController)
};

} // namespace qb
