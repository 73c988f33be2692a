/*
 * Checks how energy refills over time and what the game offers when it runs out. EnergyTest moves
 * time in several ways (skipped seconds, an absence, one huge frame, loss of focus) and compares
 * the balance with whole periods of 120 seconds, up to a maximum of 50. NoEnergyTest empties the
 * wallet, uses the producer to bring up the window, and then pays with crystals or watches
 * advertisements. Constants and flags are set before the board opens, except where a changed
 * balance is itself the subject.
 */
#include "economy/economy_test.hpp"
#include "economy/energy/no_energy_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/time/time_master.hpp"

namespace qb {
namespace {

class EnergyTest : public EconomyTest {
protected:
    static EnergyCurrencyController& Wallet() { return *EnergyCurrencyController::Instance(); }
    static float SecondsToRefill() { return Wallet().Data().rechargeTimer->TimeLeft(); }
};

TEST_F(EnergyTest, RefillsToTheMaximumAndKeepsASurplus) {
    SetConstant("EnergyRechargeAmount", "4");
    Open();
    EXPECT_FALSE(FindNode("Counter/Refill"));
    SetEnergy(45);
    Skip(100);
    SetEnergy(44);
    // The period began when the energy fell to 45, so 100 of its 120 seconds are already over.
    EXPECT_EQ(Label("Refill/Time"), "00:20") << "spending does not restart the period";
    Skip(21);
    EXPECT_EQ(Energy(), 48);
    // A whole refill would give 48 + 4 = 52, and the maximum cuts it to 50. The 30 added below go
    // past the maximum, and neither waiting nor an absence trims them.
    Skip(121);
    EXPECT_EQ(Energy(), 50);
    EXPECT_FALSE(FindNode("Counter/Refill"));

    Wallet().AddValue(30);
    Skip(130);
    ReopenBoard(1000);
    EXPECT_EQ(Energy(), 80);
}

TEST_F(EnergyTest, CreditsAnAbsenceOnceAndKeepsThePeriodInProgress) {
    Open();
    SetEnergy(10);
    ReopenBoard(300);
    // 300 seconds hold two whole periods and 60 seconds of a third. About 60 seconds therefore
    // remain, less the time that reopening takes. The scene change that follows must not credit
    // the same absence again.
    EXPECT_EQ(Energy(), 12);
    EXPECT_NEAR(SecondsToRefill(), 55, 6);
    SwitchScene();
    EXPECT_EQ(Energy(), 12);
}

TEST_F(EnergyTest, ConvertsPeriodsOfAnOlderBalance) {
    Open();
    SetEnergy(10);
    SetConstant("EnergyRechargeTime", "60");
    ReopenBoard(1000);
    // 1000 seconds make 16 whole periods of 60, so 10 + 16 = 26. Counted in the old periods of 120
    // they would give 8, and a balance of 18.
    EXPECT_EQ(Energy(), 26);
}

// A clock set back counts the periods backwards, down to no energy at all.
TEST_F(EnergyTest, AClockSetBackTakesEnergyAway) {
    Open();
    SetEnergy(10);
    ReopenBoard(-500);
    EXPECT_LT(Energy(), 10);
    ReopenBoard(-100'000);
    EXPECT_EQ(Label("Energy/Counter/Label"), "0");
}

// Put right again, the clock gives back what it took, and no more: the rest of the way back only delayed the refill.
TEST_F(EnergyTest, PuttingASetBackClockRightGivesBackWhatItTook) {
    Open();
    SetEnergy(10);
    ReopenBoard(-100'000);
    EXPECT_EQ(Energy(), 0);
    ReopenBoard(100'000);
    // An ordinary absence this long holds 833 periods and would fill the wallet to 50.
    EXPECT_EQ(Energy(), 10);
    EXPECT_NEAR(SecondsToRefill(), 120, 15) << "the period in progress is kept";
}

TEST_F(EnergyTest, KeepsPaceThroughTheMachinesSleep) {
    Open();
    SetEnergy(10);
    // One frame covers five periods and 20 seconds. Those 20 count on: with the next 101 they
    // complete the sixth period.
    World::RunFrame(5 * 120 + 20);
    EXPECT_EQ(Energy(), 15);
    Skip(101);
    EXPECT_EQ(Energy(), 16);
    World::RunFrame(1e6);
    EXPECT_EQ(Energy(), 50);
}

TEST_F(EnergyTest, ReturningFromTheBackgroundLeavesOneCountdown) {
    Open();
    SetEnergy(10);
    for (int absence = 0; absence < 2; ++absence) {
        Focus(false);
        TimeMaster::AddOffset(250.0f);
        Focus(true);
    }
    // Two absences of 250 seconds make four whole periods in all. In the 120 seconds after them
    // one countdown adds 1; a second one still running would add more.
    EXPECT_EQ(Label("Energy/Counter/Label"), "14");
    Skip(120);
    EXPECT_EQ(Energy(), 15);
}

TEST_F(EnergyTest, ATimeSkipRoundsToWholePeriodsAndLeavesTheCounterInPlace) {
    Open();
    // Half periods go to the even number: 60 seconds are 0.5 and give 0, while 180 are 1.5 and
    // give 2. 61 seconds are just over half and give 1. The last value is far beyond the range of
    // an int and must still end at the maximum.
    for (const auto& [seconds, energy] : {std::pair{60.0f, 10}, {61.0f, 11}, {180.0f, 12}, {1e30f, 50}}) {
        SetEnergy(10);
        // The counter's animation is under way when the boost arrives, so an interrupted one must
        // not leave the counter out of place.
        Wallet().AtPlayAnim();
        Frames(5);
        Wallet().AtTimeBoost(seconds);
        EXPECT_EQ(Energy(), energy) << seconds;
    }
    Play(1);
    EXPECT_EQ(Wait("Energy/Counter")->LocalPosition(), Vec2(0));
}

TEST_F(EnergyTest, RemindsOnlyBelowHalf) {
    Open();
    SetEnergy(25);
    EXPECT_TRUE(Wallet().GetPushes().empty());
    SetEnergy(24);
    const PushInfo push = Wallet().GetPushes().at(0);
    // 26 units are missing at 120 seconds each, so the reminder is due in 52 minutes, when the
    // wallet is full.
    EXPECT_EQ(push.Date, Clock::LocalNow().AddSeconds(26 * 120));
    EXPECT_EQ(push.Title, "Full of energy!");
}

class NoEnergyTest : public EconomyTest {
protected:
    NoEnergyTest() {
        SetConstant("EnergyForHardPriceBase", "10");
        SetConstant("EnergyForHardPriceMul", "2");
        SetConstant("EnergyForHardAddValue", "100");
        SetConstant("CountAdsPerDay", "2");
        SetConstant("EnergyAddAdsFirst", "25");
        SetConstant("EnergyAddAds", "10");
    }

    // Empties the wallet and opens the window the way a player does, by using a producer that
    // cannot be paid for. Tests that call it twice reopen the board in between.
    void RunDry() {
        SetEnergy(0);
        Use(kProducer);
        Wait("NoEnergyWindow");
        Play(0.4);
    }
};

TEST_F(NoEnergyTest, CrystalsBuyEnergyOncePerTapAndCostMoreUntilTheNextDay) {
    Open();
    RunDry();
    // The place is read once, so the second tap lands on the same pixel whatever has become of the
    // button.
    const Vec2 buy = PixelOf(Wait("Crystals/Buy")->Position());
    Tap(buy);
    Tap(buy);
    WaitGone("NoEnergyWindow");
    // The 100 bought units go past the maximum of 50, as bought energy is not cut.
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(Crystals(), 40);
    EXPECT_EQ(Sent("crystal_spent"), 1);

    ReopenBoard();
    RunDry();
    // One purchase today doubles the base price of 10. A day later the price is back at 10, but
    // the count for the whole game stays at 1.
    EXPECT_EQ(Label("Buy/Row/Price"), "20");
    ReopenBoard(86'400);
    EXPECT_EQ(NoEnergyController::Instance()->CurrentPrice(), 10);
    EXPECT_EQ(NoEnergyController::Instance()->TotalResoresCount(), 1);
}

TEST_F(NoEnergyTest, ThePurchasesOfAWholeGameStopAtTheLargestNumber) {
    Open();
    NoEnergyController::Instance()->Data().totalResores = INT_MAX;
    RunDry();
    Tap("Crystals/Buy");
    WaitGone("NoEnergyWindow");
    EXPECT_EQ(NoEnergyController::Instance()->TotalResoresCount(), INT_MAX);
}

TEST_F(NoEnergyTest, TooFewCrystalsSayHowManyAreMissingAndLeadToTheShop) {
    SetFlag("CountActualNotEnouthOffers", "0"); // no packs offered: the plain window
    Open();
    SetCrystals(3);
    RunDry();
    Tap("Crystals/Buy");
    Play(0.6);
    // The price is 10 and the wallet holds 3. The visit to the shop buys nothing, so both balances
    // are unchanged at the end.
    EXPECT_EQ(Label("Missing/Amount"), "7");
    EXPECT_FALSE(FindNode("NotEnoughWindow/Body/Ok"));
    Tap("ToShop");
    Wait("ShopWindow/Frame/Close");
    Play(1);
    EXPECT_EQ(State()["window"].AsText(), "ShopWindow");
    Tap("ShopWindow/Frame/Close");
    WaitGone("ShopWindow");
    EXPECT_EQ(Crystals(), 3);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(NoEnergyTest, TheFirstAdvertisementAfterMidnightGivesMoreAndTheDayHasALimit) {
    // Two minutes before midnight, so the Skip(120) at the end of the test crosses into the next
    // day.
    now = DateTime::From({2025, 3, 12, 23, 58});
    Open();
    RunDry();
    const Vec2 watch = PixelOf(Wait("Ads/Watch")->Position());
    Tap(watch);
    Tap(watch);
    WatchAd();
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(NoEnergyController::Instance()->AdsLeft(), 1);
    // The window stays for another advertisement, and no longer speaks of a shortage.
    EXPECT_EQ(Label("NoEnergyWindow/Ribbon/Title"), "Energy topped up!");
    EXPECT_THAT(Label("NoEnergyWindow/Body/Message"), testing::HasSubstr("25 energy"));
    EXPECT_EQ(Label("Ads/Left"), "1 left today");

    ReopenBoard();
    RunDry();
    EXPECT_EQ(Label("NoEnergyWindow/Ribbon/Title"), "Out of energy");
    Tap("Ads/Watch");
    WatchAd();
    // The second advertisement of the day gives 10 instead of 25 and uses up the limit of two, so
    // the button stops responding until the date changes.
    EXPECT_EQ(Energy(), 10);
    EXPECT_FALSE(CanTap("Ads/Watch"));
    Skip(120);
    EXPECT_EQ(Label("Ads/Amount"), "+25");
}

TEST_F(NoEnergyTest, FocusIsIgnoredUntilTheControllersHaveStarted) {
    OpenScene("<Node name='Energy'><EnergyCurrencyController/><NoEnergyController/></Node>");
    Focus(false);
    Focus(true);
    EXPECT_TRUE(Unexpected(LogLevel::Exception).empty());
}

TEST_F(NoEnergyTest, AFailedAdvertisementGivesNothingAndCostsNoneOfTheDays) {
    Open();
    RunDry();
    // With the network gone the advertisement fails, and the day's count must stay at its full 2.
    device->reachability = NetworkReachability::NotReachable;
    Tap("Ads/Watch");
    Wait("AdsErrorWindow");
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(NoEnergyController::Instance()->AdsLeft(), 2);
}

TEST_F(NoEnergyTest, TheFlagTakesTheAdvertisementAway) {
    SetFlag("AllowEnergyAds", "0");
    Open();
    RunDry();
    EXPECT_FALSE(FindNode("Offers/Ads"));
}

} // namespace
} // namespace qb
