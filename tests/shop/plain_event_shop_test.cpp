#include "content/localization/localization.hpp"
#include "developer/testing_controller.hpp"
#include "developer/testing_panel.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/event_shop/shop_event_module.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/shop_test.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "support/analytics_log.hpp"

namespace qb {
namespace {

constexpr std::string_view kMarketPage = "ShopWindow/Frame/View/Strip/Event/Scroll/Content/";
constexpr std::string_view kMarketLayout = "##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##";

/// A table of the event's shop sheet, one row for each line of "id,item,price,currency,amount,weight".
std::string MarketTable(std::string_view title, const std::vector<std::string>& rows) {
    std::string text = fmt::format(
        "\"{}\",,,,,\n{},,,,,\nid,item,price,currency,amount,weight\n"
        "ID,Item,Price,Currency,Amount,Weight\n",
        kMarketLayout, title);
    for (const auto& row : rows) text += row + "\n";
    return text;
}

/// Rows with the ids, each an item for a price in the currency, `amount` of each.
std::vector<std::string> MarketRows(const std::vector<int>& ids, int amount = 2, std::string_view currency = "Event") {
    static const char* const kItems[] = {"Rewind1", "Joker1", "Duplicate1", "Tesla1", "Hourglass1", "Ss_booster1"};
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < ids.size(); ++i)
        rows.push_back(fmt::format("{},{},{},{},{},1", ids[i], kItems[i % 6], 10 + i, currency, amount));
    return rows;
}

std::vector<int> IdRange(int count, int first = 1) {
    std::vector<int> ids;
    for (int id = first; id < first + count; ++id) ids.push_back(id);
    return ids;
}

/// A plain event, the first, with a shop and a reward shop of the test's own, started on its board. No shipped event
/// is plain, so only such a bundle shows the two sections.
class PlainEventShopTest : public ShopTest {
protected:
    PlainEventShopTest() {
        device->reachability = NetworkReachability::NotReachable;
        SetFlag("SelectEventType", "0");
        SetSheets(MarketTable("Event", MarketRows(IdRange(8), 1)),
                  MarketTable("EventRewardShop{Period:8h|PriceBase:10|PriceMul:1.5}", MarketRows(IdRange(8, 101))));
    }

    void SetSheets(const std::string& shop, const std::string& rewardShop) {
        content.Replace("event0", std::string(kSheet), shop + rewardShop);
    }
    static EventsController& Events() { return *EventsController::Instance(); }
    static ShopEventController& Shop() { return *ShopEventController::Instance(); }
    static ShopEventRewardShopController& RewardShop() { return *ShopEventRewardShopController::Instance(); }

