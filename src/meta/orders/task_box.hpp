#pragma once

#include "meta/orders/task_config.hpp"
#include "meta/orders/tasks_data.hpp"

namespace qb {

/// One demand of an order, and how far the board meets it.
struct Objective {
    ObjectiveInfo Info;
    /// The fitting items on the board, which may be more than are asked for.
    int Progress = 0;

    const GIKey& ItemKey() const { return Info.item; }
    int Required() const { return Info.count; }
    bool IsCompleted() const { return Progress >= Required(); }
};

/// An order in play: its row of the sheet, its saved entry and its progress.
class TaskBox {
public:
    TaskBox(std::shared_ptr<const TaskConfig> config, std::shared_ptr<TaskData> data);
    virtual ~TaskBox() = default;

    const TaskConfig& Config() const { return *m_Config; }
    /// The very entry that the record saves.
    const std::shared_ptr<TaskData>& Data() const { return m_Data; }
    TaskKey Key() const { return m_Config->Key; }
    bool ReadyToComplete() const { return std::ranges::all_of(Objectives, &Objective::IsCompleted); }

    std::vector<Objective> Objectives;

private:
    std::shared_ptr<const TaskConfig> m_Config;
    std::shared_ptr<TaskData> m_Data;
};

using TaskBoxes = std::vector<std::shared_ptr<TaskBox>>;

/// A holiday's order, whose object's looks are paid for.
class HolidayTasksBox : public TaskBox {
public:
    HolidayTasksBox(std::shared_ptr<const HolidayTaskConfig> config, std::shared_ptr<TaskHolidayData> data)
        : TaskBox(std::move(config), std::move(data)) {}

    /// Of the third look, in crystals.
    int Price() const { return static_cast<const HolidayTaskConfig&>(Config()).Price; }
    std::shared_ptr<TaskHolidayData> HolidayData() const { return std::static_pointer_cast<TaskHolidayData>(Data()); }
    /// The saved state of one of the three looks; any other throws.
    ObjectInstalled& Installed(RoomObjectSkin skin) const;
};

/// All orders of a story room.
class RoomTasksBox {
public:
    /// Saved entries pair with the sheet by position. Throws when their numbers differ.
    RoomTasksBox(const RoomTasksData& data, const TasksRoomConfig& config);
    virtual ~RoomTasksBox() = default;

    /// The entries of a room that has not been played yet.
    static RoomTasksData CreateDataByConfig(const TasksRoomConfig& config);

    /// The story room, or the holiday's number.
    int RoomID() const { return m_RoomID; }
    const TaskBoxes& AllTaskBoxes() const { return m_AllTaskBoxes; }
    bool AllTasksCompleted() const;
    /// The open orders whose required orders have all been delivered.
    TaskBoxes GetActiveTasks() const;

protected:
    RoomTasksBox(int roomId, TaskBoxes boxes) : m_RoomID(roomId), m_AllTaskBoxes(std::move(boxes)) {}

private:
    bool IsCompleted(TaskKey key) const;

    int m_RoomID = 0;
    TaskBoxes m_AllTaskBoxes;
};

/// The same for a holiday, whose boxes are all HolidayTasksBox.
class RoomTasksHolidayBox : public RoomTasksBox {
public:
    RoomTasksHolidayBox(const RoomTasksHolidayData& data, const TasksHolidayConfig& config);

    static RoomTasksHolidayData CreateDataByConfig(const TasksHolidayConfig& config);
};

} // namespace qb
