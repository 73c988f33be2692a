/*
 * Drives the board's timed items through play, skipped time, restarts and device sleep, then
 * checks the charges, items and seconds that are left. A test opens a board from a row of item
 * names, starts a wait by an action or through DrainToolbox, lets time pass and reads the module
 * at its cell. After a restart the module is looked up again by cell, since the board is built
 * anew from the record. The expected numbers follow from the balance values listed above the
 * fixture, so changing that balance changes them.
 */
#include "mechanics/auto_spawn/auto_spawn_box.hpp"
#include "mechanics/auto_upgrade/auto_upgrade_module.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/mechanics_test.hpp"

namespace qb {
namespace {

// Beehive1 holds 4 charges and wins 3 back in 300 seconds. Chest1 opens in 60 seconds and Chest2 in 900.
// Tesla1 trebles the speed for 7200 seconds. Hourglass1 skips 1800.
class TimedModulesTest : public MechanicsTest {
protected:
    static std::shared_ptr<GIBox::AutoSpawn> Hive() { return BoxAt<GIBox::AutoSpawn>({0, 0}); }
    static std::shared_ptr<GIBox::Chest> Chest(Point cell = {0, 0}) { return BoxAt<GIBox::Chest>(cell); }
    static float SpeedAt(Point cell) { return BoxAt<ISpeedUpReciver>(cell)->SpeedUpMultiplyer(); }
    // Takes the item off the field directly. This is not a drop, so a hive beside the freed cell
    // stays asleep.
    static void Remove(Point cell) { GIMaster::Field()->RemoveItem(ItemAt(cell)); }

