/*
 * Tests the freezer and trashcan tiles of an event board and the timers of items that change into
 * others with time. The fixture replaces the event's tables before anything is loaded, then enters
 * the room, adds the transformations and opens the event's board. The tests move items between a
 * plain cell and the two tiles, let time pass, and read the item's key or its transformation
 * state.
 */
#include "content/bundles/bundles.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"
#include "mechanics/transformation/transformation_box.hpp"
#include "mechanics/transformation/transformation_module.hpp"
#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

constexpr Point kFreezer{0, 5}, kTrashcan{4, 5}, kPlain{8, 2};

// On this event's board Baking1 is food that spoils into Tools1, and Tools1 is garbage that decays into Coin1.
class SpecialTilesTest : public MechanicsTest {
protected:
    // The first row of the table is the board's row 5, so its first and fifth columns match
    // kFreezer and kTrashcan. The other five rows have no special tiles. The board itself starts
    // with a single Tea1.
    SpecialTilesTest() {
        const std::string columns = "1,2,3,4,5,6,7,8,9,10\n";
        std::string tiles = columns + "Freezer,,,,2,,,,,\n";
        for (int row = 0; row < 5; ++row) tiles += "None,,,,,,,,,\n";
        SetConstant("CountEvents", "1");
        // A plain event, whose bundle has no shop of its own.
        AllowError("Lost eventShopConfig");
        content.Replace("event0", "Config", "<EventConfigAsset needSpecialTiles='true'/>");
        content.Replace("event0", "QB Balance - FieldSpecialTilesEvent2", tiles);
        content.Replace("event0", "QB Balance - DefaultField (event0)", columns + "Tea1,,,,,,,,,\n");
    }

    void EnterEvent() {
        EnterRoom();
        AddTransformation("Baking1", TypeTransformation::Food, "Tools1");
        AddTransformation("Tools1", TypeTransformation::Garbage, "Coin1");
        RoomMaster::LoadEventBundleFromPackagedCopy(0, Bundles::kEvent);
        EventsController::Instance()->SetPlayInEvent();
        WaitScene("Core");
        Play(1);
    }
    static const ModuleDatas::Transformation& StateAt(Point cell) { return BoxAt<GIBox::Transformation>(cell)->Data(); }

private:
    // Each change takes 2000 seconds, and hurrying costs 0.01 crystals for each second left.
    static void AddTransformation(std::string_view key, TypeTransformation type, std::string_view result) {
        auto& module = AddModule<ModuleConfigs::Transformation>(key);
        module.typeTransformation = type;
        module.transformationTime = 2000;
        module.secPrice = 0.01f;
        module.destroyResult = ParsingExtentions::ParseGIData(result);
    }
};

TEST_F(SpecialTilesTest, FoodSpoilsWhileAwayUnlessItIsFrozen) {
    EnterEvent();
    Put("Baking1", {2, 2});
    Put("Baking1", kPlain);
    DragCell(kPlain, kTrashcan);
    // Starts from the plain cell again, which works only because the trashcan has refused the
    // food.
    DragCell(kPlain, kFreezer);
    // 5000 seconds are more than the 2000 food lasts, so the unfrozen one spoils. It stays Tools1
    // for the rest, as garbage outside the trashcan does not decay.
    Restart(5000);
    EnterEvent();
    EXPECT_EQ(KeyAt({2, 2}), "Tools1");

    DragCell(kFreezer, kPlain);
    EXPECT_TRUE(StateAt(kPlain).Activated());
    // Frozen time did not count: nearly all of the 2000 seconds are left, less the few played
    // since the drag.
    EXPECT_NEAR(StateAt(kPlain).Timeleft(), 1995, 5);
}

TEST_F(SpecialTilesTest, ARefusedDropLeavesTheTimerAsItsOwnTileWantsIt) {
    EnterEvent();
    Put("Baking1", kFreezer);
    Put("Chest1", kPlain);
    FillFreeCells("Tea1");
    // With the board full, this drop could only be an exchange. The chest may not enter the
    // freezer, so the food returns there and its timer must still stand.
    DragCell(kFreezer, kPlain);
    ASSERT_EQ(KeyAt(kFreezer), "Baking1") << "a chest may not be put into the freezer in exchange";
    EXPECT_FALSE(StateAt(kFreezer).Activated());
}