    /// Chooses the event on the room's start page and plays it: its board opens.
    void StartEvent() {
        if (!World::Find<ShopController>()) EnterRoom();
        Events().AtChooseEvent(EventNumber::event0);
        Events().SetPlayInEvent();
        WaitScene("Core");
        Play(2);
        CloseEventWindow();
    }
    void CloseEventWindow() {
        if (FindNode("EventWindow/Close")) {
            Tap("EventWindow/Close");
            Play(1);
        }
    }
    /// Past the event's progress, which leaves its board for the room, and then past its results.
    void EndEvent(const std::function<void()>& atResults = {}) {
        if (FindNode("ShopWindow/Frame/Close")) Tap("ShopWindow/Frame/Close");
        for (const double hours : {3 * 24 + 20, 2 * 24}) {
            Focus(false);
            TimeMaster::AddOffset(TimeSpan::FromHours(hours));
            Focus(true);
            WaitScene("Meta");
            Play(2);
            if (hours > 48 && atResults) atResults();
        }
        ASSERT_EQ(Events().CurrentEventStatus(), EventStatus::inactive);
    }
    void OpenEventPage() {
        Tap("ShopButton");
        Play(1);
    }
    /// Scrolls the page down until the part is in reach, and taps it.
    void TapIn(std::string_view part) {
        const auto name = fmt::format("{}{}", kMarketPage, part);
        const auto scroll = FindNode("ShopWindow/Frame/View/Strip/Event/Scroll")->GetComponent<ShopPageScroll>();
        for (float position = 1; position >= 0 && !CanTap(name); position -= 0.125f) {
            scroll->SetVerticalNormalizedPosition(position);
            Frames(2);
        }
        Tap(name);
        Play(0.7);
    }
    /// The section's listings on show, as "id:left".
    template <class Module>
    static std::vector<std::string> Shown(const Module& module) {
        std::vector<std::string> shown;
        for (const auto& box : module.SelectedBoxes())
            shown.push_back(fmt::format("{}:{}", box->Config().id, box->Data().Amount));
        return shown;
    }
    template <class Module>
    static int Left(const Module& module, int view) {
        return module.SelectedBoxes().at(static_cast<std::size_t>(view))->Data().Amount;
    }
    static int Waiting() {
        Ref<PocketHolder> pocket = PocketController::Instance();
        if (!pocket) pocket = PocketMirrorController::Instance();
        return static_cast<int>(pocket->GetQueue(PlayType::events).size());
    }
    static float HoursLeft(const ShopEvent::ModuleData& data) { return data.PeriodTimer->TimeLeft() / 3600; }
};

TEST_F(PlainEventShopTest, BothSectionsStandOnTheEventPageAndSellUntilSoldOut) {
    SetSheets(MarketTable("Event", MarketRows(IdRange(8), 1)),
              MarketTable("EventRewardShop", MarketRows(IdRange(8, 101))));
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    EXPECT_EQ(State()["shop"]["page"], Value("Event"));
    EXPECT_TRUE(FindNode(fmt::format("{}Shop/Lots/Lot6/Buy", kMarketPage)));
    EXPECT_FALSE(FindNode(fmt::format("{}Boosters", kMarketPage))) << "a plain event has no boosters of a pass";
    ASSERT_EQ(Shop().SelectedBoxes().size(), 6u);
    ASSERT_EQ(RewardShop().SelectedBoxes().size(), 6u);
    // Another push of the same status, as a start may send, changes nothing.
    const auto shown = Shown(Shop());
    Shop().ChangeStatus(EventContentType::Standart, EventStatus::inProgress);
    EXPECT_EQ(Shop().NodeBoxes().size(), 8u);
    EXPECT_EQ(Shown(Shop()), shown);

    const int price = ToInt(Shop().SelectedBoxes()[0]->Config().price);
    TapIn("Shop/Lots/Lot1/Buy");
    EXPECT_EQ(Events().Value(), 100 - price);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Left(Shop(), 0), 0);
    EXPECT_EQ(Shop().SelectedBoxes()[0]->Data().TotalPurchases, 1);
    EXPECT_TRUE(Shows("Sold out"));
    EXPECT_FALSE(CanTap(fmt::format("{}Shop/Lots/Lot1/Buy", kMarketPage)));

    TapIn("RewardShop/Lots/Lot2/Buy");
    EXPECT_EQ(Left(RewardShop(), 1), 1);
    EXPECT_EQ(Waiting(), 2);
    const auto sent = test::SentEvents(*this, "item_buy");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["place"], Value("shop"));
    EXPECT_EQ(sent[0]["item_currency"], Value("Event"));
}

// The shop hides the heads-up display, so it counts the tokens itself, and only while they can be spent.
TEST_F(PlainEventShopTest, TheShopCountsTheTokensWhileTheEventRuns) {
    const auto tokens = [this]() -> std::string {
        const Ref<Node> label = FindNode("ShopWindow/Counters/Event/Label");
        return label ? label->GetComponent<Text>()->text : "hidden";
    };
    EnterRoom();
    Tap("ShopButton");
    Play(1);
    EXPECT_EQ(tokens(), "hidden") << "no event yet";
    Tap("ShopWindow/Frame/Close");
    Play(1);

    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    EXPECT_EQ(tokens(), "100");
    const int price = ToInt(Shop().SelectedBoxes()[0]->Config().price);
    TapIn("Shop/Lots/Lot1/Buy");
    EXPECT_EQ(tokens(), std::to_string(100 - price));

    EndEvent();
    OpenEventPage();
    EXPECT_EQ(tokens(), "hidden") << "the event is over";
}

