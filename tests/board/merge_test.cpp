/*
 * Merges items by dragging one cell onto another in one-row layouts, then reads the board back:
 * where bonus items land, how many charges a merged producer keeps, and how a merge makes room for
 * a reward that was waiting. The tests change balance entries in place, before the drag that
 * depends on them.
 */
#include "mechanics/mechanics_test.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

class MergeTest : public MechanicsTest {
protected:
    // A reference into the item's own data, so a test can set the count as well as read it. The
    // cell must hold an item with a ClickSpawn module.
    static int& Charges(Point cell) { return ItemAt(cell)->Data()->GetModule<ModuleDatas::ClickSpawn>()->contains; }

    /// Two toolboxes that never refill, with two and three charges left.
    void OpenWithHalfUsedProducers() {
        SetFlag("SaveParentCount", "1");
        OpenBoard({"Toolbox1,,Toolbox1"});
        Balance<ModuleConfigs::ClickSpawn>("Toolbox1").canRestore = false;
        Charges({0, 0}) = 2;
        Charges({2, 0}) = 3;
    }
};

TEST_F(MergeTest, ANewPlayerGetsNoBonus) {
    OpenBoard({"Books1,Books1"});
    Balance<ModuleConfigs::Merge>("Books1").bonus = {GIData::Create({1, "XpStar"})};
    DragCell({0, 0}, {1, 0});
    EXPECT_EQ(ItemsCount(), 1);
}

TEST_F(MergeTest, BonusItemsLandAroundTheResultForAsLongAsThereIsRoom) {
    SetConstant("ExpAfterTask", "0");
    OpenBoard({"Books1,Books1,,,,Books1,Books1"});
    auto& merge = Balance<ModuleConfigs::Merge>("Books1");
    merge.bonus = {GIData::Create({1, "XpStar"}), GIData::Create({1, "Coin"})};
    merge.bonusChance = 0;
    DragCell({0, 0}, {1, 0});
    EXPECT_EQ(KeyAt({1, 0}) + KeyAt({2, 0}) + KeyAt({0, 0}), "Books2XpStar1Coin1");

    FillFreeCells("Books5");
    DragCell({5, 0}, {6, 0});
    // Cell 5, left by the dragged item, is the one free place: the first bonus takes it, and Coin1
    // still counts one, from the first merge.
    EXPECT_EQ(KeyAt({5, 0}), "XpStar1");
    EXPECT_EQ(CountOf("Coin1"), 1);
}

TEST_F(MergeTest, AProducerThatNeverRefillsInheritsTheChargesOfBothParents) {
    OpenWithHalfUsedProducers();
    DragCell({0, 0}, {2, 0});
    EXPECT_EQ(Charges({2, 0}), 5);
}

TEST_F(MergeTest, InheritingTakesOneGroupOfADropQueueForEachParent) {
    OpenWithHalfUsedProducers();
    Balance<ModuleConfigs::Merge>("Toolbox1").mergeResult = ParsingExtentions::ParseGIData(
        "Toolbox2{#ClickSpawn|DropQueue:[Tools1;1,pause,Tools1;2,pause,Tools1;4,pause,Tools1;8,pause]}");
    DragCell({0, 0}, {2, 0});
    // Of the groups 1, 2, 4 and 8 the result holds the second and third, 6 charges, and 8 stays
    // queued. The parents' own 2 and 3 would have made 5.
    EXPECT_EQ(Charges({2, 0}), 2 + 4);
    EXPECT_EQ(ItemAt({2, 0})->Data()->GetModule<ModuleDatas::ClickSpawn>()->m_DropQueueAmount, std::vector{8});
}

TEST_F(MergeTest, AnItemThatFindsTheFieldFullWaitsAmongTheRewardsUntilAMergeMakesRoom) {
    OpenBoard({"Books1,Books1"});
    FillFreeCells("Books8");
    EXPECT_FALSE(GIMaster::CreateItem({3, "Tea"}));
    ASSERT_EQ(PocketController::Instance()->GetQueue(PlayType::story).size(), 1u);

    DragCell({0, 0}, {1, 0});
    Tap("PocketButton");
    EXPECT_EQ(KeyAt({0, 0}), "Tea3");
}

} // namespace
} // namespace qb
