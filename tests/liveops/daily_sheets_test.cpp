/*
 * Checks how daily orders get from text to data and back. Sheet cells become objectives, sheet
 * rows are filed by difficulty and then by column, and saved records go through JSON and return
 * with their sets and counts. The tests share no state and call the parsers and records directly,
 * without starting a game.
 */
#include <gmock/gmock.h>

#include "liveops/daily/daily_data.hpp"
#include "liveops/daily/refresh_daily_quest.hpp"
#include "meta/orders/daily_task_box.hpp"

namespace qb {
namespace {

TEST(DailySheetsTest, ACellIsAChainAndALevelAndAnythingElseIsEmptyOrRefused) {
    struct Case {
        std::string_view cell;
        std::string chain;
        int level;
    };
    for (const auto& [cell, chain, level] :
         std::vector<Case>{{"Tools12", "Tools", 12}, {"Tools", "", 0}, {"3Tools", "", 0}, {"", "", 0}}) {
        // The count is passed in beside the cell, so it stays 2 even for a cell that yields no
        // chain. "3Tools" starts with its digit and so counts as empty, not as level 3.
        const DailyObjective objective = DailyObjective::FromCell(cell, 2);
        EXPECT_EQ(objective.Name, chain) << cell;
        EXPECT_EQ(objective.Tier, level) << cell;
        EXPECT_EQ(objective.Count, 2);
    }
    // Letters after the digits are refused with an error, unlike the cells above, which quietly
    // give an empty objective.
    EXPECT_THROW(DailyObjective::FromCell("Tools3b", 1), Error);
}

TEST(DailySheetsTest, EachRowGivesOneItemToEachColumnOfItsDifficulty) {
    const DailyDefaults defaults = DailyTasksParser::Parse(
        "Difficulty,Objective1,,Objective2,,Objective3,\n"
        ",Item,Cnt,Item,Cnt,Item,Cnt\n"
        "easy,Tools2,1,Tea3,2,,\n"
        "easy,Paint2,1,Cloth3,1,,\n"
        ",Pots2,1,,,,\n"
        "hard,Tree7,1,Tree6,1,Tree5,1\n"
        "hard,Paint5,1,Cloth4,1,,\n");
    // Joins chain and level again, so that a column can be compared with the cells as they stand
    // in the sheet.
    const auto names = [](const std::vector<DailyObjective>& column) {
        std::vector<std::string> listed;
        for (const DailyObjective& item : column) listed.push_back(item.Name + std::to_string(item.Tier));
        return listed;
    };
    EXPECT_THAT(names(defaults.at(DailyTaskDifficulty::easy).at(0)), testing::ElementsAre("Tools2", "Paint2"));
    EXPECT_THAT(names(defaults.at(DailyTaskDifficulty::easy).at(1)), testing::ElementsAre("Tea3", "Cloth3"));
    EXPECT_EQ(defaults.at(DailyTaskDifficulty::easy).at(1)[0].Count, 2);
    // The Pots2 row has no difficulty. It does not inherit "easy" from the row above but goes
    // under None.
    EXPECT_THAT(names(defaults.at(DailyTaskDifficulty::None).at(0)), testing::ElementsAre("Pots2"))
        << "filed away, never drawn";
    EXPECT_THAT(names(defaults.at(DailyTaskDifficulty::hard).at(2)), testing::ElementsAre("Tree5"))
        << "a row with fewer objectives adds no order for nothing";
    // The column exists though no easy row fills it: at(2) would throw if the parser left out
    // empty columns.
    EXPECT_TRUE(defaults.at(DailyTaskDifficulty::easy).at(2).empty());
    EXPECT_FALSE(defaults.contains(DailyTaskDifficulty::medium));
}

TEST(DailySheetsTest, TheRecordsKeepTheirSetsAndCountsThroughTheirTextForm) {
    DailyBaseData record;
    // The sets hold levels 1 to 4, so the last one added, which Current() gives, is Tools4.
    for (int set = 0; set < 4; ++set) {
        DailyContainer container;
        container.EasyTasks.push_back(
            DailyTask::Make({set + 1, "Tools"}, ItemFindIn::Field, DailyTaskDifficulty::easy));
        record.AddDailyContainer(container);
    }
    record.Current()->EasyTasks[0]->SetCollect(1);
    std::string json = record.ToJson();
    // The text found is 16 characters long, the length that the replacement below overwrites.
    const std::size_t name = json.find(R"("Name": "Tools4")");
    ASSERT_NE(name, json.npos) << json;
    // The name is written for others, and read from the chain and level.
    json.replace(name, 16, R"("Name": "Cloth9")");
    const auto read = BaseData::DeserializeFromJson<DailyBaseData>(json);
    ASSERT_EQ(read->LastDailies.size(), 3u) << "the oldest of four is dropped";
    const DailyTask& task = *read->Current()->EasyTasks[0];
    EXPECT_EQ(task.Name(), "Tools4");
    read->RenameTasks();
    // RenameTasks writes the name again from chain and level, so the false Cloth9 is gone from the
    // next save.
    EXPECT_NE(read->ToJson().find(R"("Name": "Tools4")"), std::string::npos);
    EXPECT_EQ(task.Collect(), 1);
    EXPECT_EQ(task.FindIn, 1);
    EXPECT_EQ(read->Time.Value(), DateTime::From({2021, 8, 1}));

    RefreshData refreshes;
    refreshes.m_RefreshesData[2].m_AmountRefreshes = 2;
    EXPECT_EQ(BaseData::DeserializeFromJson<RefreshData>(refreshes.ToJson())->m_RefreshesData[2].m_AmountRefreshes, 2);
}

TEST(DailySheetsTest, ADailysNameGivesItsChainFromTheLettersAndItsLevelFromTheDigits) {
    EXPECT_EQ(DailyTaskBox::ParseName("Tools3"), (GIKey{3, "Tools"}));
    // Letters and digits are gathered separately from the whole name, and other characters are
    // dropped: 1 and 2 make 12, and the x joins the chain.
    EXPECT_EQ(DailyTaskBox::ParseName("To_ol s1x2"), (GIKey{12, "Toolsx"}));
    EXPECT_FALSE(DailyTaskBox::ParseName("Tools"));
    EXPECT_EQ(DailyTaskBox::GetRewardByDifficult(DailyTaskDifficulty::hard), (GIKey{3, "Dailychest"}));
    EXPECT_FALSE(DailyTaskBox::GetRewardByDifficult(DailyTaskDifficulty::None));
}

} // namespace
} // namespace qb