TEST_F(PlainEventShopTest, TooFewTokensChangeNothingAndSayWhy) {
    StartEvent();
    Events().SetValue(3);
    OpenEventPage();
    const auto before = Shown(Shop());
    TapIn("Shop/Lots/Lot3/Buy");
    EXPECT_TRUE(Shows(Localize("not_enough_event")));
    EXPECT_EQ(Events().Value(), 3);
    EXPECT_EQ(Shown(Shop()), before);
    EXPECT_EQ(Waiting(), 0);
}

// 10 × 1.5^n, rounded half to even: 10, 15, 22, 34; the next event starts again at 10. Each refresh draws anew with
// full amounts and begins a period of the table's eight hours.
TEST_F(PlainEventShopTest, APaidRefreshCostsMoreEachTimeAndStartsAgainAtTheNextEvent) {
    SetConstant("status_reset_market_ads", "0");
    StartEvent();
    Events().SetValue(1000);
    OpenEventPage();
    TapIn("RewardShop/Lots/Lot1/Buy");
    int tokens = Events().Value();
    for (const int price : {10, 15, 22, 34}) {
        EXPECT_EQ(RewardShop().SelectedBoxes().size(), 6u);
        TapIn("RewardShop/Refresh/Buy");
        Play(1.5);
        EXPECT_EQ(Events().Value(), tokens - price);
        tokens = Events().Value();
        for (const auto& box : RewardShop().SelectedBoxes()) EXPECT_EQ(box->Data().Amount, 2);
        EXPECT_NEAR(HoursLeft(RewardShop().Data()), 8, 0.01);
    }
    EXPECT_EQ(Events().RefreshShopCount(), 4);
    EXPECT_TRUE(FindNode(fmt::format("{}RewardShop/Refresh/Buy", kMarketPage))->GetComponent<Button>()->interactable);

    // The event ends; the next one's first refresh costs the base price again.
    EndEvent();
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    TapIn("RewardShop/Refresh/Buy");
    EXPECT_EQ(Events().Value(), 90);
}

TEST_F(PlainEventShopTest, TheSectionsAdvertisementDrawsAnewButKeepsThePeriodAndTheCount) {
    SetConstant("status_reset_market_ads", "1");
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    EXPECT_FALSE(FindNode(fmt::format("{}RewardShop/Refresh/Buy", kMarketPage)));
    TapIn("RewardShop/Lots/Lot1/Buy");
    const DateTime start = RewardShop().Data().PeriodTimer->StartTime();
    TapIn("RewardShop/Refresh/Watch");
    Skip(10);
    Play(1.5);
    EXPECT_EQ(Left(RewardShop(), 0), 2) << "full amounts again";
    EXPECT_EQ(Events().RefreshShopCount(), 0);
    EXPECT_EQ(RewardShop().Data().PeriodTimer->StartTime(), start);
}

// The game starts at noon: the first period runs from midnight. The block's advertisement gives the next period at
// once, so that the countdown reads 36 hours; the next start on the same day has had that period, and draws nothing
// anew.
TEST_F(PlainEventShopTest, PeriodsRunFromMidnightAndTheBlocksAdvertisementPushesThemOnByAWholePeriod) {
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    StartEvent();
    EXPECT_NEAR(HoursLeft(Shop().Data()), 12, 0.1);
    OpenEventPage();
    const auto before = Shop().Data().SelectedItemsID;
    TapIn("AdsRefresh/Button");
    Skip(10);
    Play(1.5);
    EXPECT_NEAR(HoursLeft(Shop().Data()), 36, 0.1);
    EXPECT_NEAR(HoursLeft(RewardShop().Data()), 8, 0.1) << "the reward shop starts a period of its own from now";
    Events().SetValue(100);
    TapIn("Shop/Lots/Lot1/Buy");
    const auto bought = Shown(Shop());

    Restart();
    StartEvent();
    EXPECT_NEAR(HoursLeft(Shop().Data()), 36, 0.1);
    EXPECT_EQ(Shown(Shop()), bought) << "the period that the advertisement gave is given once";
}

