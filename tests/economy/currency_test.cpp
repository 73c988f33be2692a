/*
 * Drives the coin and crystal wallets through a running game and checks balances, saves and the
 * windows that answer a shortage. Each test opens the board with the 100 coins and 50 crystals
 * from EconomyTest, acts on a controller, then reads the wallet, a label or the saved profile.
 */
#include "economy/currency/currency_resolver.hpp"
#include "economy/economy_test.hpp"
#include "economy/profile/player_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "shop/currency_packs/shop_solid_currency_controller.hpp"
#include "shop/shortage/not_enough_currency_controller.hpp"

namespace qb {
namespace {

class CurrencyTest : public EconomyTest {};

TEST_F(CurrencyTest, BuysOnlyWhatItCanPayAndPaysBeforeTheCallback) {
    Open();
    std::vector<int> seen;
    const Callback<> note{kNoOwner, [&] { seen.push_back(Coins().Value()); }};
    EXPECT_FALSE(Coins().TryBuy(101, note));
    EXPECT_TRUE(Coins().TryBuy(100, note));
    // The refused purchase of 101 leaves no entry. The accepted one leaves a 0, so the 100 coins
    // were gone before the callback ran.
    EXPECT_EQ(seen, std::vector{0});
    EXPECT_EQ(Label("Counters/Soft/Label"), "0");
}

TEST_F(CurrencyTest, AmountsStayBetweenZeroAndTheLargestNumber) {
    Open();
    std::vector<int> heard;
    Coins().BeforeChangeValue.Subscribe({kNoOwner, [&](int old, int asked) { heard = {old, asked}; }});
    Coins().OnChangeValue.Subscribe({kNoOwner, [&](int stored) { heard.push_back(stored); }});
    Coins().AddValue(-130);
    // The first handler replaces the list and the second appends, so this also proves their order.
    // The early event carries the raw sum, 100 - 130 = -30, and the later one the stored 0.
    EXPECT_EQ(heard, (std::vector{100, -30, 0}));

    Coins().AddValue(INT_MAX);
    Coins().AddValue(INT_MAX);
    // A negative price is accepted, yet the balance stays at the limit instead of wrapping round.
    EXPECT_TRUE(Coins().TryBuy(-5));
    EXPECT_EQ(Coins().Value(), INT_MAX);
}

TEST_F(CurrencyTest, ARewardSurvivesAKillAtOnce) {
    Open();
    Coins().AddValue(7, 1.5f);
    // No time is skipped between the reward and the kill, so the 7 coins cannot owe their survival
    // to a later autosave.
    Kill();
    EnterRoom();
    EXPECT_EQ(Label("Counters/Soft/Label"), "107");
}

TEST_F(CurrencyTest, AFullSaveFollowsAMinuteAfterTheLastChangeOfCrystals) {
    // Only a full save writes the profile.
    const auto savedCrystals = [] {
        return dynamic_cast<PlayerGeneralData&>(*DataManager::TryLoadBinary("PlayerController")).gems;
    };
    Open();
    SetCrystals(40);
    Skip(50);
    SetCrystals(30);
    // By now 109 seconds have passed since the first change but 59 since the second. The save
    // still holds 50, so the second change restarted the minute.
    Skip(59);
    EXPECT_EQ(savedCrystals(), 50);
    Skip(2);
    EXPECT_EQ(savedCrystals(), 30);
}

TEST_F(CurrencyTest, TheResolverKnowsWhichWalletPaysAPrice) {
    Open();
    const auto resolver = Wait("CurrencyResolver")->GetComponent<CurrencyResolver>();
    EXPECT_EQ(resolver->Resolve(CurrencyType::Energy), EnergyCurrencyController::Instance());
    EXPECT_EQ(resolver->InGameCurrency(PurchaseCurrency::Hard), HardCurrencyController::Instance());
    EXPECT_EQ(resolver->InGameCurrency(PurchaseCurrency::Ads), SoftCurrencyController::Instance());
    EXPECT_FALSE(resolver->InGameCurrency(PurchaseCurrency::Real));
}

TEST_F(CurrencyTest, AShortageIsDroppedOnlyWhileAnotherIsStillAppearing) {
    SetFlag("CountActualNotEnouthOffers", "0"); // no packs offered: the plain window
    Open();
    Coins().GetShortageHandler().NotEnough({12, "Shop"});
    // The window keeps the 12 of the first request. Once it has closed, a new request is shown
    // again.
    Coins().GetShortageHandler().NotEnough({34, "Shop"});
    Play(0.5);
    EXPECT_EQ(Label("Missing/Amount"), "12");
    EXPECT_TRUE(Shows("coins"));
    Tap("NotEnoughWindow/Close");
    WaitGone("NotEnoughWindow");

    Coins().GetShortageHandler().NotEnough({56, "Shop"});
    EXPECT_EQ(Label("Missing/Amount"), "56");
}

TEST_F(CurrencyTest, PacksAreOfferedInOrderAndOtherCurrenciesAreRefused) {
    AllowError("Something happened to the currency");
    Open();
    const auto shortages = NotEnoughCurrencyController::Instance();
    shortages->NotEnoughValue({5, "Shop"}, {}, CurrencyType::Energy);
    Play(1);
    EXPECT_FALSE(FindNode("NotEnoughWindow"));

    const auto& sold = ShopHardController::Instance()->Boxes();
    ASSERT_GE(sold.size(), 2u);
    // The packs are passed in the reverse of the shop's order, so a window that used the shop's
    // own order would fail.
    const NodeBoxes packs{sold[1], sold[0]};
    shortages->NotEnoughValue({5, "Shop"}, packs, CurrencyType::Hard);
    Play(0.5);
    const auto offered =
        Wait("FirstPaymentBonusWindow/Body/Offers")->GetComponentsInChildren<SolidCurrencyLotOperator>();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->Box(), sold[1]);
    EXPECT_EQ(offered[1]->Box(), sold[0]);
    Tap("FirstPaymentBonusWindow/Close");
    WaitGone("FirstPaymentBonusWindow");
}

} // namespace
} // namespace qb
