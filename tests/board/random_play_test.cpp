/*
 * Plays 400 random moves in a corner of the board and checks after each that the saved list and
 * the items shown are the same. Once the board has had time to settle, it checks that items rest
 * on their tiles and that no ghosts or merge effects remain, then reopens the board and compares
 * again. The test parameter seeds the dice.
 */
#include <random>

#include "board/field/gi_ghost.hpp"
#include "board/merge/merge_effects.hpp"
#include "board/tiles/tile_controller.hpp"
#include "mechanics/mechanics_test.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

/// Few types, so that they meet often, and between them every mechanic.
constexpr std::array kItems{
    "Tools1",
    "Tools1",
    "Tools2",
    "Tools4",
    "Tools1{#Locked}",
    "Tools2{#Locked|BlockVisible:1}",
    "Tools2{#Bubble|Time:4}",
    "Toolbox2",
    "Toolbox3",
    "Beehive2",
    "Chest1",
    "EnergyChest1",
    "Stall1",
    "Baking2",
    "Coin1",
    "Rewind1",
    "Joker1",
    "Ss_booster1",
    "Duplicate1",
    "Tesla1",
    "Hourglass1",
};

/// A hasty player, who taps and drags at random and waits for no animation, in a corner of the board.
class RandomPlayTest : public MechanicsTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1; the limit must not be 0.
    int Below(std::size_t limit) { return static_cast<int>(m_Dice() % limit); }
    // Braces evaluate from left to right, so the column is drawn before the row with any compiler
    // and a seed keeps its meaning.
    Point AnyCell() { return {Below(4), Below(3)}; }

    void MakeAMove() {
        const Point cell = AnyCell();
        if (!ItemAt(cell)) {
            // Tools1 stands twice among the 21 entries, which doubles its chance.
            Put(kItems[Below(kItems.size())], cell);
        } else if (Below(3) == 0) {
            Use(cell);
        } else {
            // Now and then beside the field, or out of the corner, which keeps the types in it changing.
            HoldOver(cell, Below(5) == 0 ? Point{Below(10), Below(7) - 1} : AnyCell());
            Release();
        }
        // Waits 0 to 7 frames, so the next move can begin while this one is still animating.
        Frames(Below(8));
        if (const Ref<Window> window = WindowsController::Instance()->ActiveWindow()) window->Hide();
        if (GIMaster::Field()->IsFull() || Below(4) == 0) Discard(AnyCell());
    }

    static void Discard(Point cell) {
        if (ItemAt(cell)) GIMaster::Field()->RemoveItem(ItemAt(cell));
    }

    static void ExpectAtRest(const GameItem& item) {
        SCOPED_TRACE(item.Key().ToString() + item.Coordinates().ToString());
        EXPECT_LT(glm::distance(item.Position(), TileController::GetPosition(item.Coordinates())), 0.01f);
        EXPECT_NEAR(item.GetNode().LocalScale().x, 1, 0.01f);
        EXPECT_TRUE(item.GetNode().IsActive());
        EXPECT_EQ(item.IconRenderer()->color.a, 1);
        EXPECT_EQ(item.IconRenderer()->sortingOrder, 0);
        EXPECT_FALSE(item.HasBox(GIModuleType::BlockInteraction));
    }

    static void ExpectSavedAsShown() {
        const GIDataList& saved = GIMaster::Field()->ItemsDataList();
        ASSERT_EQ(std::ssize(saved), ItemsCount());
        // Compares the pointers, not the contents: the board must show the very objects that are
        // in the list, so an equal copy fails.
        for (const auto& data : saved) ASSERT_EQ(ItemAt(data->coordinates)->Data(), data);
    }

private:
    std::mt19937 m_Dice{GetParam()};
};

TEST_P(RandomPlayTest, LeavesEveryItemOnItsTileAndInTheSave) {
    SetConstant("ExpAfterTask", "0");
    SetConstant("BubbleStartSpawnAfterTaskOnFirstRoom", "0");
    OpenBoard({"Tools1"});
    for (int move = 0; move < 400; ++move) {
        MakeAMove();
        // An ASSERT inside a helper leaves only the helper; this wrapper ends the run at the first
        // bad move and names it.
        ASSERT_NO_FATAL_FAILURE(ExpectSavedAsShown()) << "after move " << move;
    }

    Play(8);
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) ExpectAtRest(*item);
    EXPECT_EQ(World::FindAll<GIGhost>(Search::All).size(), 0u);
    EXPECT_EQ(World::FindAll<MergeAllownEffect>().size(), 0u);
    ReopenBoard();
    ExpectSavedAsShown();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1u, 2u));

} // namespace
} // namespace qb
