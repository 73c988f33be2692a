#pragma once

#include <regex>
#include <string>

#include <fmt/format.h>

#include "drive/content_overlay.hpp"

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

/// A holiday `name` that borrows the first room's furniture, dialogs and texts, and the story's default field; its one
/// order asks for a Tools1.
inline void AddBorrowedHoliday(ContentOverlay& content, const std::string& name) {
    const auto sheet = [&](std::string_view kind) { return fmt::format("QB Balance - {}({})", kind, name); };
    content.Replace(name, sheet("TasksHoliday"),
                    HolidayOrderSheet("5,0,room0/task2,Table,,,,,,Coin3,,,Tools1,1,,,,\n"));
    content.Replace(name, sheet("DialogsHoliday"), content.Read("story0", "DialogsCSV"));
    content.Replace(name, sheet("LocaleHoliday"), content.Read("story0", "LocaleCSV"));
    content.Replace(name, sheet("DefaultField"), content.Read("balance", "QB Balance - DefaultField"));
    content.Replace(name, "_RoomConfig",
                    std::regex_replace(content.Read("story0", "_RoomConfig"), std::regex(R"( taskImage="[^"]*")"), ""));
}

} // namespace qb
