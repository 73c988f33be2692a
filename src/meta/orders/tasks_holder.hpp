#pragma once

#include "engine/ui/button.hpp"
#include "framework/save/data_controller.hpp"
#include "meta/orders/task_box.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class TasksWindow;

/// What the board's orders controller and its mirror in the room scene share: the record, the orders in play and
/// their window. In holiday play those are the holiday's orders, each a HolidayTasksBox; otherwise the story room's.
class TasksHolder : public DataController<TasksBigData>, public IInputBlocker {
public:
    /// After the play type.
    int LoadOrder() const override { return 10; }
    /// While the orders window is open.
    bool BlocksClick() const override;

    /// The orders that can be worked on now, in the order of their sheet.
    const TaskBoxes& ActiveTasks() const { return m_ActiveTasks; }
    /// Null when no active order has the key.
    std::shared_ptr<TaskBox> FindActiveTask(TaskKey key) const;
    bool IsTaskReadyToComplete(TaskKey key) const;
    /// Of a story order, in any room.
    virtual bool IsTaskCompleted(TaskKey key) const = 0;
    bool HasAnyTaskReadyCompleted() const;
    /// The items that the active orders ask for, with repeats.
    std::vector<GIKey> ActiveTasksRewqardKey() const;
    /// All orders of the room in play, or of the holiday.
    const RoomTasksBox& RoomBox() const { return Require(m_ActiveRoomBox, "the room's orders"); }

protected:
    ~TasksHolder() = default;

    /// Gives a new record its first room; true if it was new.
    bool AddFirstRoom();
    void SetRoomBox(std::unique_ptr<RoomTasksBox> box);
    void RefreshActiveTasks() { m_ActiveTasks = RoomBox().GetActiveTasks(); }
    /// Lets the collection show the items that are asked for, found or not.
    void UnlockTaskItems() const;
    /// Shows the notice on the orders button while an order is ready.
    void ValidateCompleteNotify() const;
    /// Orders of another kind that count for the notice.
    virtual bool HasReadyDaily() const { return false; }

    Ref<TasksWindow> window;
    Ref<Button> tasksButton;

private:
    Ref<Node> completeTaskNotify;

    std::unique_ptr<RoomTasksBox> m_ActiveRoomBox;
    TaskBoxes m_ActiveTasks;

    DESCRIBE(TasksHolder, (DataController<TasksBigData>), window, tasksButton, completeTaskNotify)
};

} // namespace qb
