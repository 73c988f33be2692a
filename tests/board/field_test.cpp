/*
 * Follows board items from the balance sheets into item configs, onto the field and back into the
 * saved record that the board and the room share. The sheet tests call Start, then build or cut an
 * Items sheet as text and parse it directly, so they open no board. The board tests open one with
 * EnterBoard or OpenBoard, act through GIMaster, the field or an item, and read the cells back.
 * Content is replaced or removed before the board opens, and the tests of saved state reload or
 * change scene so that the field is built again from its record.
 */
#include "board/field/game_items_mirror_controller.hpp"
#include "board/field/icon_provider.hpp"
#include "board/field/item_clock.hpp"
#include "board/field/play_type_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/sheets/game_items_table_parser.hpp"
#include "board/sheets/item_modules.hpp"
#include "mechanics/auto_upgrade/auto_upgrade_module.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

class FieldTest : public BoardTest {};

// A box whose priority the test chooses. Its own status is a default one and the test sends the
// ticks by hand, so the time on the clock tells which box the clock follows.
class ClockBox : public GIBox::Casted<ModuleDatas::AutoUpgrade, ModuleConfigs::AutoUpgrade>, public IControlClocks {
public:
    explicit ClockBox(int priority) : m_Priority(priority) {}

    int ClockControlPriority() const override { return m_Priority; }
    bool IsTimerVisible() const override { return true; }
    TimerStatus CurrentStatus() const override { return {}; }

private:
    int m_Priority;
};

TEST_F(FieldTest, EveryItemThatTheSheetsNameExistsAndHasAnIcon) {
    EnterBoard();
    // The count is of items standing on the field and the list is of saved records. A record that
    // could not be placed stays in the list, so equal numbers mean that the whole default field
    // was placed.
    EXPECT_EQ(GIMaster::Field()->ItemsCount(), std::ssize(GIMaster::Field()->ItemsDataList()));
    for (const auto& [name, chain] : GIConfigProvider::AllConfigs()) {
        for (const GIConfigPtr& type : chain) {
            SCOPED_TRACE(type->key.ToString());
            // Comparing the pointers also catches two configs with one key, since a lookup can
            // return just one of them.
            EXPECT_EQ(GIConfigProvider::GetConfig(type->key), type);
            const auto merge = type->GetModule<ModuleConfigs::Merge>();
            if (merge && merge->canMerge) {
                EXPECT_TRUE(GIConfigProvider::GetConfig(merge->mergeResult->key));
            }
        }
    }
    EXPECT_EQ(Logged("Не вставлен Арт"), 0);
    // A collection name written as a path must not lead to a picture elsewhere: it gives the same
    // sprite as Tree1.
    EXPECT_EQ(IconProvider::GetGISprite({1, "../Images/LockBox"}), IconProvider::GetGISprite({1, "Tree"}));
}

/// The shipped Items sheet's two header rows, then one row for each map of "Group.Column" to a cell: whatever columns
/// the sheet has, and in whatever order, each row sets only the cells that it names.
std::string ItemsSheet(const std::string& shipped, const std::vector<std::map<std::string, std::string>>& rows) {
    std::istringstream lines(shipped);
    std::string groupRow, columnRow;
    std::getline(lines, groupRow);
    std::getline(lines, columnRow);
    const auto cells = [](const std::string& row) {
        std::vector<std::string> cells;
        std::istringstream stream(row);
        for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
        // getline yields nothing after a final comma, so the last empty cell is added by hand:
        // "A,B," must give three cells, or the names would fall out of step with the columns.
        if (!row.empty() && row.back() == ',') cells.emplace_back();
        return cells;
    };
    const std::vector<std::string> groups = cells(groupRow), columns = cells(columnRow);
    std::vector<std::string> names;
    std::string group;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        // A group's name stands over its first column and holds until the next name. "Key,,Base"
        // over "Collection,ID,Group" gives Key.Collection, Key.ID and Base.Group.
        if (column < groups.size() && !groups[column].empty()) group = groups[column];
        names.push_back(group + "." + columns[column]);
    }
    std::string sheet = groupRow + "\n" + columnRow + "\n";
    for (const auto& row : rows) {
        // A name that matches no column would otherwise be dropped silently and the test would run
        // on a row without that cell.
        for (const auto& [name, cell] : row) EXPECT_TRUE(std::ranges::count(names, name)) << "no column " << name;
        for (std::size_t column = 0; column < names.size(); ++column) {
            const auto cell = row.find(names[column]);
            // Cells are written without quotes, so a value passed in must not contain a comma.
            sheet += (column ? "," : "") + (cell == row.end() ? std::string() : cell->second);
        }
        sheet += "\n";
    }
    return sheet;
}

