/*
 * Checks the storage that takes items off the board and gives them back, and the sale of further
 * slots. Tests put items in with Store, take them out by tapping a slot in the window, and compare
 * the board, the stored list and the number of slots. Several reopen or kill the game in between
 * to see what the save keeps.
 */
#include "board/model/module_datas.hpp"
#include "board/tiles/tile_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "economy/profile/player_controller.hpp"
#include "mechanics/chest/chest_module.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

class InventoryTest : public BoardTest {
protected:
    static InventoryController& Storage() { return *InventoryController::Instance(); }
    static int StoredCount() { return static_cast<int>(Storage().Data().StoredItems.size()); }

    void OpenWindow() {
        Tap("StorageButton");
        Play(0.4);
    }
    // Waits long enough for the autosave to run before the kill, so what comes back is what that
    // save wrote.
    void KillAfterAutosave() {
        Skip(61);
        Kill();
        EnterBoard();
    }
};

TEST_F(InventoryTest, AStoredProducerComesBackWithTheTimeThatItHadLeft) {
    OpenBoard({"Tools1,,Toolbox1"});
    const auto charges = ItemAt({2, 0})->Data()->GetModule<ModuleDatas::ClickSpawn>();
    // The producer is empty and has 600 seconds to wait. After two hours in storage it must still
    // have about 600 left, so its timer stands still there.
    charges->contains = 0;
    charges->timerActive = true;
    charges->spawnTimer = TimeMaster::GetRefTimer(600);
    Store({2, 0});
    EXPECT_EQ(CountOf("Toolbox1"), 0);
    EXPECT_EQ(Storage().GetItemFromInventory(GIKey::Parse("Toolbox1")).size(), 1u);

    ReopenBoard(7200);
    OpenWindow();
    Tap("Slot0");
    ASSERT_EQ(KeyAt({1, 0}), "Toolbox1");
    EXPECT_NEAR(ItemAt({1, 0})->Data()->GetModule<ModuleDatas::ClickSpawn>()->spawnTimer->TimeLeft(), 600, 5);
    // The slot is empty now, and another tap must not produce a second copy.
    Tap("Slot0");
    EXPECT_EQ(CountOf("Toolbox1"), 1);
}

TEST_F(InventoryTest, BubblesOpeningChestsAndASixthItemStayOnTheBoard) {
    OpenBoard({"Tools1,Tools2,Tools3,Tools4,Tools5,Tools6,Chest1,Tree3{#Bubble}"});
    ItemAt({6, 0})->Data()->GetModule<ModuleDatas::Chest>()->isOpeningNow = true;
    // The bubble at 7 and the opening chest at 6 are tried while all the slots are free, so they
    // are refused for what they are. Items 0 to 4 then fill the five slots, and 5 is refused for
    // lack of room.
    for (const int x : {7, 6, 0, 1, 2, 3, 4, 5}) Store({x, 0});

    EXPECT_EQ(StoredCount(), 5);
    for (const int x : {5, 6, 7}) {
        ASSERT_TRUE(ItemAt({x, 0})) << x;
        EXPECT_EQ(TileController::GetPoint(ItemAt({x, 0})->Position()), (Point{x, 0}));
    }
    EXPECT_FLOAT_EQ(Wait("StorageButton")->LocalScale().x, 1);
}

TEST_F(InventoryTest, AnItemThatCannotBePlacedStaysStored) {
    OpenBoard({"Tools1"});
    Store({0, 0});
    // This entry has no config, so it cannot be built. Tapping it logs the allowed error, puts
    // nothing on the board and keeps the entry.
    Storage().Data().StoredItems.push_back({.Item = GIData::Create({1, "../Retired"})});
    OpenWindow();
    AllowError("Не найден конфиг предмета");
    Tap("Slot1");
    EXPECT_TRUE(GIMaster::Field()->ItemsDataList().empty());

    FillFreeCells("Tools8");
    Tap("Slot0");
    Play(0.4);
    EXPECT_TRUE(Shows("The board is full!"));
    EXPECT_EQ(StoredCount(), 2);
}

TEST_F(InventoryTest, SlotsGrowDearerButFreeOnesDoNotRaiseThePrice) {
    OpenBoard({"Tools1"});
    // Enough for purchases at 100 and 136, with 183 left against a third price of 184. The last
    // tap is one coin short. Had the free slot raised the price, the second purchase would already
    // have cost 184.
    SoftCurrencyController::Instance()->SetValue(100 + 136 + 183);
    OpenWindow();
    Tap("Content/Buy");
    Storage().OpenFreeSlot();
    Tap("Content/Buy");
    EXPECT_TRUE(Shows("184"));
    Tap(PixelOf(Wait("Content/Buy")->Position()));

    EXPECT_EQ(SoftCurrencyController::Instance()->Value(), 183);
    // Five to start with, two bought and one free.
    EXPECT_EQ(Storage().SlotsTotal(), 8);
    EXPECT_EQ(PlayerController::Instance()->Data().inventorySlots, 8);
}

TEST(SlotPriceTest, StopsGrowingAtTheLargestNumber) {
    const InventoryConfig config{.startSlotsCount = 5, .firstPrice = 100};
    // Seven slots with five at the start and none free count as two purchases, hence 184. In the
    // last row, subtracting INT_MIN would overflow an int.
    for (const auto& [slots, free, price] :
         {std::tuple{7, 0, 184}, {INT_MAX, 0, INT_MAX}, {INT_MAX, INT_MIN, INT_MAX}}) {
        EXPECT_EQ(config.GetSlotUnlockPrice(slots, free), price) << slots << ", " << free;
    }
}

TEST_F(InventoryTest, TheOfferStaysInReachAsTheGridOutgrowsTheWindow) {
    OpenBoard({"Tools1"});
    SoftCurrencyController::Instance()->SetValue(1000);
    while (Storage().SlotsTotal() < 21) Storage().OpenFreeSlot();
    OpenWindow();
    // Dragging one row's slot to another scrolls the grid. Each purchase below lengthens it, and
    // the button must still be reachable.
    Drag(PixelOf(Wait("Slot18")->Position()), PixelOf(Wait("Slot15")->Position()));
    Play(1);
    for (int i = 0; i < 3; ++i) {
        Tap("Content/Buy");
        Play(1.2);
    }
    EXPECT_EQ(Storage().SlotsTotal(), 24);
}

TEST_F(InventoryTest, EveryChangeSurvivesAKillAfterTheAutosave) {
    OpenBoard({"Tools1"});
    Store({0, 0});
    KillAfterAutosave();
    // The sum is what matters: the item is neither lost nor doubled, wherever it comes back.
    EXPECT_EQ(StoredCount() + CountOf("Tools1"), 1);

    OpenWindow();
    Tap("Slot0");
    KillAfterAutosave();
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(CountOf("Tools1"), 1);

    OpenWindow();
    Tap("Content/Buy");
    KillAfterAutosave();
    EXPECT_EQ(Storage().SlotsTotal(), 6);

    Storage().OpenFreeSlot();
    KillAfterAutosave();
    EXPECT_EQ(Storage().SlotsTotal(), 7);
}

TEST_F(InventoryTest, ASlotsInfoButtonOpensTheCollectionOverTheWindow) {
    OpenBoard({"Tools4"});
    Store({0, 0});
    OpenWindow();
    Tap("Slot0/Info");
    Play(0.7);
    Tap("CollectionWindow/Close");
    Play(0.7);
    // The info button lies inside the slot, so its tap must not also take the item out.
    EXPECT_TRUE(CanTap("Slot0"));
    EXPECT_EQ(StoredCount(), 1);
}

} // namespace
} // namespace qb
