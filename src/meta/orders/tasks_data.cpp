/*
 * Finds a room's or a holiday's saved orders by a linear search for its id, and repairs a loaded
 * record that holds room 0 more than once. ValidateData counts those entries and Brige runs the
 * repair for a surplus alone, so other records come back as they were.
 */
#include "meta/orders/tasks_data.hpp"

#include "board/field/play_type_master.hpp"

namespace qb {

REGISTER(TaskData);
REGISTER(TaskHolidayData);
REGISTER(TasksBigData);
REGISTER(TasksControllerBinaryBrige);

const RoomTasksData* TasksBigData::GetRoomData(int roomId) const {
    const auto found = std::ranges::find(RoomDatas, roomId, &RoomTasksData::RoomID);
    return found == RoomDatas.end() ? nullptr : &*found;
}

const RoomTasksHolidayData* TasksBigData::GetRoomHolidayData(Holidays holiday) const {
    const auto found = std::ranges::find(RoomHolidayDatas, holiday, &RoomTasksHolidayData::Holiday);
    return found == RoomHolidayDatas.end() ? nullptr : &*found;
}

const RoomTasksHolidayData* TasksBigData::GetActiveRoomHolidayData() const {
    return GetRoomHolidayData(PlayTypeMaster::CurrentHoliday());
}

std::shared_ptr<BaseData> TasksControllerBinaryBrige::Brige(std::shared_ptr<BaseData> data) {
    const auto tasks = std::dynamic_pointer_cast<TasksBigData>(data);
    if (tasks && !ValidateData(*tasks)) BrigeData(*tasks);
    return data;
}

bool TasksControllerBinaryBrige::ValidateData(const TasksBigData& data) {
    return std::ranges::count(data.RoomDatas, 0, &RoomTasksData::RoomID) <= 1;
}

void TasksControllerBinaryBrige::BrigeData(TasksBigData& data) {
    std::vector<RoomTasksData>& rooms = data.RoomDatas;
    // The first entry stays and later ones go: rooms 0, 1, 0, 2 become 0, 1, 2. One must exist, or
    // kept + 1 would pass the end; a failed ValidateData means at least two.
    const auto kept = std::ranges::find(rooms, 0, &RoomTasksData::RoomID);
    rooms.erase(std::ranges::remove(kept + 1, rooms.end(), 0, &RoomTasksData::RoomID).begin(), rooms.end());
}

} // namespace qb
