#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/core/clock.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/battle_pass/views/level_lots.hpp"
#include "liveops/event_shop/event_lots_module.hpp"
#include "liveops/event_shop/special_event_module.hpp"
#include "liveops/events/events_controller.hpp"
#include "shop/shop_test.hpp"
#include "shop/window/container_shop_blocks.hpp"

namespace qb {
namespace {

constexpr std::string_view kPage = "ShopWindow/Frame/View/Strip/Event/Scroll/Content/";
constexpr std::string_view kSheet = "QB Balance - BattlePassShop";

/// The first festival in progress, for a player who has met it, with the shop open at its page.
class EventShopTest : public ShopTest {
protected:
    EventShopTest() {
        device->reachability = NetworkReachability::NotReachable;
        SetConstant("StartEventsAfterTasksSum", "0");
    }

    void OpenEventPage() {
        if (!World::Find<ShopController>()) EnterRoom();
        Play(1);
        Tap("ShopButton");
        Play(1);
    }
    void Reopen() {
        Restart();
        EnterRoom();
        OpenEventPage();
    }
    /// Scrolls the page to the section, whose listings lie below the fold at 4:3.
    void TapIn(std::string_view part) {
        const float position = part.starts_with("Flash") ? 0 : part.starts_with("Boosters") ? 0.5f : 1;
        FindNode("ShopWindow/Frame/View/Strip/Event/Scroll")
            ->GetComponent<ShopPageScroll>()
            ->SetVerticalNormalizedPosition(position);
        Frames(2);
        Tap(fmt::format("{}{}", kPage, part));
        Play(0.5);
    }
    /// The store's answer, with the network that a purchase for money needs.
    void StoreAnswers(LocalStore::Script::Answer answer) {
        device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        ShopTest::StoreAnswers(answer);
    }
    Value Page() { return State()["eventShop"]; }
    /// A copy, since the state is made anew at every call.
    Value::List Section(std::string_view section) {
        return Page()[section].IsNull() ? Value::List{} : Page()[section].AsList();
    }
    /// The listings of a section as "id:left", in order; "-" for a place whose row is gone.
    std::vector<std::string> Shown(std::string_view section) {
        std::vector<std::string> shown;
        for (const Value& lot : Section(section)) {
            shown.push_back(lot.IsNull() ? "-" : fmt::format("{}:{}", lot["id"].AsText(), lot["left"].AsInteger()));
        }
        return shown;
    }
    /// The index of the first listing of a section in that currency.
    int FirstIn(std::string_view section, std::string_view currency) {
        const auto lots = Section(section);
        for (std::size_t i = 0; i < lots.size(); ++i)
            if (!lots[i].IsNull() && lots[i]["currency"].AsText() == currency) return static_cast<int>(i);
        throw Error("no listing in {}", currency);
    }
    void CloseResult() {
        Wait("InappPurchaseWindow");
        Play(2);
        Tap("InappPurchaseWindow/Back");
        WaitGone("InappPurchaseWindow");
        // The bundle's first purchase completes a level of the pass, which shows itself.
        Play(3);
        if (State()["window"] == Value("WindowBattlePass")) {
            Tap("WindowBattlePass/Close");
            Play(1);
        }
        if (State()["shop"]["open"] != Value(true)) OpenEventPage();
    }
    /// Closes the shop, moves the clock with the game in the background, and closes what the move opened.
    void MoveClock(double seconds) {
        Tap("ShopWindow/Frame/Close");
        Play(1);
        Focus(false);
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds));
        Focus(true);
        Play(3);
        for (int window = 0; window < 5 && State()["window"] != Value(); ++window) {
            Back();
            Play(1);
        }
    }
    /// The same, then back to the festival's page of the shop.
    void Move(double seconds) {
        MoveClock(seconds);
        OpenEventPage();
    }
    static int Coins() { return SoftCurrencyController::Instance()->Value(); }
    /// A sheet of the first festival's own.
    void SetEventSheet(const std::string& text) { content.Replace("event0", std::string(kSheet), text); }
};

TEST_F(EventShopTest, ThePassOpensTheShopAtItsPageWithFourBoostersSixFlashListingsAndABundle) {
    OpenEventPage();
    EXPECT_EQ(State()["shop"]["page"], Value("Event"));
    EXPECT_EQ(Page()["page"], Value(true));
    const auto boosters = Section("boosters");
    ASSERT_EQ(boosters.size(), 4u);
    EXPECT_EQ(Section("flash").size(), 6u);
    // The crystal picks come first, then as many for coins.
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        EXPECT_EQ(boosters[i]["currency"], Value(i < 2 ? "Hard" : "Soft")) << i;
    }
    EXPECT_EQ(Page()["special"], Value("EventSpecial1"));
    EXPECT_TRUE(CanTap(fmt::format("{}AdsRefresh/Button", kPage)));
}