TEST_F(PlainEventShopTest, APeriodsEndAndANewDayBringFullAmountsAndNewListings) {
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    TapIn("RewardShop/Lots/Lot1/Buy");
    TapIn("Shop/Lots/Lot1/Buy");
    Skip(8 * 3600);
    Play(1.5);
    EXPECT_EQ(Left(RewardShop(), 0), 2);
    EXPECT_NEAR(HoursLeft(RewardShop().Data()), 4, 0.1) << "the next period began at the end of the last, at 16:00";
    EXPECT_EQ(Left(Shop(), 0), 0) << "the shop's day is not over";

    Restart(24 * 3600);
    StartEvent();
    EXPECT_EQ(Left(Shop(), 0), 1);
    EXPECT_EQ(Shop().Data().PeriodTimer->StartTime(), TimeMaster::StartOfDay());
    EXPECT_EQ(Shop().Data().PeriodTimer->TotalTime(), 86'400);
}

// The developer's button draws the shop anew as the block's advertisement does, moving the period on by a day.
TEST_F(PlainEventShopTest, TheDeveloperPanelDrawsTheShopAnew) {
    options.setup.settings.accessCode = "OpenSesame";
    Start();
    TestingController::SetSecretInsertedInPP(true);
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    TapIn("Shop/Lots/Lot1/Buy");
    Tap("ShopWindow/Frame/Close");
    Play(1);
    Tap("CheatButton");
    Play(0.2);
    if (World::Find<TestingPanel>()->ActivePanel() != "Actions") Tap("Tabs/Actions");
    Tap("Actions/UpdateEventShop");
    Play(0.3);
    EXPECT_EQ(Left(Shop(), 0), 1);
    EXPECT_NEAR(HoursLeft(Shop().Data()), 36, 0.1);
}

// A minute passes, in which the autosave writes what was marked, and the game is killed: the price, the item in the
// pocket and what is left were written together at the purchase.
TEST_F(PlainEventShopTest, AKillRightAfterAPurchaseKeepsTheItemAndWhatIsLeft) {
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    TapIn("Shop/Lots/Lot2/Buy");
    const auto shown = Shown(Shop());
    const int tokens = Events().Value();
    Play(61);
    Kill();
    Start();
    StartEvent();
    EXPECT_EQ(Events().Value(), tokens);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Shown(Shop()), shown);
}

TEST_F(PlainEventShopTest, TheEventsEndRestoresEveryAmountAndKeepsTheListings) {
    StartEvent();
    Events().SetValue(100);
    OpenEventPage();
    TapIn("Shop/Lots/Lot1/Buy");
    TapIn("RewardShop/Lots/Lot1/Buy");
    const auto ids = Shop().Data().SelectedItemsID;
    // The room shows the same listings.
    Tap("ShopWindow/Frame/Close");
    SwitchScene();
    OpenEventPage();
    EXPECT_TRUE(Shop().IsModuleActive());
    EXPECT_EQ(Shop().Data().SelectedItemsID, ids);
    EXPECT_EQ(Left(Shop(), 0), 0);
    StartEvent();
    EndEvent([this] {
        // The results: only the reward shop stays, and it still sells.
        ASSERT_EQ(Events().CurrentEventStatus(), EventStatus::completed);
        OpenEventPage();
        EXPECT_FALSE(FindNode(fmt::format("{}Shop", kMarketPage)));
        TapIn("RewardShop/Lots/Lot2/Buy");
        EXPECT_EQ(Left(RewardShop(), 1), 1);
        Tap("ShopWindow/Frame/Close");
        Play(1);
    });
    EXPECT_FALSE(Shop().IsModuleActive());
    for (const auto& node : Shop().Data().Nodes) EXPECT_EQ(node.Amount, 1);
    for (const auto& node : RewardShop().Data().Nodes) EXPECT_EQ(node.Amount, 2);
    EXPECT_EQ(Shop().Data().SelectedItemsID, ids);
}

