/*
 * Checks client orders from the sheet and the saved record through to payment. The board test
 * plants an order in the controller's data, reopens the board, supplies the items and taps the
 * order's button, then kills the run to see what was kept. The other tests feed sheet text to the
 * parser and look the results up by room and by place in that room's list, which is a different
 * number from the order's id. Damaged records and repeated ids are covered as well, with the log
 * and the sheet notes as evidence.
 */
#include <gmock/gmock.h>

#include "content/csv/sheet_notes.hpp"
#include "liveops/daily/daily_data.hpp"
#include "meta/clients/client_task_controller.hpp"
#include "support/story_test.hpp"

namespace qb {
namespace {

using namespace ClientTasks;

class ClientsTest : public StoryTest {
protected:
    static Ref<ClientTaskController> Clients() { return ClientTaskController::Instance(); }

    /// A client who wants two of Tools2 and pays an item and coins, in the record when the board starts again.
    void SaveAClient() {
        auto task = std::make_shared<ClientTask>();
        task->m_Objectives.push_back(std::make_shared<Objective>(Objective{GIKey::Parse("Tools2"), 2}));
        auto item = std::make_shared<ItemReward>();
        item->m_Data = GIData::Create(GIKey::Parse("Coin1"));
        auto coins = std::make_shared<CurrencyReward>();
        coins->m_CurrencyType = CurrencyType::Hard;
        coins->m_Value = 10;
        // The second reward names hard currency but is paid in coins, and the third is of a kind
        // that nothing collects. The test expects the first two to be paid all the same.
        task->m_RewardBlock.m_Rewards = {item, coins, std::make_shared<SoftCurrencyReward>()};
        Clients()->Data().m_ClientTasks.push_back(task);
        // The order goes into the record first, so the board meets it as a saved one and not as
        // one just drawn.
        ReopenBoard();
    }
};

TEST_F(ClientsTest, ASavedClientIsCountedMarkedAndPaidWithoutTakingADailysMark) {
    // Paint2 is the easy daily's item here, so the Paint2 on the board carries a mark of the
    // daily's own. The client's marks must not wipe it out.
    content.Replace("balance", "QB Balance - DailyTasks",
                    "Difficulty,Objective1,,Objective2,,Objective3,\n,Item,Cnt,Item,Cnt,Item,Cnt\n"
                    "easy,Paint2,1,Tea3,1,,\nmedium,Cloth5,1,Books4,1,,\nhard,Pots7,1,Tree6,1,Baking5,1\n");
    SetConstant("DailyAfterTask", "0");
    SetOrders("0,room0/task2,Table,,,,,,Coin2,,,Tools1,1,,,,\n");
    AllowError("task complete");
    OpenBoard({""});
    SaveAClient();
    Put("Tools2", {0, 0});
    // One free and one locked Tools2 would make up the two that are wanted if locked items
    // counted. The button must therefore stay dead until another free one arrives.
    Put("Tools2{#Locked}", {1, 0});
    Put("Paint2", {2, 0});
    Play(0.5);
    EXPECT_TRUE(Shows("Tools2"));
    EXPECT_FALSE(CanTap("ClientTaskWindow/ClientPopup/Complete")) << "the locked one does not count";
    EXPECT_TRUE(ItemAt({1, 0})->HasTaskMark()) << "but it is marked";
    EXPECT_TRUE(ItemAt({2, 0})->HasTaskMark()) << "the daily's mark stays";

    Put("Tools2", {3, 0});
    Play(0.5);
    // Read just before the payment, so that only the reward lies between the two readings.
    const int soft = static_cast<int>(State()["soft"].AsInteger());
    Tap("ClientTaskWindow/ClientPopup/Complete");
    Play(1);
    // Both free items are taken, and the joined keys are empty only if both cells are. The locked
    // one stays where it was.
    EXPECT_EQ(KeyAt({0, 0}) + KeyAt({3, 0}), "");
    EXPECT_EQ(KeyAt({1, 0}), "Tools2");
    EXPECT_EQ(State()["pocket"].AsInteger(), 1);
    EXPECT_EQ(State()["soft"].AsInteger(), soft + 10) << "coins, whatever the type says";
    EXPECT_FALSE(FindNode("ClientTaskWindow/ClientPopup"));
    EXPECT_TRUE(ItemAt({2, 0})->HasTaskMark());
    // The reward without a collector is logged once and does not hold up the others.
    EXPECT_EQ(Logged("has no collector"), 1);

    // Killing the run shows that the payment was already saved: the order must not return to be
    // paid again, and the item must still be in the pocket.
    Kill();
    Start();
    EnterBoard();
    EXPECT_THAT(Clients()->Data().m_ClientTasks, testing::IsEmpty());
    EXPECT_EQ(State()["pocket"].AsInteger(), 1);
}

TEST_F(ClientsTest, TheSheetGivesConfigurationsByRoomAndADamagedRecordGivesWayToAnEmptyOne) {
    const auto collector = ClientTasks::Parse(
        "Main,,,,,RequeredTasks,,,,Rewards,,,Objective1,,Objective2,,Objective3,\n"
        "Room,Task,Name,RoomObj,TaskIcon,1,2,3,4,1,2,3,Item,Cnt,Item,Cnt,Item,Cnt\n"
        "1,4,client/a,Shelf,,0,2,,,Coin1,,XpStar1,Tools3,2,Tea1,0,,\n");
    AllowError("ClientTaskConfigCollector");
    // The second argument is the place in the room's list, from 0, while the id 4 comes from the
    // Task column.
    const ClientTaskConfig* config = collector.GetConfig(1, 0);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->m_Id, 4);
    // The sheet leaves the icon blank, so the default name is used. Blank cells among the rewards
    // and required tasks are passed over too: two rewards and the tasks 0 and 2 remain.
    EXPECT_EQ(config->m_TaskIconName, "Box");
    EXPECT_THAT(config->m_RequiredTasks, testing::ElementsAre(0, 2));
    EXPECT_EQ(config->m_RewardBlock.m_Rewards.size(), 2u);
    ASSERT_EQ(config->m_Objectives.size(), 1u) << "a count of 0 asks for nothing";
    EXPECT_EQ(config->m_Objectives[0]->m_Count, 2);
    // A place past the end of the list and a room without orders both give null, so a caller has
    // to check the result.
    EXPECT_FALSE(collector.GetConfig(1, 1));
    EXPECT_FALSE(collector.GetConfig(0, 0));

