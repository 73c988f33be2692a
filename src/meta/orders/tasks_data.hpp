#pragma once

#include "content/resources/holidays.hpp"
#include "framework/save/base_data.hpp"
#include "framework/save/migrations.hpp"
#include "meta/decoration/room_object_skin.hpp"
#include "meta/orders/task_key.hpp"

namespace qb {

/// What is saved of one order. Its progress is not: that is counted from the board.
struct TaskData : Object {
    TaskKey Key;
    bool IsCompleted = false;

    DESCRIBE(TaskData, (), Key, IsCompleted)
};

/// Whether a look of a holiday order's object has been paid for.
struct ObjectInstalled {
    qb::RoomObjectSkin RoomObjectSkin = qb::RoomObjectSkin::Default;
    bool WasInstalled = false;

    DESCRIBE(ObjectInstalled, (), RoomObjectSkin, WasInstalled)
};

struct TaskHolidayData : TaskData {
    std::vector<ObjectInstalled> objectInstalleds{
        {RoomObjectSkin::State1}, {RoomObjectSkin::State2}, {RoomObjectSkin::State3}};

    DESCRIBE(TaskHolidayData, (TaskData), objectInstalleds)
};

/// A room's saved orders, in the order of its sheet.
struct RoomTasksData {
    int RoomID = 0;
    std::vector<std::shared_ptr<TaskData>> Tasks;

    DESCRIBE(RoomTasksData, (), RoomID, Tasks)
};

struct RoomTasksHolidayData {
    Holidays Holiday = Holidays::None;
    std::vector<std::shared_ptr<TaskHolidayData>> Tasks;

    DESCRIBE(RoomTasksHolidayData, (), Holiday, Tasks)
};

/// How many of a room's or a holiday's orders have been delivered.
int CountCompleted(const auto& roomData) {
    return static_cast<int>(std::ranges::count_if(roomData.Tasks, [](const auto& task) { return task->IsCompleted; }));
}

/// The saved orders, which the board and the room scene share. It is only ever written together with
/// the board and the rewards that a delivery changes, or as a holiday's new run drops that holiday's orders.
struct TasksBigData : BaseData {
    /// In the order in which the rooms were reached.
    std::vector<RoomTasksData> RoomDatas;
    int ActiveRoom = 0;
    int ActiveHolidayRoom = 0;
    // The order that was chosen on the board, for the room scene to deliver. After a load it is a copy: go by its key.
    std::shared_ptr<TaskData> TaskToShow;
    std::shared_ptr<TaskHolidayData> TaskToShowHoliday;
    bool inited = false;
    bool _initedHoliday = false;
    std::vector<RoomTasksHolidayData> RoomHolidayDatas;

    // Null without such an entry. The pointer lasts until an entry is added.
    const RoomTasksData* GetRoomData(int roomId) const;
    const RoomTasksData* GetActiveRoomData() const { return GetRoomData(ActiveRoom); }
    const RoomTasksHolidayData* GetRoomHolidayData(Holidays holiday) const;
    /// That of the holiday which is running.
    const RoomTasksHolidayData* GetActiveRoomHolidayData() const;

    DESCRIBE(TasksBigData, (BaseData), RoomDatas, ActiveRoom, ActiveHolidayRoom, TaskToShow, TaskToShowHoliday, inited,
             _initedHoliday, RoomHolidayDatas)
};

/// Drops the surplus entries of the first room that old saves may hold.
class TasksControllerBinaryBrige : public BinaryBrigeConfig {
public:
    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override;

private:
    static bool ValidateData(const TasksBigData& data);
    static void BrigeData(TasksBigData& data);

    DESCRIBE(TasksControllerBinaryBrige, (BinaryBrigeConfig))
};

} // namespace qb