// Coins and crystals pay as the tokens do, and the purchase is written at once; too few of them open their shortage
// window.
TEST_F(PlainEventShopTest, ListingsForCoinsOrCrystalsArePaidFromTheirWalletAndSurviveAKill) {
    const struct {
        const char* currency;
        ICurrencyController& (*wallet)();
        const char* window;
    } cases[] = {
        {"Soft", []() -> ICurrencyController& { return *SoftCurrencyController::Instance(); }, "NotEnoughWindow"},
        {"Hard", []() -> ICurrencyController& { return *HardCurrencyController::Instance(); },
         "FirstPaymentBonusWindow"},
    };
    int waiting = 0;
    for (const auto& [currency, wallet, window] : cases) {
        SetSheets(MarketTable("Event", MarketRows(IdRange(8), 2, currency)),
                  MarketTable("EventRewardShop", MarketRows(IdRange(8, 101))));
        StartEvent();
        wallet().SetValue(500);
        OpenEventPage();
        const int price = ToInt(Shop().SelectedBoxes()[0]->Config().price);
        const int left = Left(Shop(), 0);
        TapIn("Shop/Lots/Lot1/Buy");
        EXPECT_EQ(wallet().Value(), 500 - price) << currency;
        Play(61);
        Kill();
        Start();
        StartEvent();
        EXPECT_EQ(wallet().Value(), 500 - price) << currency;
        EXPECT_EQ(Waiting(), ++waiting) << currency;
        EXPECT_EQ(Left(Shop(), 0), left - 1) << currency;

        wallet().SetValue(0);
        OpenEventPage();
        const int second = Left(Shop(), 1);
        TapIn("Shop/Lots/Lot2/Buy");
        EXPECT_THAT(std::string(State()["window"].AsText()), testing::AnyOf("FirstPaymentBonusWindow", window))
            << currency;
        EXPECT_EQ(Left(Shop(), 1), second) << currency;
        Quit();
    }
}

// One record outlives every event, while each event brings its own table.
TEST_F(PlainEventShopTest, AnotherEventsTableIsPairedWithTheRecordRowByRow) {
    const struct {
        const char* what;
        std::vector<int> ids;
        std::size_t boxes, shown;
    } cases[] = {
        {"a longer table", IdRange(10), 10, 6},
        {"a shorter table, without the ids on show", IdRange(7), 7, 6},
        {"fewer rows than listings", IdRange(4), 4, 4},
        {"ids that are not the rows' places", {30, 10, 20, 50, 40, 60, 70}, 7, 6},
    };
    for (const auto& [what, ids, boxes, shown] : cases) {
        SetSheets(MarketTable("Event", MarketRows(IdRange(8))),
                  MarketTable("EventRewardShop", MarketRows(IdRange(8, 101))));
        StartEvent();
        Shop().Data().SelectedItemsID = {8, 7, 6, 5, 4, 3};
        Shop().Data().Nodes[7].Amount = 0;
        Quit();

        SetSheets(MarketTable("Event", MarketRows(ids)), MarketTable("EventRewardShop", MarketRows(IdRange(8, 101))));
        StartEvent();
        ASSERT_TRUE(Shop().IsModuleActive()) << what;
        EXPECT_EQ(Shop().NodeBoxes().size(), boxes) << what;
        ASSERT_GE(Shop().Data().Nodes.size(), 8u) << what << ": entries past the table are kept";
        EXPECT_EQ(Shop().Data().Nodes[7].Amount, 0) << what;
        ASSERT_EQ(Shop().SelectedBoxes().size(), shown) << what;
        for (std::size_t i = 0; i < shown; ++i)
            EXPECT_EQ(Shop().SelectedBoxes()[i]->Config().id, Shop().Data().SelectedItemsID[i]) << what;
        if (ids.size() > 8) {
            EXPECT_EQ(Shop().Data().Nodes[9].Amount, 2) << what << ": a new row comes full";
        }
        OpenEventPage();
        EXPECT_EQ(Shown(Shop()).size(), shown);
        Quit();
    }
}

