/*
 * Exercises the boosters by dropping them on items and reading back the state modules of both
 * sides. Most tests lay out a board, adjust a balance entry or a charge count, drag, and compare
 * what remains in the booster with what the target gained. Several reopen the board, so the
 * results must also survive saving and loading.
 */
#include "board/merge/merge_controller.hpp"
#include "mechanics/auto_spawn/auto_spawn_box.hpp"
#include "mechanics/boosters/splitter_module.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/mechanics_test.hpp"

namespace qb {
namespace {

// Rewind1 holds 1800 seconds. Chest2 opens in 900, and Toolbox1 refills in 2700.
class BoostersTest : public MechanicsTest {
protected:
    // Returns a reference into the item's own state, so a test can also write through it. The cell
    // must hold an item that has this module, because both are dereferenced unchecked.
    template <class State>
    static State& StateAt(Point cell) {
        return *ItemAt(cell)->Data()->GetModule<State>();
    }
    static float StoreAt(Point cell) { return StateAt<ModuleDatas::Rewind>(cell).currentTimeRewind; }
};

TEST_F(BoostersTest, ARewindKeepsWhatATimerDidNotNeedAndIsSpentByALongerOne) {
    // The chest needs 900 of the 1800 seconds, so 900 stay in the store. The emptied toolbox needs
    // 2700: the remaining 900 leave 1800, and 600 seconds away leave 1200. The booster, now at
    // zero, is gone.
    OpenBoard({"Rewind1,,Chest2,,,,Toolbox1"});
    Act({2, 0}, "Chest");
    DragCell({0, 0}, {2, 0});
    EXPECT_TRUE(BoxAt<GIBox::Chest>({2, 0})->Data().opened);
    EXPECT_NEAR(StoreAt({0, 0}), 900, 5);

    BoxAt<GIBox::ClickSpawn>({6, 0})->Data().contains = 1;
    Use({6, 0});
    DragCell({0, 0}, {6, 0});
    Play(2.5);
    ReopenBoard(600);
    EXPECT_EQ(CountOf("Rewind1"), 0);
    EXPECT_NEAR(BoxAt<GIBox::ClickSpawn>({6, 0})->TimeLeft(), 1200, 30);
}

TEST_F(BoostersTest, ARewindEndsOnePeriodOfAHiveButFillsATappedProducerToTheTop) {
    OpenBoard({"Beehive1,,,,Rewind1{#Rewind|ValueRewind:6000},,,Toolbox1"});
    DragCell({1, 0}, {5, 5});
    DragCell({4, 0}, {0, 0});
    EXPECT_EQ(BoxAt<GIBox::AutoSpawn>({0, 0})->Amount(), 3);
    // One period of the hive costs 300 seconds, although the store could pay for many more.
    EXPECT_NEAR(StoreAt({4, 0}), 6000 - 300, 10);

    // At 13 charges a period, the empty toolbox needs two periods to reach its limit of 24 (13,
    // then 26 cut to 24). That costs 5400 of the 5700 seconds and leaves 300.
    Balance<ModuleConfigs::ClickSpawn>("Toolbox1").restoreAmount = 13;
    StateAt<ModuleDatas::ClickSpawn>({7, 0}).contains = 1;
    Use({7, 0});
    DragCell({4, 0}, {7, 0});
    EXPECT_EQ(BoxAt<GIBox::ClickSpawn>({7, 0})->Amount(), 24);
    EXPECT_NEAR(StoreAt({4, 0}), 6000 - 300 - 2 * 2700, 15);
}

TEST_F(BoostersTest, RewindsThatMergeLikeOrdinaryItemsKeepBothStores) {
    OpenBoard({"Tea1"});
    // Rewind1 is given an ordinary merge into itself here, so the controller's general path, not
    // the booster drop, has to add up 200 and 300.
    auto& merge = AddModule<ModuleConfigs::Merge>("Rewind1");
    merge.canMerge = true;
    merge.mergeResult = GIData::Create({1, "Rewind"});
    MergeController::Instance()->Merge(Put("Rewind1{#Rewind|ValueRewind:200}", {3, 3}),
                                       Put("Rewind1{#Rewind|ValueRewind:300}", {4, 3}));
    EXPECT_EQ(StoreAt({4, 3}), 500);
}

TEST_F(BoostersTest, RewindsAndSplittersJoinTheirOwnKind) {
    // Rewinds are in row 0 and splitters in row 1. The plain Rewind1 brings its full 1800 seconds,
    // so the joined store is 200 + 1800 = 2000.
    OpenBoard({"Ss_booster1,Ss_booster1", "Rewind1{#Rewind|ValueRewind:200},Rewind1"});
    DragCell({0, 0}, {1, 0});
    DragCell({0, 1}, {1, 1});
    Play(3);
    ReopenBoard();
    EXPECT_EQ(ItemsCount(), 2);
    EXPECT_EQ(StoreAt({1, 0}), 2000);
    EXPECT_EQ(StateAt<ModuleDatas::Splitter>({1, 1}).currentCount, 2);
}

TEST_F(BoostersTest, ASplittersLastChargeUsesItsOwnTileAndAloneWorksOnAFullBoard) {
    OpenBoard({"Ss_booster1,,,,Tools4"});
    StateAt<ModuleDatas::Splitter>({0, 0}).currentCount = 2;
    DragCell({0, 0}, {4, 0});
    EXPECT_EQ(CountOf("Tools3"), 2);
    EXPECT_EQ(KeyAt({0, 0}), "Ss_booster1");

    // With no free cell left, the second half can go only where the spent splitter stood, at (0,
    // 0). The first split still had a charge left over, so the splitter kept that tile.
    FillFreeCells("Tea1");
    DragCell({0, 0}, {4, 0});
    Play(0.5);
    EXPECT_EQ(KeyAt({0, 0}), "Tools2");
    DragCell({0, 0}, {4, 0});
    EXPECT_EQ(KeyAt({4, 0}), "Tools3") << "the halves are ordinary items once the burst is over";
}

TEST_F(BoostersTest, ADoublersCopyHasAStateOfItsOwn) {
    OpenBoard({"Duplicate1,,,Toolbox1"});
    Balance<ModuleConfigs::Merge>("Toolbox1").allowDoublerMerge = true;
    // The copy takes the doubler's tile at (0, 0). Using the original lowers it from 3 to 2, and a
    // copy sharing its state would drop as well.
    StateAt<ModuleDatas::ClickSpawn>({3, 0}).contains = 3;
    DragCell({0, 0}, {3, 0});
    Use({3, 0});
    EXPECT_EQ(StateAt<ModuleDatas::ClickSpawn>({3, 0}).contains, 2);
    EXPECT_EQ(StateAt<ModuleDatas::ClickSpawn>({0, 0}).contains, 3);
}

TEST_F(BoostersTest, AJokerMergesButBreaksNoCrate) {
    // The crate is next to the merge cell, so it would be within reach if a Joker's merge opened
    // its neighbours.
    OpenBoard({"Joker1,,,Tools3,Tea1{#Locked|BlockVisible:1}"});
    DragCell({0, 0}, {3, 0});
    EXPECT_EQ(KeyAt({3, 0}), "Tools4");
    EXPECT_EQ(SelectionController::Instance()->Selected(), ItemAt({3, 0}));
    EXPECT_EQ(ItemsCount(), 2);
    EXPECT_TRUE(ItemAt({4, 0})->IsHardLocked());
}

TEST_F(BoostersTest, NoneWorksFromABubbleNorOnWhatItMustNotTouch) {
    OpenBoard({"Tea1"});
    // Splitting is allowed for Tools1 here, so the last pair below is not refused merely because
    // this flag is off.
    Balance<ModuleConfigs::Merge>("Tools1").allowSplitterMerge = true;
    const std::pair<std::string, std::string> drops[] = {
        {"Joker1{#Bubble}", "Tools3"},   {"Duplicate1{#Bubble}", "Tools3"}, {"Ss_booster1{#Bubble}", "Tools3"},
        {"Rewind1{#Bubble}", "Rewind1"}, {"Rewind1", "Rewind1{#Locked}"},   {"Ss_booster1", "Ss_booster1{#Bubble}"},
        {"Joker1", "Tools3{#Locked}"},   {"Ss_booster1", "Tools1"},
    };
    for (const auto& [boosterText, targetText] : drops) {
        const GameItemList pair{Put(boosterText, {3, 3}), Put(targetText, {6, 3})};
        DragCell({3, 3}, {6, 3});
        // Three items are the Tea1 and the untouched pair. The pair is removed after each round so
        // that the next count starts from one again.
        ASSERT_TRUE(pair[0] && pair[1] && ItemsCount() == 3) << boosterText << " on " << targetText;
        GIMaster::Field()->RemoveItems(pair);
    }
}

} // namespace
} // namespace qb
