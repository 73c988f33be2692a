#pragma once

#include "board/model/gi_data.hpp"
#include "content/resources/holidays.hpp"
#include "meta/orders/task_key.hpp"

namespace qb {

/// So many items of one type, which an order asks for.
struct ObjectiveInfo {
    GIKey item;
    int count = 0;
};

/// One order, as its sheet gives it.
struct TaskConfig {
    TaskKey Key;
    /// The key of its title's text.
    std::string Name;
    /// The object that it installs.
    std::string RoomObject;
    /// The orders of the same room that must be delivered first.
    std::vector<TaskKey> RequiredTasks;
    std::vector<ObjectiveInfo> ObjectivesInfo;
    GIDataList Rewards;
    std::string TaskIconName;
};

struct HolidayTaskConfig : TaskConfig {
    /// Of its object's third look, in crystals.
    int Price = 0;
};

/// A room's orders, sorted by id. Saved games pair with this list by position.
struct TasksRoomConfig {
    int RoomID = 0;
    std::vector<std::shared_ptr<const TaskConfig>> Tasks;
};

struct TasksHolidayConfig {
    Holidays CurrentHoliday = Holidays::None;
    std::vector<std::shared_ptr<const HolidayTaskConfig>> Tasks;
};

/// Reads the order sheets. A missing column throws.
namespace TasksParser {
TasksRoomConfig ParseCSV(std::string_view csvText, int room);
TasksHolidayConfig ParseCSVHoliday(std::string_view csvText, Holidays holiday);
} // namespace TasksParser

/// The order sheets, each read once in a run. Null for a sheet that was missing then.
namespace TasksUtils {
std::shared_ptr<const TasksRoomConfig> GetTasksRoomConfig(int room);
std::shared_ptr<const TasksHolidayConfig> GetTasksHoliday(Holidays holiday);
} // namespace TasksUtils

} // namespace qb