    EnterBoard();
    // The second text breaks off before its closing brace. A usable record must come back from
    // both, and the pair logs a single error.
    for (const std::string_view json : {"", "{\"m_ClientTasks\": 5"}) {
        const auto record = std::dynamic_pointer_cast<ClientTaskData>(Clients()->ParseData(std::string(json)));
        ASSERT_TRUE(record) << json;
        EXPECT_THAT(record->m_ClientTasks, testing::IsEmpty());
    }
    EXPECT_EQ(Logged("Error in parse data for ClienTaskController"), 1);
}

// The shipped sheet has no rows, so the test of every keyed sheet plants none in it: this one does. An order is drawn
// by its place in its room's list, so a second of one id is kept, and named.
TEST(ClientOrdersSheetTest, AnIdTwiceInARoomIsNamedAndKept) {
    // The scope has to exist before the parsing, since it gathers the notes made while it is
    // alive. Its name is the one the note begins with.
    const SheetNotes::Scope notes("QB Balance - Tasks");
    const auto collector = ClientTasks::Parse(
        "Main,,,,,RequeredTasks,,,,Rewards,,,Objective1,,Objective2,,Objective3,\n"
        "Room,Task,Name,RoomObj,TaskIcon,1,2,3,4,1,2,3,Item,Cnt,Item,Cnt,Item,Cnt\n"
        "1,4,client/a,Shelf,,,,,,Coin1,,,Tools3,2,,,,\n"
        "2,4,client/b,Shelf,,,,,,Coin1,,,Tools3,2,,,,\n"
        "1,4,client/c,Shelf,,,,,,Coin1,,,Tools2,1,,,,\n");
    EXPECT_THAT(notes.Taken(), testing::ElementsAre("QB Balance - Tasks: CSV line 5: the key 1 4 is that of line 3; "
                                                    "both are kept"));
    ASSERT_TRUE(collector.GetConfig(1, 1));
    // Room 1 holds client/a at place 0 and client/c at place 1, although a row of room 2 stands
    // between them in the sheet.
    EXPECT_EQ(collector.GetConfig(1, 1)->m_Name, "client/c");
    EXPECT_TRUE(collector.GetConfig(2, 0));
}

} // namespace
} // namespace qb