TEST_F(FieldTest, TheItemsSheetSortsChainsAndFillsInDefaults) {
    Start();
    // The rows are out of order on purpose: level 2 comes before level 1, and between them is a
    // row whose ID is no number, which must be left out without stopping the parse.
    const GIBigConfig all = GameItemsTableParser::ParseCSV(
        ItemsSheet(
            content.Read("balance", "QB Balance - Items"),
            {{{"Key.Collection", "Tree"},
              {"Key.ID", "2"},
              {"Base.Group", "Late"},
              {"Merge.BubbleChance", "25"},
              {"Merge.AllowJokerMerge", "TRUE"},
              {"Collect.In", "TRUE"},
              {"Collect.Currency", "SpeedUp"}},
             {{"Key.Collection", "Tree"}, {"Key.ID", "x"}},
             {{"Key.Collection", "Tree"}, {"Key.ID", "1"}, {"Collect.In", "TRUE"}, {"Collect.Currency", "Hard"}}}),
        {});
    ASSERT_EQ(all.GetCollection("Tree").size(), 2u);
    // Tree2's row says Late, yet the chain is listed under Other: after sorting, Tree1 comes
    // first, and its group cell is empty.
    EXPECT_THAT(all.GetCollectionsByGroup("Other"), ElementsAre("Tree"));

    const GIConfigPtr first = all.GetConfig({1, "Tree"}), second = all.GetConfig({2, "Tree"});
    // Tree1's row fills no Merge cell and gets no Merge module at all, while Tree2 has the module
    // but cannot merge.
    EXPECT_FALSE(first->HasModule(GIModuleType::Merge));
    EXPECT_THAT(*first->GetModule<ModuleConfigs::Collect>()->TryGetCurrencyParams(),
                testing::FieldsAre(CurrencyType::Hard, 1));
    EXPECT_FALSE(second->GetModule<ModuleConfigs::Merge>()->canMerge);
    // The sheet holds percent and the config a fraction: 25 becomes 0.25.
    EXPECT_FLOAT_EQ(second->GetModule<ModuleConfigs::Merge>()->bonusChance, 0.25f);
    // Neither row gives an amount, and the default depends on the currency: 1 for Hard, 3600 for
    // SpeedUp, which is read as a time boost.
    EXPECT_EQ(second->GetModule<ModuleConfigs::Collect>()->TryGetTimeBoostParams()->value, 3600);
}

// Splits at commas outside quotes and keeps the quote marks in the cells, so joining the cells
// with commas gives the line back unchanged. A doubled quote flips the state twice and so has no
// effect on it. An empty line gives one empty cell. A quoted line break is not handled, because
// callers pass single lines.
std::vector<std::string> CsvCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

/// The group and the name of each column of a sheet with column groups.
std::vector<std::pair<std::string, std::string>> SheetColumns(const std::string& sheet) {
    std::istringstream lines(sheet);
    std::string groupRow, columnRow;
    std::getline(lines, groupRow);
    std::getline(lines, columnRow);
    const std::vector<std::string> groups = CsvCells(groupRow);
    std::vector<std::pair<std::string, std::string>> columns;
    std::string group;
    for (const std::string& column : CsvCells(columnRow)) {
        // Until the new pair is added, columns.size() is the index of the column being read. The
        // bounds check covers a group row shorter than the row of names.
        if (columns.size() < groups.size() && !groups[columns.size()].empty()) group = groups[columns.size()];
        columns.emplace_back(group, column);
    }
    return columns;
}

