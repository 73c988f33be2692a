/*
 * Plays the shop's daily section: listings that sell out for the day, an energy chest whose price
 * climbs, and a ladder of advertisements that pays step by step. OpenDeals enters the room, sets
 * the crystals to 100 and shows the shop, so constants and sheets have to be set before it.
 * Purchases go through taps, and results are read from the controllers, the labels and the pocket
 * count in State. A new day comes either from a restart 86,400 seconds later or from a clock
 * offset while the game is in the background.
 */
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/ui/button.hpp"
#include "framework/time/time_master.hpp"
#include "shop/daily/shop_coin_ads_controller.hpp"
#include "shop/daily/shop_daily_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/shop_test.hpp"

namespace qb {
namespace {

class DailyDealsTest : public ShopTest {
protected:
    /// A table of daily rows, each "id,price,amount,currency,item".
    static std::string DailyTable(const std::vector<std::string>& rows) {
        std::string table =
            "\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,\nDaily{Period:1d},,,,\n"
            "id,price,amount,currency,item\nID,Price,Amount,Currency,Item\n";
        for (const auto& row : rows) table += row + "\n";
        return table;
    }
    void OpenDeals() {
        EnterRoom();
        // Sets the balance again at each opening, so after a restart the earlier spending no
        // longer counts.
        Script("set hard 100");
        ShopController::Instance()->ShowWindowAtEnergy("Test");
        Play(1);
    }
    void Watch() {
        // The skip gives the advertisement time to finish and pay before the caller looks at the
        // ladder.
        Tap("Ladder/Watch");
        Skip(6);
    }
    static ShopDailyController& Daily() { return *ShopDailyController::Instance(); }
    static ShopCoinAdsController& Ladder() { return *ShopCoinAdsController::Instance(); }
    std::string Count() { return Wait("Ladder/Count")->GetComponent<Text>()->text; }
    bool CanWatch() { return Wait("Ladder/Watch")->GetComponent<Button>()->interactable; }
    int Waiting() { return static_cast<int>(State()["pocket"].AsInteger()); }
};

TEST_F(DailyDealsTest, TheChestDoublesAtEachPurchaseOfTheDayAndEverythingReturnsTheNextDay) {
    SetConstant("EnergyChestBase", "10");
    SetConstant("EnergyChestMul", "2");
    OpenDeals();
    // The price is the base times the multiplier for each purchase already made today: 10, 20,
    // then 40, which leaves 30 crystals and puts 80 on the button.
    for (int i = 0; i < 3; ++i) {
        Tap("Daily/Lots/Lot2/Buy");
        Play(0.5);
    }
    EXPECT_EQ(State()["hard"].AsInteger(), 100 - 10 - 20 - 40);
    EXPECT_TRUE(Shows("80"));

    Tap("Daily/Lots/Lot1/Buy");
    Play(0.5);
    // Three chests and the piggy bank.
    EXPECT_EQ(Waiting(), 4);
    EXPECT_FALSE(CanTap("Daily/Lots/Lot1/Buy"));
    EXPECT_TRUE(Shows("Sold out"));
    // The piggy bank's reminder is for tomorrow, once it is taken.
    EXPECT_EQ(Daily().IsFreeListingSoldOut(), true);

    Restart(86'400);
    OpenDeals();
    EXPECT_EQ(Daily().RestoreEnergyPrice(), 10);
    EXPECT_TRUE(CanTap("Daily/Lots/Lot1/Buy"));
    // The price starts over with the day, but this total carries on across days.
    EXPECT_EQ(Daily().NodeBoxes()[1]->Data().TotalRestores, 3);
    EXPECT_LE(Daily().TimeLeft(), 86'400);
}

TEST_F(DailyDealsTest, EachAdvertisementPaysTheNextStepUntilTheLadderIsDone) {
    OpenDeals();
    const int coins = SoftCurrencyController::Instance()->Value();
    EXPECT_EQ(Count(), "0/5");
    for (int i = 0; i < 5; ++i) Watch();
    EXPECT_EQ(Count(), "5/5");
    EXPECT_FALSE(CanWatch());
    // The shipped ladder: 50, 100 and 200 coins, and one energy and one chest into the pocket.
    EXPECT_EQ(SoftCurrencyController::Instance()->Value(), coins + 350);
    EXPECT_EQ(Waiting(), 2);

    Restart(86'400);
    OpenDeals();
    EXPECT_EQ(Count(), "0/5");
    EXPECT_TRUE(CanWatch());
}

TEST_F(DailyDealsTest, WithMoreStepViewsThanStepsTheButtonRestsAfterTheLastStep) {
    // Only the three Ads rows become steps; the Free and Hard rows are ordinary listings. The last
    // step's item cannot be read, which causes the allowed error.
    SetSheet(DailyTable({"1,0,1,Free,PigBank1", "2,5,1,Hard,EnergyChest1", "3,1,3,Ads,soft", "4,2,1,Ads,Chest_2",
                         "5,3,9,Ads,NoLevel"}));
    AllowError("не смог конвертировать");
    OpenDeals();
    EXPECT_EQ(Ladder().StepsToPay(), 3);
    EXPECT_TRUE(Shows("x3"));
    for (int i = 0; i < 3; ++i) Watch();
    EXPECT_EQ(Count(), "3/3");
    EXPECT_FALSE(CanWatch());
    // An unreadable step still counts, and pays nothing.
    EXPECT_EQ(Waiting(), 1);
    // Calls the controller directly, past the disabled button, to check that it refuses a fourth
    // watch by itself.
    Ladder().OnButtonClick();
    Skip(6);
    EXPECT_EQ(Ladder().Data().adsWatches, 3);
}

TEST_F(DailyDealsTest, WithoutItsTableTheSectionShowsNothingAndTheRecordWaitsForTheTable) {
    const auto rows = std::vector<std::string>{"1,0,1,Free,PigBank1", "2,5,1,Hard,EnergyChest1"};
    SetSheet(DailyTable(rows));
    OpenDeals();
    Tap("Daily/Lots/Lot1/Buy");
    Play(0.5);
    Quit();

    // The sheet still holds a table, just not the daily one. No time is added between the
    // sessions, so the piggy bank bought in the first must still be sold out in the third.
    SetSheet(BoxTable({"1,100,10,Soft,Chest1"}));
    Start();
    OpenDeals();
    EXPECT_FALSE(CanTap("Daily/Lots/Lot1/Buy"));
    EXPECT_FALSE(FindNode("Deals/Special"));
    EXPECT_EQ(Count(), "0/0");
    EXPECT_FALSE(Daily().IsFreeListingSoldOut());
    Quit();

    SetSheet(DailyTable(rows));
    Start();
    OpenDeals();
    EXPECT_EQ(Daily().IsFreeListingSoldOut(), true);
}

TEST_F(DailyDealsTest, AChestWithoutASecondRowCostsTheBase) {
    SetConstant("EnergyChestBase", "7");
    SetConstant("EnergyChestMul", "3");
    SetSheet(DailyTable({"1,4,2,Hard,EnergyChest1"}));
    AllowError("List less than lots");
    OpenDeals();
    EXPECT_EQ(Daily().RestoreEnergyPrice(), 7);
    Tap("Daily/Lots/Lot1/Buy");
    Play(0.5);
    // The constant's base of 7 is charged, not the 4 in the row, which would have left 96.
    EXPECT_EQ(State()["hard"].AsInteger(), 93);
    EXPECT_FALSE(CanTap("Daily/Lots/Lot2/Buy"));
}

TEST_F(DailyDealsTest, ADayInTheBackgroundRestocksAtTheReturnAndTheCountdownFollowsAgain) {
    OpenDeals();
    Tap("Daily/Lots/Lot1/Buy");
    Play(0.5);
    ASSERT_TRUE(Daily().NodeBoxes()[0]->Data().OutOfStock());
    Focus(false);
    // The countdown is dropped in the background and must exist again after the return, with at
    // most a day left.
    EXPECT_FALSE(Daily().Countdown());
    TimeMaster::AddOffset(86'400);
    Focus(true);
    // At the return itself, before a frame has run.
    EXPECT_FALSE(Daily().NodeBoxes()[0]->Data().OutOfStock());
    ASSERT_TRUE(Daily().Countdown());
    EXPECT_LE(Daily().TimeLeft(), 86'400);
    Play(0.5);
    EXPECT_TRUE(CanTap("Daily/Lots/Lot1/Buy"));
}

} // namespace
} // namespace qb