// The purchase is written at once: a kill right after it keeps the price paid, the item and what is left.
TEST_F(EventShopTest, ABoosterBoughtForCoinsWaitsInTheEventPocketAndSurvivesAKill) {
    OpenEventPage();
    SoftCurrencyController::Instance()->SetValue(2000);
    const int lot = FirstIn("boosters", "Soft");
    const auto price = static_cast<int>(Section("boosters").at(lot)["price"].AsInteger());
    const auto left = Section("boosters").at(lot)["left"].AsInteger();
    const auto before = Shown("boosters");
    TapIn(fmt::format("Boosters/Lots/Lot{}/Buy", lot + 1));

    EXPECT_EQ(Coins(), 2000 - price);
    EXPECT_EQ(Page()["pocket"], Value(1));
    EXPECT_EQ(Section("boosters").at(lot)["left"].AsInteger(), left - 1);
    const auto after = Shown("boosters");
    EXPECT_NE(after, before);
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("left")));

    Kill();
    Start();
    EnterRoom();
    OpenEventPage();
    EXPECT_EQ(Coins(), 2000 - price);
    EXPECT_EQ(Page()["pocket"], Value(1));
    EXPECT_EQ(Shown("boosters"), after) << "the same listings, with the same amounts, after the room's start";
}

// Crystals are short: the offer of crystals takes over. Coins are short: the window that says so.
TEST_F(EventShopTest, TooFewCoinsOrCrystalsForAFlashListingOpenTheirShortageWindow) {
    const struct {
        const char* currency;
        const char* window;
    } cases[] = {{"Hard", "FirstPaymentBonusWindow"}, {"Soft", "NotEnoughWindow"}};
    for (const auto& [currency, window] : cases) {
        OpenEventPage();
        HardCurrencyController::Instance()->SetValue(0);
        SoftCurrencyController::Instance()->SetValue(0);
        const auto before = Shown("flash");
        TapIn(fmt::format("Flash/Lots/Lot{}/Buy", FirstIn("flash", currency) + 1));
        Play(1);
        EXPECT_THAT(std::string(State()["window"].AsText()), testing::AnyOf("FirstPaymentBonusWindow", window))
            << currency;
        EXPECT_EQ(Shown("flash"), before);
        EXPECT_EQ(Page()["pocket"], Value(0));
        Restart();
    }
}

// A countdown on a page that is turned away, or scrolled out of its view, waits, for a label that changes is laid out
// anew; it catches up as soon as it shows again.
TEST_F(EventShopTest, ItsCountdownsWaitWhileTheyAreOutOfSightAndCatchUpWhenTheyShow) {
    OpenEventPage();
    const auto label = [this](std::string_view timer) {
        return FindNode(fmt::format("{}{}/Timer/Label", kPage, timer))->GetComponent<Text>()->text;
    };
    // The page opens at its top, which shows the bundle and the boosters.
    const auto labels = [&] { return std::array{label("Special/Card"), label("Boosters")}; };
    const auto shown = labels();
    Tap("ShopWindow/Frame/Next");
    Play(0.6);
    ASSERT_EQ(State()["shop"]["page"], Value("Main"));
    Skip(90);
    EXPECT_EQ(labels(), shown);
    Tap("ShopWindow/Frame/Previous");
    Frames(1);
    const auto caughtUp = labels();
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NE(caughtUp[i], shown[i]) << i;

    // The flash listings' heading lies below the fold, and shows a little below the top of the page.
    const std::string flash = label("Flash");
    ASSERT_THAT(Texts(), testing::Not(testing::Contains(flash)));
    Skip(90);
    EXPECT_EQ(label("Flash"), flash);
    FindNode("ShopWindow/Frame/View/Strip/Event/Scroll")
        ->GetComponent<ShopPageScroll>()
        ->SetVerticalNormalizedPosition(0.3f);
    Frames(2);
    EXPECT_NE(label("Flash"), flash);
    EXPECT_THAT(Texts(), testing::Contains(label("Flash")));
}