/// The sheet without the columns for which `drop` holds, given the group and the name.
std::string WithoutColumns(const std::string& sheet,
                           const std::function<bool(std::string_view, std::string_view)>& drop) {
    const auto columns = SheetColumns(sheet);
    std::vector<bool> kept;
    // The group passed to drop is the one carried along from the left, so a column under a blank
    // group cell is still judged by its real group.
    for (const auto& [group, name] : columns) kept.push_back(!drop(group, name));
    // A group's name stands over the first of its columns that is left.
    std::string header, last;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (!kept[column]) continue;
        const std::string& group = columns[column].first;
        // With the group row "Key,,Sell," and the first column dropped, this builds "Key,Sell,":
        // Key moves to its second column, and the blank after Sell stays because the group has not
        // changed.
        header += (header.empty() && last.empty() ? "" : ",") + (group == last ? "" : group);
        last = group;
    }
    std::string result = header + "\n";
    std::istringstream lines(sheet);
    std::string line;
    // The old group row is skipped, since the header built above replaces it. The row of column
    // names is cut in the loop like a row of data.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const std::vector<std::string> cells = CsvCells(line);
        std::string row;
        // A flag is needed because the first kept cell may be empty: testing row for emptiness
        // would then lose the comma after it and shift the rest of the line left.
        bool first = true;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Cells beyond the last named column have no entry in kept and are copied as they are.
            if (column < kept.size() && !kept[column]) continue;
            row += (first ? "" : ",") + cells[column];
            first = false;
        }
        result += row + "\n";
    }
    return result;
}

// Lists the types in the order in which the item holds its modules, so comparing two lists checks
// the order as well.
std::vector<GIModuleType> ModulesOf(const GIConfig& item) {
    std::vector<GIModuleType> types;
    for (const auto& module : item.modules) types.push_back(module->ModuleType());
    return types;
}

// An Items sheet written before a module was added, or for a board that has no use for one, lacks the module's group.
TEST_F(FieldTest, ASheetWithoutAModulesGroupReadsAsNoItemHavingTheModule) {
    Start();
    const std::string shipped = content.Read("balance", "QB Balance - Items");
    const GIBigConfig all = GameItemsTableParser::ParseCSV(shipped, {});
    ASSERT_FALSE(ItemModules::All().empty());
    for (const ItemModuleKind& kind : ItemModules::All()) {
        SCOPED_TRACE(kind.group);
        const std::string without =
            WithoutColumns(shipped, [&](std::string_view group, std::string_view) { return group == kind.group; });
        // Cutting out a whole group must not leave its columns under a neighbour's name or make a
        // group that the parser does not know.
        EXPECT_THAT(GameItemsTableParser::UnreadGroups(without), testing::IsEmpty());
        const GIBigConfig read = GameItemsTableParser::ParseCSV(without, {});
        int had = 0;
        for (const auto& [name, chain] : all.allConfigs) {
            for (const GIConfigPtr& item : chain) {
                std::vector<GIModuleType> expected = ModulesOf(*item);
                // std::erase returns how many it removed, so had counts the items with this
                // module, while expected keeps the others in order. An item with Collect, Merge
                // and Sell must read as Collect and Sell once the Merge group is gone.
                had += std::erase(expected, kind.type);
                EXPECT_EQ(ModulesOf(*read.GetConfig(item->key)), expected) << item->key.ToString();
            }
        }
        EXPECT_GT(had, 0) << "no shipped item has the module, so the walk shows nothing";
    }
}