    /// Comes back to the board through the room, where the balance may be changed for the new run. A window that greets
    /// the player on the board stays open.
    void ReopenFromRoom(double secondsAway, const std::function<void()>& rebalance = nullptr) {
        // The order matters: a restart loads the balance afresh, and the board works out what
        // ended while away as it opens. A change to the balance therefore has to be made in the
        // room, before the switch to the board.
        Restart(secondsAway);
        EnterRoom();
        if (rebalance) rebalance();
        Tap("SwitchSceneButton");
        WaitScene("Core");
        Play(1);
    }
    /// A toolbox whose wait of 2700 seconds has just begun.
    std::shared_ptr<GIBox::ClickSpawn> DrainToolbox(Point cell) {
        const auto box = BoxAt<GIBox::ClickSpawn>(cell);
        // With one charge left, the single use below empties the box and starts its wait.
        box->Data().contains = 1;
        Use(cell);
        return box;
    }
};

TEST_F(TimedModulesTest, AHiveFillsItsRingAndIsWokenOnlyByADrop) {
    OpenBoard({"Beehive1"});
    // In the corner the hive has three neighbouring cells. It throws 3 of its 4 charges, which
    // makes 4 items with the hive itself and leaves 1 charge.
    EXPECT_EQ(ItemsCount(), 4);
    EXPECT_EQ(Hive()->Amount(), 1);

    Remove({0, 1});
    Play(1);
    EXPECT_EQ(Hive()->Amount(), 1);
    DragCell({1, 0}, {5, 5});
    EXPECT_EQ(Hive()->Amount(), 0);
    EXPECT_NE(KeyAt({1, 0}), "");
}

TEST_F(TimedModulesTest, AHiveRefillsWhileAwayAndThrowsWhereItIsPutDown) {
    OpenBoard({"Beehive1"});
    ReopenBoard(1000);
    // One period of 300 seconds already brings 1 + 3 = 4 charges. The later periods add nothing,
    // and a full hive runs no timer.
    EXPECT_EQ(Hive()->Amount(), 4);
    EXPECT_FALSE(Hive()->GetActiveTimer());

    DragCell({0, 0}, {5, 3});
    // The ring at the new place is free, so all 4 charges land there beside the 4 items already on
    // the board, and the refill starts again.
    EXPECT_EQ(ItemsCount(), 8);
    EXPECT_TRUE(BoxAt<GIBox::AutoSpawn>({5, 3})->IsTimerVisible());
}

TEST_F(TimedModulesTest, AHiveKeepsPaceThroughTheMachinesSleep) {
    OpenBoard({"Beehive1"});
    Balance<ModuleConfigs::AutoSpawn>("Beehive1").restoreAmount = 1;
    const int before = Hive()->Amount();
    // A single frame of 700 seconds covers two whole periods and 100 seconds of the third. Both
    // periods must pay their charge, and the remainder must carry over, leaving 300 - 100 = 200.
    World::RunFrame(2 * 300 + 100);
    EXPECT_EQ(Hive()->Amount(), before + 2);
    EXPECT_NEAR(Hive()->TimeLeft(), 200, 10);
}

TEST_F(TimedModulesTest, AHiveFilledForCrystalsWhileHemmedInGoesOnLater) {
    OpenBoard({"Beehive1"});
    Balance<ModuleConfigs::AutoSpawn>("Beehive1").restoreAmount = 4;
    // The drop frees a cell, and the last charge fills it at once. The hive is then empty and
    // hemmed in again, so the 4 bought charges have nowhere to go until the next drop.
    DragCell({1, 0}, {5, 5});
    const int crystals = Crystals();
    Act({0, 0}, "AutoSpawn");
    EXPECT_EQ(Crystals(), crystals - 3);
    EXPECT_EQ(Hive()->Amount(), 4);

    DragCell({1, 0}, {7, 3});
    EXPECT_EQ(Hive()->Amount(), 3);
    Skip(301);
    EXPECT_EQ(Hive()->Amount(), 4);
}

TEST_F(TimedModulesTest, AHiveThatWasSavedEmptyAndWithoutATimerComesBackFull) {
    OpenBoard({"Beehive1"});
    Hive()->Data().contains = 0;
    Hive()->Data().timerActive = false;
    ReopenBoard(300);
    // An ordinary refill over 300 seconds would give 3, so 4 shows that the hive was filled
    // outright.
    EXPECT_EQ(Hive()->Amount(), 4);
}

TEST_F(TimedModulesTest, AnItemUpgradesItselfOnItsTileWhetherThePlayerIsThereOrAway) {
    const auto addUpgrade = [](float time) {
        auto& upgrade = AddModule<ModuleConfigs::AutoUpgrade>("Tea1");
        upgrade.target = GIData::Create({5, "Tea"});
        upgrade.time = time;
    };
    OpenBoard({"Tree1"});
    addUpgrade(10);
    const auto stored = Put("Tea1", {3, 3})->Data()->Copy();
    Skip(9);
    EXPECT_EQ(KeyAt({3, 3}), "Tea1");
    Skip(2);
    EXPECT_EQ(KeyAt({3, 3}), "Tea5");

    // The copy still carries the start of its wait, which ended long ago, so the item is upgraded
    // as soon as it is created.
    GIMaster::Field()->CreateItem(stored->CopyAt({4, 4}));
    EXPECT_EQ(KeyAt({4, 4}), "Tea5");
    EXPECT_EQ(ItemsCount(), 3);

    Balance<ModuleConfigs::AutoUpgrade>("Tea1").time = 100;
    Put("Tea1", {5, 5});
    // The item was put down with a wait of 100 seconds, and the new run sets 10. It is still Tea1
    // after 60 seconds and turns after 60 + 40, so a running wait keeps the length it began with.
    ReopenFromRoom(60, [&] { addUpgrade(10); });
    EXPECT_EQ(KeyAt({5, 5}), "Tea1");
    ReopenFromRoom(40, [&] { addUpgrade(10); });
    EXPECT_EQ(KeyAt({5, 5}), "Tea5");
    EXPECT_EQ(ItemsCount(), 4);
}

TEST_F(TimedModulesTest, ChestsOpenOneAtATimeAndGiveNothingUntilThen) {
    OpenBoard({"Chest1,,,Chest1"});
    Act({0, 0}, "Chest");
    Use({0, 0});
    EXPECT_EQ(ItemsCount(), 2);
    Select({3, 0});
    // The first chest is still opening, so a tap on the place of the second chest's button must
    // start nothing.
    Tap(PixelOf(FindNode("Actions/Chest/Button")->Position()));
    EXPECT_FALSE(Chest({3, 0})->IsOpening());

    Skip(60);
    Act({3, 0}, "Chest");
    Use({0, 0});
    EXPECT_EQ(ItemsCount(), 3);
    EXPECT_FALSE(Offers("Chest") || Offers("Ads"));

    ReopenBoard(60);
    EXPECT_TRUE(Chest({3, 0})->Data().opened);
}

TEST_F(TimedModulesTest, AdvertisementsAndCrystalsShortenAChestsWait) {
    OpenBoard({"Chest2"});
    Act({0, 0}, "Chest");
    Act({0, 0}, "Ads");
    WatchAd();
    // The advertisement takes off 480 seconds, and watching it takes about 5 more of real time,
    // which leaves about 415.
    EXPECT_NEAR(Chest()->TimeLeft(), 900 - 480 - 5, 3);

    const int crystals = Crystals();
    Act({0, 0}, "Chest");
    EXPECT_EQ(Crystals(), crystals - 5);
    EXPECT_TRUE(Chest()->Data().opened);
}

TEST_F(TimedModulesTest, AnAdvertisementShortensAChestByItsSecondsOnTopOfATeslasGain) {
    OpenBoard({"Chest2,Tesla1"});
    Act({1, 0}, "Tesla");
    Act({0, 0}, "Chest");
    Skip(100);
    const float before = Chest()->TimeLeft();
    EXPECT_NEAR(before, 900 - 3 * 100, 6);
    const DateTime watching = TimeMaster::Now();
    Act({0, 0}, "Ads");
    WatchAd();
    const double watched = (TimeMaster::Now() - watching).TotalSeconds();
    // With about 600 seconds left, the 480 are subtracted as they are, and the watching time
    // counts three times. Trebling the 480 would give 1440 and open the chest.
    EXPECT_NEAR(Chest()->TimeLeft(), before - 480 - 3 * watched, 6);
}

TEST_F(TimedModulesTest, WhatEndedWhileTheDeviceSleptIsReadyWhenItWakes) {
    OpenBoard({"Chest2,,,Toolbox1"});
    Act({0, 0}, "Chest");
    const auto toolbox = DrainToolbox({3, 0});
    Focus(false);
    for (const auto& timer : {Chest()->Data().openTimer, toolbox->Data().spawnTimer}) {
        // Moving the start back 3000 seconds stands for the sleep. It is longer than both waits,
        // 900 and 2700, so both must be over on waking.
        timer->SetStartTime(timer->StartTime().AddSeconds(-3000));
    }
    Focus(true);
    Frames(2);
    EXPECT_TRUE(Chest()->Data().opened);
    EXPECT_EQ(toolbox->Amount(), 24);
}

TEST_F(TimedModulesTest, ATeslaHurriesEveryPeriodOfItsNeighbours) {
    SetConstant("FirstRoomSpeedUp", "0.02");
    OpenBoard({"Toolbox1,Tesla1"});
    Act({1, 0}, "Tesla");
    for (int period = 0; period < 2; ++period) {
        const auto toolbox = DrainToolbox({0, 0});
        // The constant cuts the wait to 2700 * 0.02 = 54 seconds, and the Tesla to 18. After 16
        // seconds it still runs, after 19 it is over. The second round shows that a new period is
        // hurried as well.
        Skip(16);
        EXPECT_EQ(toolbox->Amount(), 0);
        Skip(3);
        EXPECT_EQ(toolbox->Amount(), 24);
    }
}

TEST_F(TimedModulesTest, ATeslasGainIsCreditedOnceAcrossRestartsAndSkips) {
    OpenBoard({"Toolbox1,Tesla1,,,Hourglass1"});
    Act({1, 0}, "Tesla");
    DrainToolbox({0, 0});
    const DateTime start = TimeMaster::Now();
    // How far the toolbox is ahead of three times the real time. Zero means that the gain was
    // neither lost nor credited twice.
    const auto lead = [&] {
        const double passed = 2700 - BoxAt<GIBox::ClickSpawn>({0, 0})->TimeLeft();
        return passed - 3 * (TimeMaster::Now() - start).TotalSeconds();
    };
    Skip(80);
    ReopenBoard(100);
    EXPECT_NEAR(lead(), 0, 6);
    ReopenBoard(20);
    EXPECT_NEAR(lead(), 0, 6);

    Act({4, 0}, "SpeedUp");
    Play(2);
    // The skip adds its 1800 seconds once, since trebling it would give a lead of 5400. About 600
    // + 1800 seconds have passed by then, less than 2700, so the wait is still running and can be
    // measured.
    EXPECT_NEAR(lead(), 1800, 6);
}

TEST_F(TimedModulesTest, ATeslasGainWhileAwayEndsEachPeriodOnce) {
    OpenBoard({"Toolbox1,Tesla1"});
    // With one charge a period, the amount counts the periods that ended. It is set again after
    // the restart, which loads the balance afresh.
    const auto oneChargeAPeriod = [] { Balance<ModuleConfigs::ClickSpawn>("Toolbox1").restoreAmount = 1; };
    oneChargeAPeriod();
    Act({1, 0}, "Tesla");
    DrainToolbox({0, 0});
    ReopenFromRoom(1000, oneChargeAPeriod);
    const auto toolbox = BoxAt<GIBox::ClickSpawn>({0, 0});
    EXPECT_EQ(toolbox->Amount(), 1);
    // 1000 seconds away count as 3000: one period of 2700 ends, and 300 go into the next, leaving
    // 2400.
    EXPECT_NEAR(toolbox->TimeLeft(), 2700 - (3 * 1000 - 2700), 15);
}

TEST_F(TimedModulesTest, ATeslasLinksFollowEveryKindOfDrop) {
    OpenBoard({"Chest2,Tesla1"});
    Act({1, 0}, "Tesla");
    EXPECT_EQ(SpeedAt({0, 0}), 3);

    HoldOver({0, 0}, {2, 0});
    // While the chest is held away from its cell the link is cut, although the chest still belongs
    // to that cell.
    EXPECT_EQ(SpeedAt({0, 0}), 1);
    Move(BoardHand::PixelOf({0, 0}));
    Frames(2);
    Release();
    Play(0.7);
    EXPECT_EQ(SpeedAt({0, 0}), 3) << "sent back";

    Put("Tesla1", {0, 1});
    Act({0, 1}, "Tesla");
    EXPECT_EQ(SpeedAt({0, 0}), 3) << "two do not add up";
    Remove({0, 1});

    FillFreeCells("Tree8");
    Remove({9, 5});
    DragCell({5, 3}, {0, 0});
    const Point chest = GIMaster::Field()->FindItems(GIKey::Parse("Chest2")).at(0)->Coordinates();
    // The Tesla at column 1 reaches as far as column 2, so a chest beyond that must have lost its
    // speed.
    EXPECT_GT(chest.x, 2);
    EXPECT_EQ(SpeedAt(chest), 1) << "pushed away";
}

TEST_F(TimedModulesTest, ASpentTeslaOffersOneMoreHourOnce) {
    OpenBoard({"Chest2,Tesla1"});
    Act({1, 0}, "Tesla");
    ReopenFromRoom(7200);
    EXPECT_EQ(SpeedAt({0, 0}), 1) << "a Tesla that ran out while away still works while it offers to go on";
    Tap("AdsContinueBooster/Body/Agree");
    WatchAd();
    EXPECT_TRUE(State()["window"].IsNull());
    EXPECT_EQ(SpeedAt({0, 0}), 3);

    ReopenBoard(3500);
    EXPECT_EQ(KeyAt({1, 0}), "Tesla1");
    Skip(100);
    // 3500 + 100 seconds use up the extra hour. The Tesla then turns into Energy3 without a second
    // offer.
    EXPECT_EQ(KeyAt({1, 0}), "Energy3");
    EXPECT_EQ(SpeedAt({0, 0}), 1);
}

TEST_F(TimedModulesTest, AnAdvertisementForATeslaThatHasGoneMeanwhileGrantsNothing) {
    OpenBoard({"Chest2,Tesla1"});
    Act({1, 0}, "Tesla");
    ReopenFromRoom(7200);
    Tap("AdsContinueBooster/Body/Agree");
    Remove({1, 0});
    WatchAd();
    EXPECT_EQ(ItemsCount(), 1);
    EXPECT_EQ(SpeedAt({0, 0}), 1);
}

TEST_F(TimedModulesTest, DecliningInAnyWayEndsEachSpentTeslaOnce) {
    OpenBoard({"Tesla1,Tesla1"});
    Act({0, 0}, "Tesla");
    Act({1, 0}, "Tesla");
    ReopenFromRoom(7200);
    Tap("AdsContinueBooster/Close");
    Play(1.5);
    EXPECT_EQ(CountOf("Energy3"), 1);
    // The first offer is closed by its button and the second by a tap near the screen's corner.
    // Both ways must end one Tesla each.
    Tap(Vec2{20, 20});
    Play(1);
    EXPECT_EQ(CountOf("Energy3"), 2);
    EXPECT_EQ(ItemsCount(), 2);
    EXPECT_TRUE(State()["window"].IsNull());
}

TEST_F(TimedModulesTest, OverlappingTimeSkipsEachAdvanceEveryTimer) {
    OpenBoard({"Beehive1,,,Chest2,,Toolbox1,,,Hourglass1,Hourglass1"});
    Act({3, 0}, "Chest");
    const auto toolbox = DrainToolbox({5, 0});
    Act({8, 0}, "SpeedUp");
    // The second skip starts before the first one's effect has played. The toolbox needs 2700
    // seconds, so one skip of 1800 would leave it waiting, and 24 charges prove that both counted.
    Act({9, 0}, "SpeedUp");
    EXPECT_EQ(CountOf("Hourglass1"), 0);
    Play(2);
    EXPECT_EQ(toolbox->Amount(), 24);
    EXPECT_EQ(Hive()->Amount(), 4);
    EXPECT_TRUE(Chest({3, 0})->Data().opened);
}

TEST_F(TimedModulesTest, ATimeSkipIsNotLostByLeavingDuringItsEffect) {
    OpenBoard({"Toolbox1,,,Hourglass1,Hourglass1"});
    DrainToolbox({0, 0});
    Act({3, 0}, "SpeedUp");
    // Leaving at once cuts the effect short, yet 2700 - 1800 = 900 must remain. The second skip is
    // cut short by a change of scene instead and ends the wait.
    ReopenBoard();
    EXPECT_NEAR(BoxAt<GIBox::ClickSpawn>({0, 0})->TimeLeft(), 900, 20);

    Act({4, 0}, "SpeedUp");
    SwitchScene();
    SwitchScene();
    EXPECT_EQ(BoxAt<GIBox::ClickSpawn>({0, 0})->Amount(), 24);
}

} // namespace
} // namespace qb
