/*
 * Plays the timed sales of the shop: the sale under the chests through its buttons, and the flash
 * module on a bare node. The first fixture opens the page, taps or refreshes, then reads the
 * boxes, the record and the pocket, so both the views and the data are checked. The second puts
 * rows into the hub's config, loads a controller with a new or prepared record and reads back the
 * drawn ids. Time moves by script or by skipping, which ends periods and advertisements.
 */
#include "board/field/gi_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "engine/scene/world.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "meta/orders/sale_sources.hpp"
#include "services/testing/testing_flags.hpp"
#include "shop/flash/shop_flash_controller.hpp"
#include "shop/flash_sale/shop_flash_sale_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/shop_test.hpp"

namespace qb {
namespace {

using ShopFlashSale::EnabledCurrencies;

TEST(FlashSaleCurrenciesTest, AnItemSellsForWhatItIsWorthAndAnAdvertisementOnlyWhereAllowed) {
    using enum PurchaseCurrency;
    // The lists are compared in order: advertisements, then crystals, then coins. The row {0, 3,
    // 0} gives only Hard although advertisements are allowed, because its advertisement value is
    // 0; with adsOnly set, even a row of zeros sells for an advertisement.
    const struct {
        ValueGIConfig value;
        bool adsAllowed, adsOnly;
        std::vector<PurchaseCurrency> currencies;
    } cases[] = {
        {{8, 1, 1}, true, false, {Ads, Hard, Soft}},
        {{8, 1, 1}, false, false, {Hard, Soft}},
        {{0, 3, 0}, true, false, {Hard}},
        {{0, 0, 0}, true, false, {}},
        {{0, 0, 0}, false, true, {Ads}},
    };
    for (const auto& [value, adsAllowed, adsOnly, currencies] : cases) {
        EXPECT_EQ(EnabledCurrencies(value, adsAllowed, adsOnly), currencies)
            << value.soft << "/" << value.hard << "/" << value.advertisement;
    }
}

class FlashSaleTest : public ShopTest {
protected:
    /// The chests' page, scrolled down to the sale under the chests.
    void OpenSale() {
        ShopController::Instance()->ShowShopWindowAt(ShopBlockType::Box, "Test");
        Play(1);
        Reveal("FlashSale/Lots/Lot1/Buy");
        Play(1);
    }
    static ShopFlashSaleController& Sale() { return *ShopFlashSaleController::Instance(); }
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& box : Sale().Boxes()) keys.push_back(box->Key().ToString());
        return keys;
    }
    int Waiting() { return static_cast<int>(State()["pocket"].AsInteger()); }
};

TEST_F(FlashSaleTest, TheSetOffersAnOpenProducerAndTheDearestOrderItemInEitherScene) {
    EnterBoard();
    const auto producers = SaleSources::OpenProducers();
    const auto wanted = SaleSources::OrderItems();
    ASSERT_FALSE(producers.empty());
    ASSERT_FALSE(wanted.empty());
    // The board's own view of its producers agrees with the saved board's.
    EXPECT_THAT(producers, testing::UnorderedElementsAreArray(GIMaster::Field()->FindAllOpendSpawnerOnField()));
    // A day out of focus outlasts the sale's period of 28800 seconds, so the set is drawn anew
    // with the board already entered.
    Script("focus off\nclock 86400\nfocus on");
    OpenSale();
    ASSERT_GE(Sale().Boxes().size(), 2u);
    EXPECT_THAT(producers, testing::Contains(Sale().Boxes()[0]->Key()));
    EXPECT_EQ(Sale().Boxes()[1]->Key(), GIConfigProvider::GetMostExpensiveTask(wanted)->key);
    EXPECT_EQ(Sale().Boxes()[1]->Currency(), PurchaseCurrency::Hard);

    Tap("ShopWindow/Frame/Close");
    WaitGone("ShopWindow");
    SwitchScene();
    EXPECT_EQ(SaleSources::OpenProducers(), producers);
    EXPECT_EQ(SaleSources::OrderItems(), wanted);
}