TEST_F(FieldTest, AColumnMissingFromAGroupThatTheSheetHasIsNamed) {
    Start();
    const std::string shipped = content.Read("balance", "QB Balance - Items");
    const auto columns = SheetColumns(shipped);
    for (const ItemModuleKind& kind : ItemModules::All()) {
        // A group of the one column "In" goes whole with it, and reads as the module being out.
        if (std::ranges::count(columns, kind.group, [](const auto& column) { return column.first; }) < 2) continue;
        const std::string without = WithoutColumns(shipped, [&](std::string_view group, std::string_view column) {
            return group == kind.group && column == "In";
        });
        // Several groups have a column named In, so the message must name the group as well as the
        // column to be of use.
        EXPECT_THAT([&] { GameItemsTableParser::ParseCSV(without, {}); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("[In]"), testing::HasSubstr(std::string(kind.group)))));
    }
    // The rule is not special to In: a group that is present must also have its value columns.
    const std::string noPrice = WithoutColumns(
        shipped, [](std::string_view group, std::string_view column) { return group == "Sell" && column == "Price"; });
    EXPECT_THAT(
        [&] { GameItemsTableParser::ParseCSV(noPrice, {}); },
        testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr("[Price]"), testing::HasSubstr("Sell"))));
}

TEST_F(FieldTest, OffersPickOnlyFittingTypes) {
    EnterBoard();
    EXPECT_EQ(GIConfigProvider::GetSpawnConfig({})->key.ToString(), "Tree1");
    // The highest level stands in the middle, so taking simply the first or the last key would
    // fail.
    EXPECT_EQ(GIConfigProvider::GetMostExpensiveTask({{1, "Tools"}, {6, "Tools"}, {2, "Tools"}})->Level(), 6);
    // The function edits the list that it is given and takes out keys for which nothing fits.
    // Levels 1 and 2 both fail, which leaves the list empty and the result null.
    std::vector<GIKey> tooLow{{1, "Tools"}, {2, "Tools"}};
    EXPECT_FALSE(GIConfigProvider::GetRandomTastConfigs(tooLow));
    EXPECT_TRUE(tooLow.empty());
    // The pick is random, so it is drawn 20 times, with a new list each time because the call may
    // change it. For a key of level 5 no pick may be above level 3.
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<GIKey> keys{{5, "Tools"}};
        EXPECT_LE(GIConfigProvider::GetRandomTastConfigs(keys)->Level(), 3);
    }
}

TEST_F(FieldTest, ItemsThatCannotBePlacedStaySavedAndTheRestLoad) {
    AllowError("Не найден конфиг предмета");
    AllowError("There is no free cell");
    OpenBoard({"Tools99,Nothing1,Empty,Tools1"});
    GIMaster::Field()->ItemsDataList().push_back(GIData::Create({2, "Tools"}, {3, 0}));
    GIMaster::Field()->ItemsDataList().push_back(GIData::Create({3, "Tools"}, {40, 0}));
    // A record of far more items than cells tells of them once.
    for (int item = 0; item < 1000; ++item) {
        GIMaster::Field()->ItemsDataList().push_back(GIData::Create({1, "Tools"}, {3, 0}));
    }

    // Reopening places the items anew from the list changed above.
    ReopenBoard();
    EXPECT_EQ(KeyAt({3, 0}), "Tools1");
    EXPECT_EQ(GIMaster::Field()->ItemsCount(), 1);
    // The four entries of the opened row, the two records pushed singly and the 1000 pushed in the
    // loop make 1006: a record that finds no place is not deleted.
    EXPECT_EQ(GIMaster::Field()->ItemsDataList().size(), 1006u);
    EXPECT_GT(Logged("Не найден конфиг предмета Tools99"), 0);
    EXPECT_EQ(Logged("There is no free cell"), 1);
    // Tools2 and the 1000 copies of Tools1 want the cell that the first Tools1 holds, and Tools3
    // lies off the board at column 40. That makes 1002 items in one message, which names the first
    // in list order.
    EXPECT_EQ(Logged("There is no free cell for 1002 items, the first Tools2 at [3:0]"), 1);
}