// What the festival sold is the run's: a clock set past the festival's end, where the next one opens its page, and
// back leaves the listings with what is left of them, the bundle bought and the pocket that waits for the board.
TEST_F(EventShopTest, AClockSetPastTheEndAndBackSellsNothingAgain) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    SoftCurrencyController::Instance()->SetValue(2000);
    TapIn(fmt::format("Boosters/Lots/Lot{}/Buy", FirstIn("boosters", "Soft") + 1));
    TapIn("Special/Card/Buy");
    CloseResult();
    const auto boosters = Shown("boosters");
    const auto flash = Shown("flash");
    const Value sold = Page();
    ASSERT_EQ(sold["special"], Value("EventSpecial2"));

    for (const double seconds : {7 * 86'400.0, -7 * 86'400.0}) {
        MoveClock(seconds);
        ASSERT_EQ(State()["window"], Value());
        OpenEventPage();
        if (seconds > 0) {
            EXPECT_NE(Shown("boosters"), boosters) << "the next festival's own page";
        }
    }
    EXPECT_EQ(Shown("boosters"), boosters);
    EXPECT_EQ(Shown("flash"), flash);
    EXPECT_EQ(Page()["special"], sold["special"]);
    EXPECT_EQ(Page()["pocket"], sold["pocket"]);
}

TEST_F(EventShopTest, TheAdvertisementDrawsListingsThatWereNotOnShow) {
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    OpenEventPage();
    const auto boosters = Shown("boosters");
    const auto flash = Shown("flash");
    TapIn("AdsRefresh/Button");
    Skip(10);
    Play(1);
    for (const auto& lot : Shown("boosters")) EXPECT_THAT(boosters, testing::Not(testing::Contains(lot)));
    for (const auto& lot : Shown("flash")) EXPECT_THAT(flash, testing::Not(testing::Contains(lot)));
    EXPECT_EQ(Page()["special"], Value("EventSpecial1"));
}

TEST_F(EventShopTest, ABundleBoughtThroughTheStoreGrantsItsRowShowsTheResultAndMovesOn) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    const int crystals = Crystals();
    const auto& track = *BattlePassController::Instance()->GetDataManager();
    const auto purchasesBefore = track.GetData()->GetAllSuccessPurchases()->size();
    TapIn("Special/Card/Buy");
    Wait("InappPurchaseWindow");
    EXPECT_EQ(Crystals(), crystals + 40);
    const auto pocketed = Page()["pocket"].AsInteger();
    EXPECT_GE(pocketed, 3) << "the bundle's three sparks, and whatever the pass's level gives";
    EXPECT_EQ(track.GetData()->GetAllSuccessPurchases()->size(), purchasesBefore + 1);
    EXPECT_EQ(Page()["special"], Value("EventSpecial2"));

    Kill();
    Start();
    EnterRoom();
    OpenEventPage();
    EXPECT_EQ(Crystals(), crystals + 40);
    EXPECT_EQ(Page()["pocket"].AsInteger(), pocketed);
    EXPECT_EQ(Page()["special"], Value("EventSpecial2"));
}

TEST_F(EventShopTest, AfterTheResultOfABundleThePassPlaysTheLevelThatItsPurchaseCompleted) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    TapIn("Special/Card/Buy");
    Wait("InappPurchaseWindow");
    ASSERT_EQ(State()["pass"]["taken"].AsInteger(), 1);
    Play(2);
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    Play(4);
    ASSERT_EQ(State()["window"], Value("WindowBattlePass"));
    EXPECT_TRUE(World::FindAll<LevelLotBattlePass>().at(0)->IsCompleted());
    EXPECT_TRUE(Shows("0/8")) << "the bar counts towards the second level";
    EXPECT_TRUE(Shows(LocalizeFormat("event/lvlupbuttom", 2)));
}

// The period ends while the store still asks: the first bundle is back on show, but the player paid for the second.
TEST_F(EventShopTest, APurchaseGrantsTheBundleThatWasBoughtWhateverIsOnShowByThen) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    TapIn("Special/Card/Buy");
    CloseResult();
    ASSERT_EQ(Page()["special"], Value("EventSpecial2"));
    StoreAnswers(LocalStore::Script::Answer::Ask);
    TapIn("Special/Card/Buy");
    Wait("StoreConfirmation/Card/Buy");
    Skip(86'400);
    Focus(false);
    Focus(true);
    Play(0.5);
    EXPECT_EQ(Page()["special"], Value("EventSpecial1"));
    const int coins = Coins();
    Tap("StoreConfirmation/Card/Buy");
    Play(1);
    EXPECT_EQ(Coins(), coins + 1500) << "the second bundle's coins";
    EXPECT_EQ(Page()["special"], Value("EventSpecial1"));
}

TEST_F(EventShopTest, TheBundlesPriceTakesNoTapWhileTheStoreIsBusyAndAFailureGrantsNothing) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Never);
    TapIn("Special/Card/Buy");
    EXPECT_FALSE(CanTap(fmt::format("{}Special/Card/Buy", kPage)));
    Kill();
    Start();
    EnterRoom();
    StoreAnswers(LocalStore::Script::Answer::Fail);
    OpenEventPage();
    const int crystals = Crystals();
    TapIn("Special/Card/Buy");
    Play(1);
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_EQ(Page()["special"], Value("EventSpecial1"));
    EXPECT_TRUE(CanTap(fmt::format("{}Special/Card/Buy", kPage)));
}

