#pragma once

#include "board/field/holiday_runs.hpp"
#include "content/resources/holidays.hpp"
#include "framework/injection/markers.hpp"
#include "framework/startup/controller.hpp"
#include "meta/orders/tasks_holder.hpp"
#include "meta/rooms/room_change_listener.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

class InterstitialController;
class RoomObject;
class SelectRoomController;
class SoundController;
class TaskCompleteWindow;

/// A component below the mirror's listener root that follows whether the room is finished.
class ILastTaskListener {
public:
    virtual void LastTaskComplted(int room, bool lastTaskCompleted) = 0;

protected:
    ~ILastTaskListener() = default;
};

/// The room scene's orders: keeps the boards over their objects up to date, and delivers them. A delivery opens the
/// look chooser; once a look is accepted it changes the saved board, orders and rewards in one step, and the reward
/// animation and the order's dialog follow.
class TasksMirrorController : public Controller<TasksMirrorController>,
                              public TasksHolder,
                              public IRoomChangeListener,
                              public IWindowsHolder,
                              public IHolidayRunPart {
public:
    // After the reward animation, before the order's dialog.
    Event<TaskKey> OnTaskCompleted;
    Event<> OnLastTaskComplete;
    /// After a holiday order's dialog, with the number of that holiday's delivered orders.
    Event<int> OnCompliteHolidayTask;

    // Counts: of the current holiday when asked for or in holiday play, otherwise of the current room.
    int AmountCompliteTasks(bool needHolliday = false) const;
    int AmountAllTasks(bool needHolliday = false) const;
    bool LastTaskInRoomCompleted() const { return RoomBox().AllTasksCompleted(); }

    // The story so far. An unknown room or order is logged, and counts as not delivered.
    int AmountCompliteTasksRoom(int idRoom) const;
    int GetAmountAllCompletedTasks() const;
    bool IsTaskCompleted(TaskKey key) const override;

    /// Active or not; null when no holiday order installs this object.
    std::shared_ptr<HolidayTasksBox> GetHolidayTasksBoxByName(std::string_view roomObject) const;
    /// The producers that are neither locked nor in a bubble, in either scene.
    static std::vector<GIKey> AllSpawnnerOnField();

    /// Opens the orders window, with this order first if one is given.
    void AtShowTasksRequest(const std::shared_ptr<TaskBox>& focusTask);
    /// Opens the delivery of an order, ready or not.
    void AtTaskBecomsCompleteInWindow(const std::shared_ptr<TaskBox>& task);
    /// Counts the saved board anew, and places the boards.
    void UpdateTasksProgress();

    /// From the choice of a look to the start of the order's dialog: a window that opens by itself waits for the story.
    bool HoldsWindows() const override;

    void Init() override;
    void AtRoomChanged(int roomId) override;
    void AfterRoomChange() override;

    /// The holiday's orders, with the looks paid for.
    std::string_view RunPartName() const override { return "Orders"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

private:
    void AtDataLoaded() override;
    void RecoverFromDecoration();
    void LoadRoom(int roomId);
    void LoadHoliday();

    void SetRoomObjectStates();
    void SetActiveInProgress(bool hideBords);
    void OpenTaskToShow();
    void OpenNextRoom();
    void PingLastTaskListeners() const;

    void AtRoomObjectBordClick(const Ref<RoomObject>& roomObject);
    void CompleteTaskCallback(const std::shared_ptr<TaskBox>& task);
    void ExchangeItems(const TaskBox& task);
    void Celebrate(const std::shared_ptr<TaskBox>& task);
    void SkipCelebration(const std::shared_ptr<TaskBox>& task);
    void AtRewardAnimationComplete();
    void AtDialogCompleted();

    Ref<TaskCompleteWindow> completeWindow;
    Ref<Node> lastTaskListenersRoot;
    Inject<SoundController> m_SoundController;
    Inject<SelectRoomController> m_SelectRoomController;
    Inject<InterstitialController> m_InterstitialController;
    /// A delivery's celebration is on, and its dialog follows.
    bool m_IsDialogDue = false;

    DESCRIBE(TasksMirrorController, (TasksHolder), completeWindow, lastTaskListenersRoot, m_SoundController,
             m_SelectRoomController, m_InterstitialController)
};

} // namespace qb
