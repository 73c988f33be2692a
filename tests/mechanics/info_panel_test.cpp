/*
 * Checks the info panel under the board: the text and buttons it shows for a selected item, the
 * undo of a sale and a booster's help window. The tests lay out a row of items, select them one
 * after another and compare what the panel shows. Coin totals before and after show that a sale
 * and its undo cancel out.
 */
#include "economy/currency/soft_currency_controller.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

class InfoPanelTest : public MechanicsTest {
protected:
    static int Coins() { return SoftCurrencyController::Instance()->Value(); }

    /// The names of the panel's buttons, from left to right.
    std::string Actions() {
        // Skips hidden actions and those without a button. Each name adds a space after it, so the
        // last one is trimmed: two buttons give "Sell Tesla".
        std::string names;
        for (const Ref<Node>& action : FindNode("InfoPanel/Normal/Actions")->Children()) {
            if (action->IsActive() && action->Find("Button")) names += action->Name() + " ";
        }
        return std::string(Trimmed(names));
    }
};

TEST_F(InfoPanelTest, NamesAndExplainsTheSelectedItem) {
    OpenBoard({"Tree1,Tree8,Coin1,Tree1{#Locked},Ss_booster1,Toolbox1"});
    const std::string_view expected[]{"Chestnut Level 1", "(max level)",
                                      "Coins: 1.",        "Level 1 in a web",
                                      "Cuts left: 1",     "Tap again to make an item for 1 energy. Merge"};
    for (int x = 0; x < std::ssize(expected); ++x) {
        Select({x, 0});
        EXPECT_TRUE(Shows(expected[x])) << expected[x];
    }

    // The last item is still selected here, so its removal must bring the panel back to its
    // general hint.
    GIMaster::Field()->RemoveItem(ItemAt({std::ssize(expected) - 1, 0}));
    Frames(2);
    EXPECT_TRUE(Shows("Drag an item"));
}

TEST_F(InfoPanelTest, AWebACrateOrABubbleOverrulesWhatTheItemItselfWouldAllow) {
    OpenBoard(
        {"Tesla1,Tesla1{#Locked|Price:5},Chest1{#Locked|Price:5},Chest1{#Locked|BlockVisible:1},"
         "Tesla1{#Locked|BlockVisible:1},Chest1{#Bubble|Price:3}"});
    // The free item may be sold or started, a priced web offers crystals or an advertisement, a
    // crate offers nothing, and a priced bubble offers its own two ways.
    const std::string_view expected[]{"Sell Tesla", "Locked Ads", "Locked Ads", "", "", "Bubble Ads"};
    for (int x = 0; x < std::ssize(expected); ++x) {
        Select({x, 0});
        EXPECT_EQ(Actions(), expected[x]) << KeyAt({x, 0}) << " at " << x;
    }
    Act({0, 0}, "Tesla");
    EXPECT_EQ(Actions(), "Tesla");
}

TEST_F(InfoPanelTest, AnUndoneSaleNeverSharesATile) {
    OpenBoard({"Tree4"});
    const int coins = Coins();
    Act({0, 0}, "Sell");
    EXPECT_GT(Coins(), coins);
    // Takes the sold item's tile, so the undo has to put Tree4 on the next free one.
    Put("Tea1", {0, 0});
    Tap("UndoButton");
    EXPECT_EQ(KeyAt({0, 0}) + KeyAt({1, 0}), "Tea1Tree4");
    EXPECT_EQ(Coins(), coins);

    Act({1, 0}, "Sell");
    // With no free cell left, the undone item goes to the story pocket, and the coins are still
    // taken back.
    FillFreeCells("Tree8");
    Tap("UndoButton");
    EXPECT_EQ(PocketController::Instance()->ItemToPop(PlayType::story)->key.ToString(), "Tree4");
    EXPECT_EQ(Coins(), coins);

    Act({0, 0}, "Sell");
    Select({2, 0});
    EXPECT_FALSE(FindNode("UndoButton"));
}

TEST_F(InfoPanelTest, ABoostersInfoButtonOpensItsOwnWindow) {
    OpenBoard({"Tesla1"});
    Select({0, 0});
    Tap("InfoPanel/Normal/Item/InfoButton");
    Wait("BoosterInfoWindow");
    EXPECT_TRUE(Shows("for 2 h the timers on the tiles around it run at ×3 speed"));
}

} // namespace
} // namespace qb
