/*
 * Buys chests and boosters in the shop and checks the money, the pocket, the prices and the record
 * of purchases. A chest's price is worked out from its row in the table and its stored count of
 * purchases, so several tests change the table or end the game and look at the price again. The
 * helpers open the shop with 1000 soft coins, and the sums expected later start from that.
 */
#include "board/model/gi_config_provider.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "services/analytics/analytic_master.hpp"
#include "shop/boosters/shop_boosters_controller.hpp"
#include "shop/boxes/shop_boxes_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/shop_test.hpp"

namespace qb {
namespace {

TEST(ShopBoxPriceTest, GrowsByItsStepWithEveryPurchaseAndStopsAtTheLargestNumber) {
    // The third row gives 10 + 3 x 5 = 25 with its step, and a step of 0 keeps the price level. In
    // the last, 536,870,911 x 5 + 10 is beyond the range of int, so the sum has to be made in a
    // wider type or checked before it is cut to INT_MAX.
    const struct {
        int start, step, purchases, price;
    } cases[] = {{10, 5, 0, 10}, {10, 5, 3, 25}, {10, 0, 7, 10}, {10, 5, INT_MAX / 4, INT_MAX}};
    for (const auto& [start, step, purchases, price] : cases) {
        ShopBoxes::NodeData data{0, purchases};
        const ShopBoxes::NodeBox box({.startPrice = start, .priceDelta = step}, data);
        EXPECT_EQ(box.Price(), price) << start << " + " << purchases << " x " << step;
    }
}

class BoxesAndBoostersTest : public ShopTest {
protected:
    void OpenShop() {
        EnterRoom();
        Script("set soft 1000");
        Tap("ShopButton");
        Play(1);
    }
    /// The boosters are under the daily deals.
    void ScrollToBoosters() {
        Reveal("Boosters/Lots/Lot1/Buy");
        Play(1);
    }
    void BuyFirstChest() {
        // The shop opens on another page, and the chests come one page further.
        Tap("Next");
        Play(1);
        Tap("Boxes/Lots/Lot1/Buy");
        Play(1);
    }
    static ShopBoxesController& Chests() { return *ShopBoxesController::Instance(); }
    int Waiting() { return static_cast<int>(State()["pocket"].AsInteger()); }
};

TEST_F(BoxesAndBoostersTest, AChestIsPaidQueuedAndDearerAtOnceAndReportsItsNewPrice) {
    OpenShop();
    BuyFirstChest();
    // The first chest costs 250, which leaves 750 of 1000, and the purchase raises its price to
    // 300.
    EXPECT_EQ(State()["soft"].AsInteger(), 750);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Wait("Boxes/Lots/Lot1/Buy/Row/Price")->GetComponent<Text>()->text, "300");
    const auto& sent = AnalyticMaster::Logs();
    const auto bought = std::ranges::find(sent, "item_buy", &AnalyticMaster::EventNode::EventID);
    ASSERT_NE(bought, sent.end());
    // The event carries the price after the purchase, 300, and not the 250 that were paid.
    EXPECT_THAT(bought->ToString(), testing::HasSubstr("300"));
}

// The Attic Chest (Chest1) gives more than its card has room for; the info button lists it all.
TEST_F(BoxesAndBoostersTest, AChestShowsItsNameAndWhatItGivesAndABoosterItsName) {
    OpenShop();
    ScrollToBoosters();
    EXPECT_TRUE(Shows(GIKey::Parse("Rewind1").LocalizedName()));
    Tap("Next");
    Play(1);
    EXPECT_TRUE(Shows("Attic Chest"));
    const auto producer =
        GIConfigProvider::RequireConfig(GIKey::Parse("Chest1"))->GetModule<ModuleConfigs::ClickSpawn>();
    // The pool can list the same item more than once, so a set keeps one key for each; the card
    // has room for four of them.
    std::set<GIKey> gives;
    for (const auto& drop : producer->spawnPool) gives.insert(drop.value->key);
    const auto icons = FindNode("Boxes/Lots/Lot1/Contents")->GetComponentsInChildren<Image>();
    ASSERT_EQ(icons.size(), std::min<std::size_t>(gives.size(), 4)) << "an icon for each thing, once, as room allows";
    for (const Ref<Image>& icon : icons) EXPECT_TRUE(icon->sprite);
}

TEST_F(BoxesAndBoostersTest, AKillAfterTheAutosaveKeepsTheChestWithItsPayment) {
    OpenShop();
    BuyFirstChest();
    // Lets 61 seconds pass so that the autosave has run. Kill() then ends the game, and what is
    // found afterwards comes from that save.
    Skip(61);
    Kill();
    EnterRoom();
    EXPECT_EQ(State()["soft"].AsInteger(), 750);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Chests().Boxes().at(0)->Price(), 300);
}

