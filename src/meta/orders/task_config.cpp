/*
 * Turns the text of order sheets into lists of orders sorted by id, for story rooms and for
 * holidays. One row reader serves both kinds, and the holiday reader adds a price to its result.
 * The getters go through a cache per kind, which is given the RoomMaster function that supplies a
 * list. Two readers registered during static initialization run the same parsers over sheet texts.
 */
#include "meta/orders/task_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/sheets.hpp"
#include "meta/rooms/content_cache.hpp"
#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

// The loops run from column 1 through these counts, so a fifth required order or a fourth reward
// in a sheet is not read.
constexpr int kMaxRequiredTasks = 4;
constexpr int kMaxRewards = 3;
constexpr int kMaxObjectives = 3;
constexpr int kDefaultHardPrice = 10;

ContentCache<int, const TasksRoomConfig> g_CachedConfigs;
ContentCache<Holidays, const TasksHolidayConfig> g_CachedHolidayConfigs;

TaskConfig BuildTaskConfig(const TableRow& row, int room) {
    TaskConfig task{.Key = {room, row.Number<int>("Main", "Task", Ranges::kAtLeast0, 0)},
                    .Name = row.GetValue<std::string>("Main", "Name"),
                    .RoomObject = row.GetValue<std::string>("Main", "RoomObj"),
                    .TaskIconName = row.GetValue<std::string>("Main", "TaskIcon")};
    if (task.TaskIconName.empty()) task.TaskIconName = "Box";
    for (int column = 1; column <= kMaxRequiredTasks; ++column) {
        // -1: none.
        const int id = row.Number<int>("RequeredTasks", std::to_string(column), Range::AtLeast(-1), -1);
        // A sheet gives only the id, and the room is taken from the order itself: 5 in room 3
        // becomes {3, 5}. Id 0 is a real order, so only -1 is left out.
        if (id >= 0) task.RequiredTasks.push_back({room, id});
    }
    for (int column = 1; column <= kMaxRewards; ++column) {
        auto reward = TableRowExtentions::ParseGIData(row, "Rewards", std::to_string(column));
        // Empty cells leave no gap: rewards in columns 1 and 3 give a list of two.
        if (!reward->Empty()) task.Rewards.push_back(std::move(reward));
    }
    for (int number = 1; number <= kMaxObjectives; ++number) {
        const std::string group = fmt::format("Objective{}", number);
        const auto item = TableRowExtentions::ParseGIData(row, group, "Item");
        const int count = row.Number<int>(group, "Cnt", Ranges::kAtLeast0, 0);
        // An objective needs both an item and a count above 0; a group with only one of them is
        // dropped.
        if (count != 0 && !item->Empty()) task.ObjectivesInfo.push_back({item->key, count});
    }
    return task;
}

HolidayTaskConfig BuildHolidayTaskConfig(const TableRow& row, int holiday) {
    return {BuildTaskConfig(row, holiday), row.Number<int>("Main", "HardPrice", Ranges::kAtLeast0, kDefaultHardPrice)};
}

/// Saves pair with the orders by their place, so a second row of one id is named and kept, after the first.
template <class Config>
auto ParseTasks(std::string_view csvText, int room, Config (*build)(const TableRow&, int)) {
    std::vector<std::shared_ptr<const Config>> tasks;
    FirstRows ids;
    for (const TableRow& row : CSVMaster::ParseCSV(csvText, TableLayout::WithColumnGroups()).Rows()) {
        tasks.push_back(std::make_shared<Config>(build(row, room)));
        ids.Name(row, std::to_string(tasks.back()->Key.id));
    }
    // The sort must be stable: ids 3, 1, 3 become 1, 3, 3 with the two 3s in sheet order, so equal
    // ids keep their places from one run to the next.
    std::ranges::stable_sort(tasks, {}, [](const auto& task) { return task->Key.id; });
    return tasks;
}

} // namespace

TasksRoomConfig TasksParser::ParseCSV(std::string_view csvText, int room) {
    return {room, ParseTasks(csvText, room, BuildTaskConfig)};
}

TasksHolidayConfig TasksParser::ParseCSVHoliday(std::string_view csvText, Holidays holiday) {
    // The holiday's number takes the place of the room in the key of each order and of its
    // required orders.
    return {holiday, ParseTasks(csvText, static_cast<int>(holiday), BuildHolidayTaskConfig)};
}

std::shared_ptr<const TasksRoomConfig> TasksUtils::GetTasksRoomConfig(int room) {
    return g_CachedConfigs.Get(room, RoomMaster::GetRoomTasksConfig);
}

std::shared_ptr<const TasksHolidayConfig> TasksUtils::GetTasksHoliday(Holidays holiday) {
    return g_CachedHolidayConfigs.Get(holiday, RoomMaster::GetRoomTasksHolidayConfig);
}

namespace {

// A room's orders are "TasksCSV" in its bundle, a holiday's "TasksHoliday(xmas)" in its own. The room's loader reads
// them for the room that it opens; a served copy is checked as that reads it.
[[maybe_unused]] const bool kOrdersChecked = [] {
    // The parsed list is dropped, since only an exception matters here. The room number goes into
    // the result and does not affect how a row is read, so 0 will do.
    SheetReaders::Add("TasksCSV", [](std::string_view text, const SheetOf&) { TasksParser::ParseCSV(text, 0); });
    SheetReaders::Add("TasksHoliday*", [](std::string_view text, const SheetOf&) {
        TasksParser::ParseCSVHoliday(text, Holidays::None);
    });
    return true;
}();

} // namespace

} // namespace qb
