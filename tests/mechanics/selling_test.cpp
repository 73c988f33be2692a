/*
 * Follows money from an item to the wallet, through collecting, paying and selling. The wallet is
 * compared with sums taken from the balance, while flying pictures are checked apart from it,
 * because the credit comes first and the flight only shows it. The later tests cover the sales
 * that need a confirmation or are refused.
 */
#include "board/field/gi_ghost.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/payout/counter_flight.hpp"
#include "mechanics/sell/sell_module.hpp"
#include "ui/effects/currency_fly_tween_builder.hpp"

namespace qb {
namespace {

class SellingTest : public MechanicsTest {
protected:
    static int Coins() { return SoftCurrencyController::Instance()->Value(); }
    // Time is played before the tap so the window can appear, and after it so the answer can take
    // effect.
    void Answer(const std::string& button) {
        Play(0.5);
        Tap("SellImportantWindow/Body/" + button);
        Play(0.5);
    }
};

TEST_F(SellingTest, ACollectedItemIsCreditedOnceEvenIfTheGameDiesAtOnce) {
    OpenBoard({"Coin3,Gems1"});
    // The expected totals are worked out before the taps, from the balance's amounts.
    const int coins = Coins() + Balance<ModuleConfigs::Collect>("Coin3").TryGetCurrencyParams()->amount;
    const int crystals = Crystals() + Balance<ModuleConfigs::Collect>("Gems1").TryGetCurrencyParams()->amount;
    Use({0, 0});
    Use({1, 0});
    EXPECT_FALSE(SelectionController::Instance()->Selected());

    // No time is played after the taps, so the totals can survive only if they were saved at once
    // and not when the coins land.
    Kill();
    EnterBoard();
    EXPECT_EQ(ItemsCount(), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Crystals(), crystals);
}

// A collected coin and any other item that pays, as a producer that stays on the board: the wallet has the sum at
// once, and the item's picture reaches the counter at the flight's reach time and is gone once it has landed.
TEST_F(SellingTest, WhatAnItemPaysFliesToTheCounterFromTheItem) {
    OpenBoard({"Coin3,Tools1"});
    const auto tweens = World::Find<CurrencyFlyTweenBuilder>();
    const Ref<Node> counter = SoftCurrencyController::Instance()->IconAnimator()->Anchor();
    // Both ways of paying go through the same checks. The first uses up its item, the second
    // leaves it on the board.
    const struct {
        std::string_view what;
        Point cell;
        std::function<void()> pay;
    } payers[] = {
        {"collected",
         {0, 0},
         [&] {
             Use({0, 0});
         }},
        {"paid",
         {1, 0},
         [&] {
             CounterFlight::Pay(ItemAt({1, 0}), *SoftCurrencyController::Instance(), 15, tweens);
         }},
    };
    for (const auto& [what, cell, pay] : payers) {
        SCOPED_TRACE(what);
        const int coins = Coins();
        pay();
        EXPECT_GT(Coins(), coins);
        const auto ghosts = World::FindAll<GIGhost>(Search::All);
        ASSERT_EQ(ghosts.size(), 1u);
        const Ref<GIGhost> ghost = ghosts.front();
        EXPECT_GT(glm::distance(ghost->GetNode().Position(), counter->Position()), 10);
        // One frame beyond the reach time makes sure that the frame of arrival has been played.
        // The ghost must then be within 0.05 of the counter, having started more than 10 away.
        Play(tweens->ReachTime() + kFrameSeconds);
        EXPECT_NEAR(glm::distance(ghost->GetNode().Position(), counter->Position()), 0, 0.05);
        Play(1);
        EXPECT_THAT(World::FindAll<GIGhost>(Search::All), testing::IsEmpty());
    }
    EXPECT_EQ(KeyAt({1, 0}), "Tools1");
}

TEST_F(SellingTest, AnOrdinaryItemSellsAtOnce) {
    OpenBoard({"Tools4"});
    const int before = Coins();
    Act({0, 0}, "Sell");
    EXPECT_EQ(ItemsCount(), 0);
    EXPECT_EQ(Coins(), before + Balance<ModuleConfigs::Sell>("Tools4").price);
    Wait("SoldItemCoin");
    WaitGone("SoldItemCoin");
}

TEST_F(SellingTest, AnImportantItemSellsOnlyWhenConfirmedAndStillThere) {
    OpenBoard({"Joker1,Rewind1"});
    const int before = Coins();
    Act({0, 0}, "Sell");
    Answer("Keep");
    EXPECT_EQ(Coins(), before);

    Act({0, 0}, "Sell");
    // Another item takes the cell while the window is still open. The confirmation was for the
    // joker, so it must neither sell the newcomer nor pay.
    GIMaster::SwapItem(ItemAt({0, 0}), GIData::Create(GIKey::Parse("Tools1"), {0, 0}));
    Answer("Sell");
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(KeyAt({0, 0}), "Tools1");

    Act({1, 0}, "Sell");
    Answer("Sell");
    EXPECT_EQ(Coins(), before + 15);
    EXPECT_EQ(KeyAt({1, 0}), "");
}

TEST_F(SellingTest, TheLastOfTheBestProducersIsNotForSale) {
    // Toolbox1 can go because a better one exists. The free Toolbox2 cannot, since its twin in a
    // web does not count until it is released.
    OpenBoard({"Toolbox1,Toolbox2,Toolbox2{#Locked}"});
    const auto isForSale = [this](Point cell) {
        Select(cell);
        return Offers("Sell");
    };
    EXPECT_TRUE(isForSale({0, 0}));
    EXPECT_FALSE(isForSale({1, 0}));
    Act({2, 0}, "Locked");
    EXPECT_TRUE(isForSale({1, 0}));

    HoldOver({2, 0}, {3, 0});
    // The storage's button is looked for only once the item is being held.
    Move(PixelOf(Wait("StorageButton")->Position()));
    Frames(2);
    Release();
    Play(0.5);
    ASSERT_EQ(CountOf("Toolbox2"), 1);
    // Select skips the tap on an item that is already selected, so this makes sure the panel is
    // filled anew, now that the twin is in the storage.
    SelectionController::Instance()->Deselect();
    EXPECT_TRUE(isForSale({1, 0})) << "its twin in the storage counts";
}

} // namespace
} // namespace qb
