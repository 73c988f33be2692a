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
    if (const auto tasks = std::dynamic_pointer_cast<TasksBigData>(data)) {
        int firstRooms = 0;
        std::erase_if(tasks->RoomDatas,
                      [&](const RoomTasksData& room) { return room.RoomID == 0 && ++firstRooms > 1; });
    }
    return data;
}

} // namespace qb
