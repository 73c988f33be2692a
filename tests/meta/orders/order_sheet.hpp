#pragma once

#include <string>

namespace qb {

/// An order sheet of these rows: id, name, object, icon, 4 required ids, 3 rewards, 3 pairs of item and count.
inline std::string OrderSheet(std::string_view rows) {
    return "Main,,,,RequeredTasks,,,,Rewards,,,Objective1,,Objective2,,Objective3,\n"
           "Task,Name,RoomObj,TaskIcon,1,2,3,4,1,2,3,Item,Cnt,Item,Cnt,Item,Cnt\n" +
           std::string(rows);
}

/// The same with a price in front of each row.
inline std::string HolidayOrderSheet(std::string_view rows) {
    return "Main,,,,,RequeredTasks,,,,Rewards,,,Objective1,,Objective2,,Objective3,\n"
           "HardPrice,Task,Name,RoomObj,TaskIcon,1,2,3,4,1,2,3,Item,Cnt,Item,Cnt,Item,Cnt\n" +
           std::string(rows);
}

} // namespace qb
