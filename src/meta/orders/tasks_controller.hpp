#pragma once

#include "board/merge/merge_roles.hpp"
#include "board/model/play_type.hpp"
#include "framework/injection/markers.hpp"
#include "framework/startup/controller.hpp"
#include "meta/orders/tasks_holder.hpp"

namespace qb {

class GameItem;
class InterstitialController;
class SceneController;

/// The board's orders: counts and marks the items that they ask for, and sends the player to the room with the order
/// that they choose to deliver. The active orders stay the same for as long as the scene lasts.
class TasksController : public Controller<TasksController>,
                        public TasksHolder,
                        public IGameTypeListener,
                        public IMergeBonusGate {
public:
    /// Not for an order that is ready when the scene starts.
    Event<TaskKey> OnTaskBecomesReady;

    // The story so far. Rooms and orders by position throw when there is no such entry.
    bool IsTaskCompleted(TaskKey key) const override;
    int AmountCompliteTasksInRoom(int roomID) const { return CountCompleted(Data().RoomDatas.at(roomID)); }
    bool NeedToskipTutor(int numberRoom, int numberTask) const;

    // Features that open after a number of the first room's orders.
    bool CanSpawnBubble() const { return HasPassed("BubbleStartSpawnAfterTaskOnFirstRoom", 10); }
    bool ExpAfterTaskCanSpawn() const override { return HasPassed("ExpAfterTask", 3); }
    bool IsDailyCanBeShow() const { return HasPassed("DailyAfterTask", 13); }

    /// Draws the eye to the orders button until it is pressed.
    void SetAciveHightlight(bool active) { itemHightlight->SetActive(active); }

    void Init() override;
    void SetGameType(PlayType playType) override;

private:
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

    DESCRIBE(TasksController, (TasksHolder), itemHightlight, m_SceneController, m_InterstitialController)
};

} // namespace qb