TEST_F(FieldTest, AnItemIsTakenOffTheBoardOnlyOnce) {
    OpenBoard({"Tools1"});
    const Ref<GameItem> old = ItemAt({0, 0});
    GIMaster::SwapItem(old, GIData::Create({2, "Tools"}, {0, 0}));
    // The swap has already taken this item off and put Tools2 in its cell. Removing it again must
    // neither clear the cell by its old coordinates nor lower the count a second time.
    GIMaster::Field()->RemoveItem(old);
    EXPECT_EQ(KeyAt({0, 0}), "Tools2");
    EXPECT_EQ(GIMaster::Field()->ItemsCount(), 1);
}

TEST_F(FieldTest, AMissingDefaultFieldGivesAnEmptyBoardThatWorks) {
    AllowError("default field");
    content.Remove("balance", "QB Balance - DefaultField");
    EnterBoard();
    // No cell is given, so the new item goes to the first one, which also shows that the empty
    // board has cells to place items on.
    GIMaster::CreateItem({1, "Tools"});
    EXPECT_EQ(KeyAt({0, 0}), "Tools1");
    EXPECT_EQ(GIMaster::Field()->ItemsCount(), 1);
}

TEST_F(FieldTest, AHolidayHasABoardOfItsOwnThatIsRefilledOnlyWhenEmpty) {
    content.Replace("xmas", "QB Balance - DefaultField(xmas)", "1,2\nTree1,Tree2\n");
    OpenBoard({"Tools1"});
    PlayTypeMaster::SetCurrentHoliday(Holidays::xmas);
    PlayTypeMaster::SetHoliday();
    const auto field = GIMaster::Field();
    // Each turn loads, checks and then drops one record. The first load fills the empty board with
    // 2 and leaves 1, the second keeps that 1 and leaves 0, and the third finds nothing and fills
    // it with 2 again.
    for (const std::size_t expected : {2, 1, 2}) {
        field->Load(field->GetData());
        ASSERT_EQ(field->ItemsDataList().size(), expected);
        field->ItemsDataList().pop_back();
    }
    // The story board still has its single Tools1 after all three loads.
    EXPECT_EQ(field->Data().datas.size(), 1u);
}

TEST_F(FieldTest, TheStepThatEndsHolidayPlayLeavesTheOtherBoardsAlone) {
    Start();
    PlayTypeMasterBrige step;
    for (const auto& [saved, migrated] : {std::pair{PlayType::story, PlayType::story},
                                          {PlayType::events, PlayType::events},
                                          {PlayType::holiday, PlayType::story}}) {
        const auto record = std::make_shared<PlayTypeData>();
        record->_playType = saved;
        EXPECT_EQ(std::dynamic_pointer_cast<PlayTypeData>(step.Brige(record))->_playType, migrated) << EnumName(saved);
    }
}

TEST_F(FieldTest, AnEndedEventsBoardIsDeletedFromTheRoomToo) {
    EnterBoard();
    GIMaster::Field()->Data().eventDatas = {{"event1", {}}, {"event2", {}}};
    SwitchScene();
    // The scene is now the room, where the deletion has to reach the saved record. If it did not,
    // event1 would come back when the next switch loads the board.
    GIMaster::ClearEventData("event1");
    SwitchScene();
    EXPECT_FALSE(GIMaster::Field()->Data().eventDatas.Contains("event1"));
    EXPECT_TRUE(GIMaster::Field()->Data().eventDatas.Contains("event2"));
}

