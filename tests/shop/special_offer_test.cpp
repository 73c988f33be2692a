/*
 * Sells the rotating bundles of the special section through scripted store answers and checks
 * which bundle is on show, what has been granted and what a restart or a kill leaves of it. Tests
 * that need their own bundles write a table before the game starts, then open the deals page, buy,
 * and compare the id on show. The shop window is opened at the energy section to bring the deals
 * up.
 */
#include "shop/shop_test.hpp"
#include "shop/special/shop_special_controller.hpp"

namespace qb {
namespace {

class SpecialOfferTest : public ShopTest {
protected:
    /// A table of bundles, each "id,price,sale,item,amount".
    static std::string SpecialTable(const std::vector<std::string>& rows) {
        std::string table =
            "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,,,,,\nSpecial{Period:1d},,,,,,,,\n"
            "General,,,Item1,,Item2,,Item3,\nID,Price,Sale (%),Item,Amount,Item,Amount,Item,Amount\n";
        // A row fills five cells, and the four commas stand for the empty second and third items,
        // which makes the nine columns of the header.
        for (const auto& row : rows) table += row + ",,,,\n";
        return table;
    }
    void OpenDeals() {
        EnterRoom();
        ShopController::Instance()->ShowWindowAtEnergy("Test");
        Play(1);
    }
    void Buy() {
        Tap("Offer/Buy");
        Play(2);
    }
    static ShopSpecialController& Special() { return *ShopSpecialController::Instance(); }
    // Gives -1 when no bundle is active, as with a sheet that has no special table.
    static int Shown() { return Special().ActiveBox() ? Special().ActiveBox()->Config().OfferID : -1; }
    // Counts what lies in the pocket, where a bought chest waits to be opened.
    int Waiting() { return static_cast<int>(State()["pocket"].AsInteger()); }
};

TEST_F(SpecialOfferTest, ABundleBoughtThroughTheStoreGrantsItsContentsAndMovesOnToTheNext) {
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Shows("4.99"));
    EXPECT_TRUE(Shows("9.99"));
    const int crystals = Crystals();
    Buy();
    // The shipped first bundle: 1500 coins, 60 crystals and an energy chest.
    EXPECT_EQ(Crystals(), crystals + 60);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_TRUE(FindNode("InappPurchaseWindow"));
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Special().WasAnyPurchase());
}

TEST_F(SpecialOfferTest, TheNextIsTheFirstGreaterIdInRowOrderAndABoughtOneHidesTheSectionTillThePeriodEnds) {
    // From 5 the rotation goes to 7, as 2 is not greater. Past 7 nothing is greater, so it returns
    // to the first row, 5, which is already bought and cannot be tapped.
    SetSheet(SpecialTable({"5,1.99,0,HARD,5", "2,1.99,0,HARD,5", "7,1.99,0,Chest1,3"}));
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    EXPECT_EQ(Shown(), 5);
    EXPECT_FALSE(FindNode("Deals/Special/Sale"));
    Buy();
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    Play(1);
    EXPECT_EQ(Shown(), 7);
    Buy();
    EXPECT_EQ(Waiting(), 3);
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    Play(1);
    EXPECT_EQ(Shown(), 5);
    EXPECT_FALSE(CanTap("Offer/Buy"));

    // A day is the table's period of 1d. The new period opens with the bundle after 5, again 7,
    // and bought ones are for sale once more.
    Restart(86'400);
    OpenDeals();
    EXPECT_EQ(Shown(), 7);
    EXPECT_TRUE(CanTap("Offer/Buy"));
}

TEST_F(SpecialOfferTest, AFailedOrUnfinishedPurchaseChangesNothingAndTheButtonWaitsMeanwhile) {
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Never);
    Buy();
    const auto& button = FindNode("Offer/Buy")->GetComponent<Button>();
    // The answer never comes, so the button stays locked until the game is started again.
    EXPECT_FALSE(button->interactable);
    Quit();
    Start();
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Fail);
    Buy();
    EXPECT_TRUE(FindNode("Offer/Buy")->GetComponent<Button>()->interactable);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Special().WasAnyPurchase());
}

TEST_F(SpecialOfferTest, AKillRightAfterThePurchaseKeepsTheBundleSoldWithItsContents) {
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Buy();
    Kill();
    Start();
    OpenDeals();
    // One chest and not two: the start after the kill does not grant the purchase a second time,
    // and the store has nothing pending.
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Special().WasAnyPurchase());
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(SpecialOfferTest, IdsThatLeftTheSheetAreNeverShownAndNewRowsJoinTheRotation) {
    SetSheet(SpecialTable({"1,1.99,10,HARD,5", "2,1.99,10,HARD,5", "3,1.99,10,HARD,5"}));
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Buy();
    EXPECT_EQ(Shown(), 2);
    Quit();

    SetSheet(SpecialTable({"1,1.99,10,HARD,5", "3,1.99,10,HARD,5", "4,1.99,10,HARD,5"}));
    Start();
    OpenDeals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    // Bundle 2 was on show when it left the sheet. The next greater id, 3, takes its place, and
    // the new 4 joins at the end.
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(Special().Sells({2, "Offer"}));
    ASSERT_EQ(Special().Boxes().size(), 3u);
    EXPECT_EQ(Special().Boxes().back()->Config().OfferID, 4);
    Quit();

    SetSheet(SpecialTable({"9,1.99,10,HARD,5"}));
    Start();
    OpenDeals();
    // None of the saved ids is left in the sheet, so the rotation begins with the one row there
    // is.
    EXPECT_EQ(Shown(), 9);
    Quit();

    SetSheet(BoxTable({"1,100,10,Soft,Chest1"}));
    Start();
    OpenDeals();
    // With no special table the section itself is gone from the deals page, not just its bundle.
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(FindNode("Deals/Special"));
}

} // namespace
} // namespace qb