TEST_F(FlashSaleTest, AListingSoldFiveTimesIsOutOfStockAndRandomPicksNeverRepeatAKey) {
    EnterRoom();
    Script("set soft 100000\nset hard 10000");
    OpenSale();
    const auto keys = Keys();
    // The first three places are left out; the rest are the random picks. Counting each in the
    // full list also catches a pick that repeats one of those three, which the set's size alone
    // would miss.
    std::set<std::string> random(keys.begin() + 3, keys.end());
    EXPECT_EQ(random.size(), 3u);
    for (const auto& key : random) EXPECT_EQ(std::ranges::count(keys, key), 1) << key;

    const auto& first = Sale().Boxes()[0];
    for (int i = 0; i < 5; ++i) {
        Tap("FlashSale/Lots/Lot1/Buy");
        Play(0.3);
    }
    EXPECT_TRUE(first->SoldOut());
    EXPECT_EQ(Waiting(), 5);
    EXPECT_FALSE(CanTap("FlashSale/Lots/Lot1/Buy"));
    EXPECT_TRUE(Shows("Sold out"));
}

// Many sets, so that the random picks meet every item with a value.
TEST_F(FlashSaleTest, NoSetSellsTheItemsOfAHolidayOrAFestivalOrTheirProducers) {
    EnterRoom();
    std::set<GIKey> sold;
    for (int set = 0; set < 300; ++set) {
        Sale().Refresh();
        for (const auto& box : Sale().Boxes()) sold.insert(box->Key());
    }
    for (const GIKey& key : sold) {
        const std::string& group = GIConfigProvider::RequireConfig(key)->group;
        EXPECT_TRUE(group != "Holiday" && group != "Event") << key.ToString();
        EXPECT_TRUE(key.collection != "Sleigh" && key.collection != "Cauldron") << key.ToString();
    }
    // Without a lower bound, a draw stuck on a few items would pass the checks above.
    EXPECT_GT(sold.size(), 60u) << "the sets draw from all the story's items";
}

TEST_F(FlashSaleTest, AnAdvertisementPaysForTheListingTappedUnlessANewSetCameMeanwhile) {
    EnterRoom();
    // The flag is set before the refresh so that the set on show is drawn under it.
    TestingFlags::SetValue("LotOfItemsByAds", true);
    Sale().Refresh();
    OpenSale();
    // Only the listings for the producer and the orders keep their crystals.
    for (std::size_t i = 2; i < Sale().Boxes().size(); ++i)
        EXPECT_EQ(Sale().Boxes()[i]->Currency(), PurchaseCurrency::Ads);
    // Lots are named from 1 and boxes counted from 0, so Lot3 sells Boxes()[2]. One of its five
    // goes, which leaves 4.
    Tap("FlashSale/Lots/Lot3/Buy");
    Skip(6);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Sale().Boxes()[2]->Data().Amount, 4);
    EXPECT_EQ(Sale().Data().amountBuyItemByAds, 1);

    Tap("FlashSale/Lots/Lot3/Buy");
    Play(0.5);
    // The set is replaced half a second into the second advertisement. Nothing may then be handed
    // out or counted when it ends, so both numbers stay at 1.
    Sale().Refresh();
    Skip(6);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Sale().Data().amountBuyItemByAds, 1);
}