TEST_F(BoxesAndBoostersTest, AGrownTableKeepsTheCountsAndAMissingOneKeepsTheRecord) {
    // A row holds its number, start price, step, currency and item.
    const std::vector<std::string> rows{"1,100,10,Soft,Chest1", "2,200,20,Soft,Chest2"};
    SetSheet(BoxTable(rows));
    OpenShop();
    BuyFirstChest();
    Quit();

    // A sheet with packs alone has no table of chests. The shop then has none to show, but the
    // counts must stay in the save for the next start.
    SetSheet(PackTable("Hard", {"1,1,100,2,TRUE,FALSE"}));
    Start();
    EnterRoom();
    EXPECT_THAT(Chests().Boxes(), testing::IsEmpty());
    Quit();

    auto grown = rows;
    grown.push_back("3,300,30,Hard,MysteriousChest1");
    SetSheet(BoxTable(grown));
    Start();
    EnterRoom();
    ASSERT_EQ(Chests().Boxes().size(), 3u);
    // One purchase from before both restarts gives 100 + 10 = 110, while the row added last starts
    // at its own 300.
    EXPECT_EQ(Chests().Boxes()[0]->Price(), 110);
    EXPECT_EQ(Chests().Boxes()[2]->Price(), 300);
}

// A misspelt item would take the coins and vanish at the pocket: its listing is left out, and the next one sold.
TEST_F(BoxesAndBoostersTest, AListingOfAnItemThatDoesNotExistIsNotSold) {
    SetSheet(BoxTable({"1,100,10,Soft,Chset1", "2,200,20,Soft,Chest2"}));
    AllowError("Chset1");
    OpenShop();
    BuyFirstChest();
    // The coins fall by 200 and not by 100, so the first lot on the page is the second row of the
    // table.
    EXPECT_EQ(State()["soft"].AsInteger(), 800);
    ASSERT_EQ(Chests().Boxes().size(), 1u);
    EXPECT_EQ(Chests().Boxes()[0]->Config().item->key, GIKey::Parse("Chest2"));
}

TEST_F(BoxesAndBoostersTest, ABoosterCostsCrystalsAndTenOpeningsStillRaiseOneShortage) {
    OpenShop();
    ScrollToBoosters();
    Tap("Boosters/Lots/Lot1/Buy");
    Play(1);
    EXPECT_EQ(State()["hard"].AsInteger(), 42);
    EXPECT_EQ(State()["soft"].AsInteger(), 1000);
    EXPECT_EQ(Waiting(), 1);

    int shortages = 0;
    const auto section = Wait("Content/Boosters")->GetComponent<ShowWindowBoostersUnit>();
    // Counts how often the section reports a shortage, beside whatever the shop itself has
    // subscribed.
    section->OnNotEnoughToBuy.Subscribe({kNoOwner, [&](const Ref<ShopLotOperator>&) { ++shortages; }});
    // If each opening connected the buy button once more, the single tap below would raise several
    // shortages and not one.
    for (int opening = 0; opening < 10; ++opening) {
        ShopController::Instance()->ShowShopWindowAt(ShopBlockType::Main, "Test");
    }
    // Empties the crystals so that the next tap cannot be paid for.
    Script("set hard 0");
    Tap("Boosters/Lots/Lot1/Buy");
    Play(1);
    EXPECT_EQ(shortages, 1);
    EXPECT_TRUE(FindNode("FirstPaymentBonusWindow"));
}

} // namespace
} // namespace qb