// The table changes under a record: a kept listing whose row is gone shows no view and sells nothing, and a record
// longer than the bundles' table offers only bundles that have a row, and hides once those are sold.
TEST_F(EventShopTest, ListingsWhoseRowsTheTableLostAreNeitherShownNorSold) {
    OpenEventPage();
    const auto kept = Shown("boosters");
    ShopBoostersEventController::Instance()->Data().m_SelectedLots[1].m_ID = "B99";
    auto& bundles = ShopSpecialEventController::Instance()->Data();
    bundles.m_Lots = {{0, 1, true}, {1, 1, true}, {2, 0, false}, {3, 0, false}, {4, 0, false}};
    bundles.m_ActiveLotIndex = 3;
    bundles.MarkData();
    ShopBoostersEventController::Instance()->Data().MarkData();
    Quit();

    AllowError("Не получилось найти конфиг по id");
    Start();
    EnterRoom();
    OpenEventPage();
    const auto shown = Shown("boosters");
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], kept[0]);
    EXPECT_EQ(shown[1], "-");
    EXPECT_EQ(shown[2], kept[2]);
    EXPECT_FALSE(CanTap(fmt::format("{}Boosters/Lots/Lot2/Buy", kPage))) << "no view for the lost row";

    EXPECT_EQ(Page()["special"], Value("EventSpecial3"));
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    TapIn("Special/Card/Buy");
    EXPECT_EQ(Page()["special"], Value());
    EXPECT_EQ(ShopSpecialEventController::Instance()->Data().m_Lots[2].m_TotalPurchases, 1);
}

/// A section of the festival's page whose stock renews with its periods: what is on show of it, its period, and what
/// the player takes of its stock (the bundle on show is bought; a drawn section's listings change only with a draw).
struct TimedSection {
    const char* name;
    std::shared_ptr<RefTimer> (*period)();
    bool bought;
};

void PrintTo(const TimedSection& section, std::ostream* out) { *out << section.name; }

template <class Module>
std::shared_ptr<RefTimer> PeriodOf() {
    return Module::Instance()->Data().m_PeriodTimer;
}

const TimedSection kTimedSections[]{
    {"boosters", &PeriodOf<ShopBoostersEventController>, false},
    {"flash", &PeriodOf<ShopFlashEventController>, false},
    {"special", &PeriodOf<ShopSpecialEventController>, true},
};

class EventShopPeriodsTest : public EventShopTest, public testing::WithParamInterface<TimedSection> {
protected:
    std::string Stock() {
        const std::string_view name = GetParam().name;
        if (name == "special") return WriteJson(Page()["special"]);
        return fmt::format("{}", fmt::join(Shown(name), " "));
    }
    /// Buys the bundle on show, for the section that sells one.
    void Take() {
        if (!GetParam().bought) return;
        TapIn("Special/Card/Buy");
        CloseResult();
    }
};

// Two periods ahead within the festival and back: the section keeps what the clock ahead gave and counts down to the
// end of the period that holds the right clock; the period that the jump passed over renews the stock when the right
// clock reaches it, and the one that the clock ahead gave renews nothing when its time comes.
TEST_P(EventShopPeriodsTest, AClockSetPeriodsAheadAndBackWithholdsNoPeriodAndGivesNoneTwice) {
    OpenEventPage();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Take();
    const double left = GetParam().period()->TimeLeft();
    const double length = GetParam().period()->TotalTime();
    const double jump = left + length + 3'600;
    ASSERT_GT(EventsController::Instance()->GetEventTimeLeft(), jump + 600) << "the walk stays inside the festival";
    const std::string had = Stock();

    Move(jump);
    const std::string ahead = Stock();
    EXPECT_NE(ahead, had) << "the clock ahead gives its period";
    Move(-jump);
    EXPECT_LE(GetParam().period()->TimeLeft(), left + 30) << "the countdown ends with the period of the right clock";
    EXPECT_EQ(Stock(), ahead) << "what the clock ahead gave stays given";
    Take();
    const std::string taken = Stock();

    Move(left + 60);
    EXPECT_NE(Stock(), taken) << "the period that the jump passed over renews the stock";
    Take();
    const std::string passed = Stock();
    Move(length);
    EXPECT_EQ(Stock(), passed) << "the period that the clock ahead gave is not given again";
}

INSTANTIATE_TEST_SUITE_P(Sections, EventShopPeriodsTest, testing::ValuesIn(kTimedSections),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qb