TEST_F(FieldTest, TheSpiralGoesClockwiseFromTheRightAndFallsBackOnItsCentre) {
    OpenBoard({"Tools1"});
    const auto field = GIMaster::Field();
    std::vector<Point> order;
    // Each Put fills the cell just found, so the next call has to go one step further. The legs
    // grow as 1, 1, 2, 2, 3: right to {5, 2}, down to {5, 1}, left to {3, 1}, up to {3, 3}, right
    // to {6, 3}. The centre is free all the while but is not offered.
    for (int step = 0; step < 9; ++step)
        order.push_back(Put("Tools1", field->GetNearEmptyPoint({4, 2}))->Coordinates());
    EXPECT_EQ(order, (std::vector<Point>{{5, 2}, {5, 1}, {4, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    // At the corner the five neighbours outside the board are left out, and so is the centre
    // itself.
    EXPECT_THAT(field->GetEmptyTilesDonut({0, 0}), ElementsAre(Point{1, 0}, Point{0, 1}, Point{1, 1}));

    FillFreeCells("Tools1");
    EXPECT_TRUE(field->IsFull());
    // On a full board the centre comes back although it is taken, so the result alone does not
    // prove that a cell is free.
    EXPECT_EQ(field->GetNearEmptyPoint({2, 2}), (Point{2, 2}));
    // The only free cell is in the corner farthest from {0, 0}, so the search must go on through
    // the many steps that fall outside the board.
    field->RemoveItem(ItemAt({9, 5}));
    EXPECT_EQ(field->GetNearEmptyPoint({0, 0}), (Point{9, 5}));
}

TEST_F(FieldTest, TheClockFollowsTheFirstBoxOfTheHighestPriority) {
    OpenBoard({"Tools1"});
    const Ref<GameItem> item = ItemAt({0, 0});
    const auto clock = item->GetNode().GetComponentInChildren<ItemClock>(Search::All);
    const std::array boxes{std::make_shared<ClockBox>(-10), std::make_shared<ClockBox>(10),
                           std::make_shared<ClockBox>(10)};
    for (const auto& box : boxes) item->AddBox(box);

    // Each tick carries its box's index as the time. Box 1 ticks first; box 0 has a lower
    // priority, and box 2 has an equal one but was added later, so neither may replace the 1, even
    // though they tick afterwards.
    for (const int index : {1, 0, 2}) boxes[index]->OnTimerTick(TimerStatus(static_cast<float>(index), 4));
    EXPECT_TRUE(clock->GetNode().IsActive());
    EXPECT_EQ(clock->ActualTimerInfo().Time(), 1);
}

TEST_F(FieldTest, AMarkIsShownOnceAndMayBeSwitchedOffRepeatedly) {
    OpenBoard({"Light5"});
    const Ref<GameItem> item = ItemAt({0, 0});
    // Switching on twice counts as once, so a single switch-off clears the mark.
    for (const bool active : {true, true, false}) item->SetTasksMark(active, TypeTask::Orange);
    EXPECT_FALSE(item->HasTaskMark());
    item->SetTasksMark(false, TypeTask::Orange);
    EXPECT_TRUE(item->HasTaskMarkByType(TypeTask::Orange));
}

TEST_F(FieldTest, TheRoomTakesOnlyFreeItemsOffTheSavedBoard) {
    BoardHand::SetBoard(*this, {"Tools1{#Locked},Tools1,Tools1{#Bubble},Tools1,Tools1"});
    EnterRoom();
    const auto mirror = GameItemsMirrorController::Instance();
    // Three of the five are free, since the locked one and the one in a bubble do not count.
    // Asking for 4 fails and takes nothing, as the count of 3 afterwards shows.
    EXPECT_FALSE(mirror->TryRemoveGameItems({1, "Tools"}, 4));
    EXPECT_EQ(mirror->GetItemsCount({1, "Tools"}), 3);
    EXPECT_TRUE(mirror->TryRemoveGameItems({1, "Tools"}, 2));

    SwitchScene();
    // An empty cell adds no text, so a single Tools1 means that the locked item stayed at {0, 0}
    // while cells 1 and 3 were emptied. The free item in cell 4 is left, as the two were taken in
    // board order.
    EXPECT_EQ(KeyAt({0, 0}) + KeyAt({1, 0}) + KeyAt({3, 0}), "Tools1");
    EXPECT_EQ(KeyAt({4, 0}), "Tools1");
}

} // namespace
} // namespace qb