TEST_F(SpecialTilesTest, OnlyGarbageInTheTrashCanBeHurried) {
    EnterEvent();
    Put("Baking1", {6, 0});
    Put("Tools1", kPlain);
    Select(kPlain);
    EXPECT_FALSE(Offers("Transformation"));
    // The freezer refuses garbage, so the next drag finds it on the plain cell again.
    DragCell(kPlain, kFreezer);
    DragCell(kPlain, kTrashcan);

    Put("Hourglass1", {2, 2});
    Act({2, 2}, "SpeedUp");
    Play(5);
    // The hourglass takes about 1800 of the 2000 seconds from the garbage in the trashcan, but
    // leaves the food at {6, 0} alone.
    EXPECT_NEAR(StateAt(kTrashcan).Timeleft(), 195, 5);
    EXPECT_GT(StateAt({6, 0}).Timeleft(), 1900);

    // About 195 seconds at 0.01 come to 1.95, and the price is a full 2 crystals, which empties
    // the wallet.
    SetCrystals(2);
    Act(kTrashcan, "Transformation");
    EXPECT_EQ(KeyAt(kTrashcan), "Coin1");
    EXPECT_EQ(Crystals(), 0);

    GIMaster::Field()->RemoveItem(ItemAt(kTrashcan));
    Put("Tools1", kTrashcan);
    // Its 2500 seconds are more than the fresh garbage's 2000, so the garbage decays on the drop,
    // while the rewind item keeps its own cell.
    Put("Rewind1{#Rewind|ValueRewind:2500}", kPlain);
    DragCell(kPlain, kTrashcan);
    EXPECT_EQ(KeyAt(kTrashcan), "Coin1");
    EXPECT_EQ(KeyAt(kPlain), "Rewind1");
}

TEST_F(SpecialTilesTest, ThePocketPutsAnItemOnlyWhereItMayStand) {
    EnterEvent();
    // Every cell is taken, so the tile emptied in each round is the only place the pocket could
    // use.
    FillFreeCells("Tea1");
    struct Case {
        std::string key;
        bool mayFreeze, mayBeBinned;
    };
    const Case cases[]{{"Baking1", true, false}, {"Tools1", false, true}, {"Chest1", false, true},
                       {"Tesla1", false, true},  {"Stall1", false, true}, {"Tea2", true, true}};
    for (const auto& [key, mayFreeze, mayBeBinned] : cases) {
        for (const auto& [tile, isAllowed] : {std::pair{kFreezer, mayFreeze}, {kTrashcan, mayBeBinned}}) {
            GIMaster::Field()->RemoveItem(ItemAt(tile));
            // A refused item stays in the queue and would otherwise come out first in the next
            // round.
            Pocket::ClearEventData();
            Pocket::AddItemToQueue(ParsingExtentions::ParseGIData(key), PlayType::events);
            Play(0.5);
            Tap("PocketButton");
            EXPECT_EQ(KeyAt(tile), isAllowed ? key : "") << key << " on " << tile.ToString();
            EXPECT_EQ(PocketController::Instance()->IsEmpty(PlayType::events), isAllowed);
            // Fills the tile again after a refusal, or the next round would have two free cells.
            if (!ItemAt(tile)) Put("Tea1", tile);
        }
    }
}

TEST_F(SpecialTilesTest, TheDiagnosticNamesOnlyTheSpecialTilesThatAreTaken) {
    EnterEvent();
    Put("Tea1", kTrashcan);
    // Only the trashcan's error is let through. The freezer is empty and the other Tea1 stands on
    // a plain tile, so neither may be reported.
    AllowError("Trashcan");
    TileSpecialMechanicsController::Instance()->CheckSpecialTile(GIMaster::Field()->AllItems());
    EXPECT_EQ(Logged("Trashcan"), 1);
}

} // namespace
} // namespace qb
