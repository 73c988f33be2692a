/*
 * Checks the order model without a scene: sheets are parsed into configs, a room's progress is
 * laid over a config to find the active orders, and an old record is reduced to one entry for the
 * first room.
 */
#include <gtest/gtest.h>

#include "meta/orders/order_sheet.hpp"
#include "meta/orders/task_box.hpp"

namespace qb {
namespace {

// Keeps the order of the list, so comparisons also check how the orders are sorted.
std::vector<int> IdsOf(const TaskBoxes& tasks) {
    std::vector<int> ids;
    for (const auto& task : tasks) ids.push_back(task->Key().id);
    return ids;
}

// Row 5 comes first and must end up last, while the two rows with id 3 are both kept, in sheet
// order.
TEST(OrderSheetTest, SortsByIdAndSkipsWhatIsHalfFilled) {
    const TasksRoomConfig config =
        TasksParser::ParseCSV(OrderSheet("5,last,Lamp,Sun,0,,4,-1,,Coin2,,Tools1,,Tools2,3,,1\n"
                                         "3,first,Rug,,,,,,,,,,,,,,\n"
                                         "3,second,Vase,,,,,,,,,,,,,,\n"),
                              2);
    ASSERT_EQ(config.Tasks.size(), 3u);
    EXPECT_EQ(config.Tasks[0]->Name, "first");
    EXPECT_EQ(config.Tasks[0]->TaskIconName, "Box");
    EXPECT_TRUE(config.Tasks[0]->RequiredTasks.empty());

    const TaskConfig& last = *config.Tasks[2];
    // Required ids 0, blank, 4 and -1 leave 0 and 4, each joined with room 2. In the same row
    // Tools1 has no count and the last pair has no item, so Tools2 with 3 is the one objective
    // left.
    EXPECT_EQ(last.RequiredTasks, (std::vector<TaskKey>{{2, 0}, {2, 4}}));
    ASSERT_EQ(last.Rewards.size(), 1u);
    ASSERT_EQ(last.ObjectivesInfo.size(), 1u);
    EXPECT_EQ(last.ObjectivesInfo[0].item.ToString(), "Tools2");
    EXPECT_EQ(last.ObjectivesInfo[0].count, 3);
}

TEST(OrderSheetTest, AHolidayNeedsItsPriceColumn) {
    const auto config = TasksParser::ParseCSVHoliday(
        HolidayOrderSheet(",0,a,Rug,,,,,,,,,,,,,,\n25,1,b,Lamp,,,,,,,,,,,,,,\n"), Holidays::halloween);
    // A blank price falls back to 10. The column itself is required, and a sheet without it
    // throws.
    EXPECT_EQ(config.Tasks.at(0)->Price, 10);
    EXPECT_EQ(config.Tasks.at(1)->Price, 25);
    EXPECT_EQ(config.Tasks.at(1)->Key, (TaskKey{1, 1}));
    EXPECT_THROW(TasksParser::ParseCSVHoliday(OrderSheet("0,a,Rug,,,,,,,,,,,,,,\n"), Holidays::xmas), Error);
}

// Order 2 waits for both 0 and 1. Order 3 requires 9, which no row has, so it never becomes
// active, and the room stays unfinished until its data is marked complete directly.
TEST(RoomTasksBoxTest, AnOrderOpensOnceAllThatItRequiresAreDelivered) {
    const TasksRoomConfig config = TasksParser::ParseCSV(OrderSheet("0,a,A,,,,,,,,,,,,,,\n"
                                                                    "1,b,B,,,,,,,,,,,,,,\n"
                                                                    "2,c,C,,0,1,,,,,,,,,,,\n"
                                                                    "3,d,D,,9,,,,,,,,,,,,\n"),
                                                         0);
    RoomTasksData data = RoomTasksBox::CreateDataByConfig(config);
    const RoomTasksBox room(data, config);
    // Each round checks the active orders and then completes the next one: 0 and 1, then 1, then
    // 2, then none. The box is built once and sees these changes through the shared task data.
    for (std::size_t next = 0; const std::vector<int>& active : std::vector<std::vector<int>>{{0, 1}, {1}, {2}, {}}) {
        EXPECT_EQ(IdsOf(room.GetActiveTasks()), active);
        EXPECT_FALSE(room.AllTasksCompleted());
        data.Tasks[next++]->IsCompleted = true;
    }
    EXPECT_TRUE(room.AllTasksCompleted());

    // Progress with fewer tasks than the config is refused when the box is built.
    data.Tasks.pop_back();
    EXPECT_THROW(RoomTasksBox(data, config), Error);
}

// Of the entries 0, 0, 1, 0 the first 0 survives with its task and the later ones go; room 1 is
// untouched.
TEST(TasksRecordTest, MigrationKeepsOnlyTheFirstEntryOfTheFirstRoom) {
    const auto record = std::make_shared<TasksBigData>();
    record->RoomDatas = {{0, {std::make_shared<TaskData>()}}, {0}, {1}, {0}};
    TasksControllerBinaryBrige().Brige(record);
    ASSERT_EQ(record->RoomDatas.size(), 2u);
    EXPECT_EQ(record->RoomDatas[0].Tasks.size(), 1u);
    EXPECT_EQ(record->RoomDatas[1].RoomID, 1);
}

} // namespace
} // namespace qb