TEST_F(FlashSaleTest, ARefreshKeepsTheCountdownAndThePeriodEndBringsANewSet) {
    EnterRoom();
    OpenSale();
    const float left = Sale().TimeLeft();
    Tap("FlashSale/Heading/Refresh");
    Skip(6);
    EXPECT_EQ(Sale().Data().amountByDay, 1);
    EXPECT_NEAR(Sale().TimeLeft(), left - 6, 2);

    // Emptied by hand, this listing marks the old set: full stock later shows that a new one came.
    auto& listing = Sale().Data().SelectedItemsKey.at(0);
    listing.Amount = 0;
    // 28800 seconds are a whole period, so the countdown runs out whatever was left of it. More
    // than 28'000 seconds left afterwards means that a new period has just begun.
    Script("focus off\nclock 28800\nfocus on");
    Play(1);
    EXPECT_EQ(Sale().Data().SelectedItemsKey.at(0).Amount, ShopFlashSale::kStock);
    EXPECT_GT(Sale().TimeLeft(), 28'000);
}

TEST_F(FlashSaleTest, ASetShorterThanTheViewsHidesTheViewsLeftOver) {
    EnterRoom();
    auto& listings = Sale().Data().SelectedItemsKey;
    // The save before the kill carries the shortened record into the next start.
    listings.resize(4);
    MiniGameMaster::ForceSave();
    Kill();
    Start();
    EnterRoom();
    OpenSale();
    EXPECT_TRUE(FindNode("FlashSale/Lots/Lot4"));
    EXPECT_FALSE(FindNode("FlashSale/Lots/Lot5"));
}

/// The flash module, which no scene places, on a node of the test's own with rows that the test gives the hub.
class FlashModuleTest : public ShopTest {
protected:
    // Rows get the ids 1, 2, 3 in the order given, each with an amount of 2. The config is in the
    // hub before the controller is made and loaded; without a record the controller creates its
    // own.
    void Place(const std::vector<std::pair<std::string, float>>& rows, std::shared_ptr<BaseData> record = nullptr) {
        auto config = std::make_shared<ShopFlash::ModuleConfig>();
        config->Period = 3600;
        int id = 0;
        for (const auto& [item, weight] : rows)
            config->Nodes.push_back({++id, GIData::Parse(item), 10, PurchaseCurrency::Soft, 2, weight});
        ShopController::Instance()->Config()->configs[ShopModuleType::Flash] = config;
        flash = World::SceneRoot().AddChild("ShopFlashController")->AddComponent<ShopFlashController>();
        flash->Load(record ? record : flash->CreateNewData());
    }
    std::vector<int> Pool() const {
        std::vector<int> ids;
        for (const auto& box : flash->SelectedBoxes()) ids.push_back(box->Config().id);
        return ids;
    }

    Ref<ShopFlashController> flash;
};

TEST_F(FlashModuleTest, APoolHoldsEachRowOnceAndAsManyAsThereAreRows) {
    EnterRoom();
    // A weight of 0 does not shut a row out when the pool takes every row, so id 2 is expected
    // too. The ids are sorted because the order of the draw is not fixed.
    Place({{"Tools1", 1}, {"Tools2", 0}, {"Tools3", 5}});
    auto pool = Pool();
    EXPECT_EQ(pool.size(), 3u);
    std::ranges::sort(pool);
    EXPECT_EQ(pool, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(flash->Data().Nodes.size(), 3u);
}

TEST_F(FlashModuleTest, ASavedPoolWithoutItsRowsIsDrawnAgainAndAShortRecordGainsTheRows) {
    EnterRoom();
    auto record = std::make_shared<ShopFlash::ModuleData>();
    record->PeriodTimer = TimeMaster::GetRefTimer(3600);
    record->Nodes = {{0, 1, 4}};
    // Id 9 has no row in the table of two, so the saved pool is dropped and both rows are drawn.
    // The record's one entry keeps its 4 purchases, and the second row gains an entry with the
    // full amount of 2.
    record->SelectedItemsID = {1, 9};
    Place({{"Tools1", 1}, {"Tools2", 1}}, record);
    EXPECT_EQ(flash->Data().Nodes.size(), 2u);
    EXPECT_EQ(flash->Data().Nodes[0].TotalPurchases, 4);
    EXPECT_EQ(flash->Data().Nodes[1].Amount, 2);
    EXPECT_EQ(Pool().size(), 2u);
    EXPECT_THAT(flash->Data().SelectedItemsID, testing::Not(testing::Contains(9)));
}

} // namespace
} // namespace qb