// Without the event's sheet the shop stays off: opening it and the block's advertisement change nothing.
TEST_F(PlainEventShopTest, WithoutItsSheetTheShopStaysOffAndTheBlocksRefreshDoesNothing) {
    AllowError("Lost eventShopConfig");
    content.Remove("event0", std::string(kSheet));
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    StartEvent();
    EXPECT_FALSE(Shop().IsModuleActive());
    EXPECT_FALSE(RewardShop().IsModuleActive());
    EXPECT_FALSE(Shop().GetConfig());
    Shop().RefreshLots();
    Shop().AtWindowOpen();
    EXPECT_TRUE(Shop().SelectedBoxes().empty());
    EXPECT_TRUE(Shop().Data().Nodes.empty());
    EXPECT_EQ(State()["eventShop"]["page"], Value(false));
}

/// One of the plain event's two sections, by its place on the page.
class PlainEventShopPeriodsTest : public PlainEventShopTest, public testing::WithParamInterface<std::string_view> {
protected:
    static bool IsRewardShop() { return GetParam() == "RewardShop"; }
    static const ShopEvent::ModuleData& Record() { return IsRewardShop() ? RewardShop().Data() : Shop().Data(); }
    std::vector<std::string> Stock() const { return IsRewardShop() ? Shown(RewardShop()) : Shown(Shop()); }
    /// Buys the first listing, which every draw has in stock.
    void Take() { TapIn(fmt::format("{}/Lots/Lot1/Buy", GetParam())); }
    void Move(double seconds) {
        Tap("ShopWindow/Frame/Close");
        Play(1);
        Focus(false);
        TimeMaster::AddOffset(TimeSpan::FromSeconds(seconds));
        Focus(true);
        Play(3);
        CloseEventWindow();
        OpenEventPage();
    }
};

// Two periods ahead and back, on the event's board: the section keeps what the clock ahead gave and counts down to
// the end of the period that holds the right clock; the period that the jump passed over renews the listings when
// the right clock reaches it, and the one that the clock ahead gave renews nothing when its time comes.
TEST_P(PlainEventShopPeriodsTest, AClockSetPeriodsAheadAndBackWithholdsNoPeriodAndGivesNoneTwice) {
    StartEvent();
    Events().SetValue(1000);
    OpenEventPage();
    Take();
    const double left = Record().PeriodTimer->TimeLeft();
    const double length = Record().PeriodTimer->TotalTime();
    const double jump = left + length + 3'600;
    const auto had = Stock();

    Move(jump);
    const auto ahead = Stock();
    EXPECT_NE(ahead, had) << "the clock ahead gives its period";
    Move(-jump);
    EXPECT_LE(Record().PeriodTimer->TimeLeft(), left + 30) << "the countdown ends with the period of the right clock";
    EXPECT_EQ(Stock(), ahead) << "what the clock ahead gave stays given";
    Take();
    const auto taken = Stock();

    Move(left + 60);
    EXPECT_NE(Stock(), taken) << "the period that the jump passed over renews the listings";
    Take();
    const auto passed = Stock();
    Move(length);
    EXPECT_EQ(Stock(), passed) << "the period that the clock ahead gave is not given again";
}

INSTANTIATE_TEST_SUITE_P(Sections, PlainEventShopPeriodsTest, testing::Values("Shop", "RewardShop"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PlainEventShopDrawTest, DrawsDistinctRowsByWeightWithoutChangingTheTable) {
    std::vector<ShopEvent::NodeConfig> rows;
    for (int id = 1; id <= 8; ++id) rows.push_back({.id = id, .weight = id <= 2 ? 0.0f : 1.0f});
    const auto copy = rows;
    for (int round = 0; round < 50; ++round) {
        const auto ids = ShopEvent::SelectIds(rows, 6);
        ASSERT_EQ(ids.size(), 6u);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 6u);
        EXPECT_THAT(ids, testing::Not(testing::Contains(1))) << "a weight of 0 is chosen only when nothing else is";
    }
    EXPECT_EQ(ShopEvent::SelectIds(rows, 20).size(), 8u);
    EXPECT_TRUE(ShopEvent::SelectIds({}, 6).empty());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, copy[i].id);
}

} // namespace
} // namespace qb
