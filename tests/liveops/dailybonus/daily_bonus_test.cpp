/*
 * Tests the seven-day login bonus at three levels: the cycle that decides which day is open, run
 * on a fake clock and date store; the parser that turns a sheet into cohorts of days; and the
 * running game, where the clock is moved and the window, the balance and the saved record are
 * compared. The game tests replace the sheet with two cohorts that pay different amounts, so a
 * balance tells which cohort and day was paid. OpenRoom brings such a test to a common start: day
 * one paid, the introduction over and the window closed.
 */
#include "content/csv/csv_master.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "liveops/dailybonus/daily_bonus_manager.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "shop/shortage/not_enough_windows.hpp"
#include "shop/window/shop_window.hpp"
#include "support/analytics_log.hpp"
#include "support/story_test.hpp"
#include "ui/windows/ui_hider.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

using namespace DailyBonus;

constexpr double kHour = 3600, kDay = 24 * kHour;

// The cycle on a clock and a date store of the test's own.
struct FakeClock : ITimeRequest {
    DateTime now;
    DateTime GetTimeNow() const override { return now; }
};

struct FakeDates : IDateSaver {
    DateTime stored;
    void Save(DateTime date) override { stored = date; }
    DateTime Load() override { return stored; }
};

// Hours are counted from midnight on Monday and may run past a day or below zero: Monday(36) is
// Tuesday noon, and Monday(9 - 24) is Sunday at nine.
DateTime Monday(double hours) { return DateTime::From({2025, 3, 10}).AddSeconds(hours * kHour); }

// A week that began at startHours and now awaits the day at index, counted from 0. The clock and
// the date store stay reachable, so a test can move the time and see what the cycle saved.
struct Cycle {
    explicit Cycle(int index, double startHours = 9) {
        dates->stored = Monday(startHours);
        cycle = std::make_unique<CycleDailyBonusManager>(clock, dates, DailyBonusManager::Week(), true, index);
    }
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeDates> dates = std::make_shared<FakeDates>();
    std::unique_ptr<CycleDailyBonusManager> cycle;
};

// The result is -1 before the awaited day opens, 0 while it is open and 1 once it is missed. The
// hour at which the week began does not matter, only its date: day n opens (n + 1) * 24 + 12 hours
// after that midnight. With a start at 23:30 on Monday, day 0 opens on Tuesday noon (36) and ends
// on Wednesday noon (60).
TEST(DailyBonusCycleTest, EachDayOpensAtNoonAfterTheStartDayForOneDay) {
    struct Case {
        int awaited;
        double hoursAfterMonday;
        int expected;
    };
    // The opening instant itself still counts as closed and the closing instant as open; 0.0003
    // hours is about one second past either. Hour 20 lies before the week's start and is merely
    // too early. Index 7 is beyond the week and counts as missed at whatever time.
    const Case cases[]{
        {0, 36, -1},          {0, 36.0003, 0},     {0, 60, 0},          {0, 60.0003, 1},     {0, 20, -1},
        {3, 4 * 24 + 12, -1}, {3, 4 * 24 + 13, 0}, {6, 7 * 24 + 13, 0}, {6, 8 * 24 + 13, 1}, {7, 0, 1},
    };
    for (const Case& test : cases) {
        Cycle cycle(test.awaited, 23.5);
        cycle.clock->now = Monday(test.hoursAfterMonday);
        EXPECT_EQ(cycle.cycle->IsDayPassedSinceLastTrigger(), test.expected)
            << test.awaited << " at " << test.hoursAfterMonday;
    }
}

TEST(DailyBonusCycleTest, AClaimMovesOnAMissResetsAndTheLastDayStartsAgain) {
    // Day 2 is open from hour 84 to hour 108, and the claim comes at 87. Day 3 then opens at 108,
    // so a second claim at the same moment must fail.
    Cycle open(2);
    open.clock->now = Monday(3 * 24 + 15);
    EXPECT_TRUE(open.cycle->Next());
    EXPECT_EQ(open.cycle->GetCurrentContainerIndex(), 3);
    EXPECT_EQ(open.dates->stored, Monday(9)) << "the week stays anchored to its first day";
    EXPECT_FALSE(open.cycle->Next()) << "the next day is not open yet";

    // Hour 120 is past the end of day 2 at 108. Next returns false both here and when it is too
    // early, but only a miss sets the index back to 0.
    Cycle missed(2);
    missed.clock->now = Monday(5 * 24);
    EXPECT_FALSE(missed.cycle->Next());
    EXPECT_EQ(missed.cycle->GetCurrentContainerIndex(), 0);

    // Claiming the last day wraps the index to 0 and stores the time of the claim, which becomes
    // the start of the new week.
    Cycle last(6);
    last.clock->now = Monday(7 * 24 + 20);
    EXPECT_TRUE(last.cycle->Next());
    EXPECT_EQ(last.cycle->GetCurrentContainerIndex(), 0);
    EXPECT_EQ(last.dates->stored, last.clock->now);

    // ForceNext moves the stored start from Monday back to Sunday. The opening thus moves from
    // Tuesday noon to Monday noon, and one o'clock on Monday is already past it.
    Cycle early(0);
    early.cycle->ForceNext();
    EXPECT_EQ(early.dates->stored, Monday(9 - 24));
    early.clock->now = Monday(13);
    EXPECT_LT(early.cycle->GetRemainingTime(), 0) << "the day opened a day earlier";
}

TEST(DailyBonusParserTest, ReadsEachTableAsACohortOfDays) {
    // The first table has a currency by name, an item with a count, and a currency given as a
    // number with an amount that is no number. The second shows that a new header begins a new
    // cohort.
    const auto config = DailyBonusParser().Parse(
        "##Header{Columns:2|Start:3}!##,,,\nm_Day,m_Currency,m_Amount,m_Item\n1,Hard,5,\n2,,2,Chest1\n3,2,x,\n"
        "##Header{Columns:2|Start:3}!##,,,\nm_Day,m_Currency,m_Amount,m_Item\n1,Soft,40,\n");
    ASSERT_EQ(config->GetCohortsCount(), 2);
    const DailyCohortConfig& first = *config->GetCohortConfig(0);
    ASSERT_EQ(first.GetRewardsCount(), 3);
    EXPECT_TRUE(first.Rewards()[0].IsCurrency());
    EXPECT_EQ(first.Rewards()[0].GetCurrencyType(), CurrencyType::Hard);
    EXPECT_EQ(first.Rewards()[0].GetAmount(), 5);
    EXPECT_EQ(first.Rewards()[1].GetRewardType(), DailyRewardType::GameItem);
    EXPECT_EQ(first.Rewards()[1].GetGIData()->key.ToString(), "Chest1");
    EXPECT_EQ(first.Rewards()[2].GetCurrencyType(), CurrencyType::Energy) << "a currency by number";
    EXPECT_EQ(first.Rewards()[2].GetAmount(), 0) << "an unreadable amount";

    const auto days = RewardsCreators::CreateDailyBonusRewards(first);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1]->GetRewards().size(), 2u) << "one record for each copy";
    EXPECT_TRUE(std::dynamic_pointer_cast<InventoryExtensionReward>(days[2]->GetRewards().back()))
        << "the last day also opens a slot";
    // Indices outside the range give null rather than an error: cohort 2 is one past the end of
    // two, and -1 lies before the first reward.
    EXPECT_FALSE(config->GetCohortConfig(2));
    EXPECT_FALSE(first.GetRewardConfig(-1));
}

// Two cohorts that pay coins on most days, told apart by their amounts.
constexpr std::string_view kSheet =
    "##Header{Columns:2|Start:3}!##,,,\nm_Day,m_Currency,m_Amount,m_Item\n"
    "1,Soft,40,\n2,Soft,41,\n3,Soft,42,\n4,Soft,43,\n5,,2,Coin1\n6,Hard,3,\n7,,1,Chest1\n"
    "##Header{Columns:2|Start:3}!##,,,\nm_Day,m_Currency,m_Amount,m_Item\n"
    "1,Soft,70,\n2,Soft,71,\n3,Soft,72,\n4,Soft,73,\n5,,2,Coin1\n6,Hard,4,\n7,,1,Chest2\n";

// Runs the game with the two-cohort sheet. Pay agrees with that sheet for days 1 to 4 only, where
// both cohorts pay Soft: Pay(0, 1) is 40 and Pay(1, 3) is 72. Days 5 to 7 give items or Hard, so
// the Soft balance must not be checked with it there.
class DailyBonusTest : public GameTest {
protected:
    DailyBonusTest() {
        content.Replace("balance", "QB Balance - DailyReward", std::string(kSheet));
        SetConstant("GetDailyReward", "0");
    }

    static DailyBonusBaseData& Record() { return DailyBonusDataController::Instance()->Data(); }
    static DailyBonusController& Bonus() { return *DailyBonusController::Instance(); }
    static int Soft() { return SoftCurrencyController::Instance()->Value(); }
    /// What cohort `cohort` pays on day `day` (from 1).
    static int Pay(int cohort, int day) { return (cohort == 0 ? 40 : 70) + day - 1; }
    // Reads the amount shown on a day's card, with days counted from 1. The window must be there,
    // since the node found is used unchecked.
    std::string LotAmount(int day) {
        return FindNode(fmt::format("DailyBonusWindow/Frame/Body/Day{}/Amount", day))->GetComponent<Text>()->text;
    }
    void CloseWindow() {
        Tap("DailyBonusWindow/Frame/Close");
        Play(1);
    }
    /// With nothing to wait for, the bonus opens at the first start once the introduction has ended: the window
    /// shows its day, and then closes.
    void OpenRoom() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
        Tap("PlayButton");
        WaitScene("Meta");
        // The room can begin in three ways: with the introduction's dialog, with the bonus window,
        // or with neither when a test enters again after the day was paid. The steps below
        // therefore treat both dialog and window as optional.
        WaitUntil([this] { return CanTap("SwitchSceneButton") || CanTap("SkipDialog") || IsWindowOpen(); }, "the room");
        if (CanTap("SkipDialog")) {
            EXPECT_FALSE(IsWindowOpen()) << "the bonus waits for the introduction";
            Tap("SkipDialog");
        }
        Play(4);
        if (IsWindowOpen()) CloseWindow();
        WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the introduction to end");
    }
    // Tests poll this while the room is still loading, so the controller and its view may not
    // exist yet. Being static and without arguments, it can be handed to WaitUntil as it is.
    static bool IsWindowOpen() {
        const auto bonus = DailyBonusController::Instance();
        return bonus && bonus->View() && bonus->View()->IsWindowOpened();
    }
    // Moves the clock while the game is out of focus, so the game meets the jump on its return, as
    // after a real absence, and without a restart. Negative seconds set the clock back.
    void GoAway(double seconds) {
        Focus(false);
        TimeMaster::AddOffset(TimeSpan::FromSeconds(seconds));
        Focus(true);
        Play(1);
    }
};

// A new player starts with 100 Soft, and the first week uses cohort 1: the balance becomes 100 +
// 70 = 170. The record's index stays 0 after the payment, so it names the day last paid and not
// the one awaited.
TEST_F(DailyBonusTest, TheFirstRoomStartPaysDayOneOfAnotherCohortThanTheFirst) {
    OpenRoom();
    EXPECT_EQ(Record().m_CohortNumber, 1);
    EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    EXPECT_EQ(Soft(), 100 + Pay(1, 1));
    EXPECT_TRUE(CanTap("DailyBonus/Button"));

    Restart(kHour);
    EnterRoom();
    Play(2);
    EXPECT_FALSE(IsWindowOpen()) << "nothing more that day";
    EXPECT_EQ(Soft(), 100 + Pay(1, 1));
    // Opening the window by its button only shows the week; the balance below must stay as it was.
    Tap("DailyBonus/Button");
    Play(2);
    EXPECT_TRUE(IsWindowOpen());
    EXPECT_EQ(LotAmount(1), "70");
    EXPECT_EQ(Soft(), 100 + Pay(1, 1));
}

// The gift opens by itself over the shop, and a notice comes before the shop has made way: the gift waits in the
// window stack, unseen. Each comes back in turn, and the display stays hidden until the last has closed.
TEST_F(DailyBonusTest, TheGiftWindowHeldUnderANoticeComesBackInTurn) {
    OpenRoom();
    const auto& windows = *WindowsController::Instance();
    const Ref<Window> shop = windows.TryGetWindow<ShopWindow>(), notice = windows.TryGetWindow<NotEnoughWindow>();
    const auto hudIsShown = [this] {
        return FindNode("Canvas/Hud/OrdersButton")->GetComponent<UIHider>()->IsVisible();
    };
    shop->Show();
    Play(3);
    // The two windows are asked for without a frame between them. A Play here would let the gift's
    // opening go on before the notice arrives, and the case would no longer be tested.
    Bonus().View()->ShowWindow();
    notice->Show();
    Play(2);
    notice->Hide();
    Play(2);
    ASSERT_TRUE(IsWindowOpen());
    // The gift has come back from under the notice, but the shop still waits beneath it, so the
    // display may not return yet.
    EXPECT_FALSE(hudIsShown());
    CloseWindow();
    Play(1);
    ASSERT_TRUE(shop->FullVisible());
    EXPECT_FALSE(hudIsShown());
    shop->Hide();
    Play(2);
    EXPECT_TRUE(hudIsShown());
}

// A currency saves everything while it is paid. A game killed right then must find the day paid: on the first day,
// and on a later one.
class DailyBonusKillTest : public DailyBonusTest, public testing::WithParamInterface<double> {};

// The parameter is the time away before the day under test. With 0 the game is killed on a new
// player's first day; with kDay the first day is paid in peace and the kill falls on the second.
TEST_P(DailyBonusKillTest, AKillRightAfterAPaymentPaysTheDayOnce) {
    int before = 100;
    if (GetParam() > 0) {
        OpenRoom();
        before = Soft();
        Restart(GetParam());
    }
    Tap("PlayButton");
    // The day is paid as the room starts, and its window waits for the introduction.
    WaitUntil([this] { return IsWindowOpen() || CanTap("SkipDialog"); }, "the room");
    if (!IsWindowOpen()) Tap("SkipDialog");
    WaitUntil(IsWindowOpen, "the day's payment");
    const int paid = Soft();
    const int day = Record().m_CurrentContainerIndex;
    // The record counts days from 0 and Pay from 1, hence the + 1. The first case expects 100 + 70
    // = 170, the second 170 + 71 = 241.
    EXPECT_EQ(paid, before + Pay(Record().m_CohortNumber, day + 1));
    Kill();
    Start();
    // Entering the room again gives the bonus its chance to pay. If the day had not been saved
    // together with the money, the balance would rise here.
    OpenRoom();
    EXPECT_EQ(Record().m_CurrentContainerIndex, day);
    EXPECT_EQ(Soft(), paid);
}

INSTANTIATE_TEST_SUITE_P(Days, DailyBonusKillTest, testing::Values(0.0, kDay));

TEST_F(DailyBonusTest, AMissedDayStartsANewWeekAndTheWindowShowsTheNewCohort) {
    OpenRoom();
    ASSERT_EQ(Record().m_CohortNumber, 1);
    // Three days away go past the one day on which day two was open, so the week begins again,
    // this time with cohort 0.
    GoAway(3 * kDay);
    WaitUntil(IsWindowOpen, "the window");
    EXPECT_EQ(Record().m_CohortNumber, 0);
    EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    EXPECT_EQ(LotAmount(1), "40");
    EXPECT_EQ(LotAmount(4), "43");
    Play(4);
    // Both first days are paid: 100 + 70 from cohort 1 and 40 from cohort 0 make 210.
    EXPECT_EQ(Soft(), 100 + Pay(1, 1) + Pay(0, 1));
}

TEST_F(DailyBonusTest, TheSeventhDayShowsBothGiftsAndLocksTheWeekBehindThem) {
    OpenRoom();
    const int slots = InventoryController::Instance()->SlotsTotal();
    for (int day = 2; day <= 7; ++day) {
        // OpenRoom has already closed the window of day 1, so there is nothing to close on the
        // first pass.
        if (day > 2) CloseWindow();
        GoAway(kDay);
        WaitUntil(IsWindowOpen, "the window");
        EXPECT_EQ(Record().m_CurrentContainerIndex, day - 1);
        Play(5);
    }
    EXPECT_EQ(InventoryController::Instance()->SlotsTotal(), slots + 1);
    EXPECT_EQ(Record().m_CompletedCycles, 1);
    // The seventh day's two gifts, a storage slot and a chest, are shown in this other window, on
    // top of the week's own.
    Wait("InappPurchaseWindow");
    EXPECT_TRUE(Shows("A Week of Visits!"));
    EXPECT_TRUE(Shows("Storage Slot"));
    EXPECT_TRUE(Shows("Heirloom Chest"));
    // The locks may appear only after the gifts are dismissed; below, the same cards are checked
    // again once the week's window is back.
    EXPECT_FALSE(FindNode("Frame/Body/Day2/Lock")) << "the week is still open behind it";

    Tap("InappPurchaseWindow/Back");
    WaitUntil(IsWindowOpen, "the week's window again");
    Play(4);
    EXPECT_TRUE(FindNode("DailyBonusWindow/Frame/Body/Day1/Timer")) << "day 1 counts down to the next week";
    for (int day = 2; day <= 7; ++day) EXPECT_TRUE(FindNode(fmt::format("Frame/Body/Day{}/Lock", day))) << day;

    CloseWindow();
    GoAway(kDay);
    WaitUntil(IsWindowOpen, "the next week");
    EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    EXPECT_EQ(Record().m_CohortNumber, 0);

    const auto sent = test::SentJson(*this, "dailyreward/complete");
    // Seven days of the first week and the first day of the next make eight reports. Their dayN
    // counts from 0, so the fifth day is sent[4].
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0], R"({"dayN":0,"item":"Soft_70","total7days":0})");
    EXPECT_EQ(sent[4], R"({"dayN":4,"item":"Coin1","total7days":0})");
    EXPECT_EQ(sent[6], R"({"dayN":6,"item":"Chest2","total7days":1})") << "the week is counted as it ends";
    EXPECT_EQ(sent[7], R"({"dayN":0,"item":"Soft_40","total7days":1})");
}

TEST_F(DailyBonusTest, ACohortThatTheSheetNoLongerHoldsStartsANewWeek) {
    OpenRoom();
    const int paid = Soft();
    // The sheet has cohorts 0 and 1 only, as if a longer sheet had since been cut. An hour away
    // would not open another day, so the payment below can come only from the new week.
    Record().m_CohortNumber = 5;
    Record().m_CurrentContainerIndex = 3;
    GoAway(kHour);
    WaitUntil(IsWindowOpen, "the new week");
    EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    // This must hold before Pay is used: Pay takes whatever is not cohort 0 for cohort 1, and
    // would give a plausible amount for a cohort that does not exist.
    ASSERT_LT(Record().m_CohortNumber, 2);
    EXPECT_EQ(Soft(), paid + Pay(Record().m_CohortNumber, 1));
    EXPECT_EQ(LotAmount(2), std::to_string(Pay(Record().m_CohortNumber, 2)));
}

// The week's start is kept in the gift's record as well as in the preferences. Whatever becomes of the preferences,
// the day paid is not paid again, and a start or a day that cannot be goes on from the next day.
TEST_F(DailyBonusTest, LostOrDamagedPreferencesNeverPayADayAgain) {
    AllowError("The preferences cannot be read");
    // The three cases are a file that is gone, one cut off in the middle of its JSON, and one that
    // is valid JSON but holds a number where the date's text belongs.
    const std::function<void()> damages[] = {
        [this] { Data().Remove("prefs.json"); },
        [this] { Data().Write("prefs.json", "{\"DailyBonus.dateTime\": "); },
        [this] { Data().Write("prefs.json", R"({"DailyBonus.dateTime": 7, "Music": "on"})"); },
    };
    OpenRoom();
    const int paid = Soft();
    const int cohort = Record().m_CohortNumber;
    for (const auto& damage : damages) {
        // The game quits before the file is damaged; otherwise its own saving could write over the
        // damage.
        Quit();
        damage();
        Start();
        EnterRoom();
        Play(2);
        EXPECT_EQ(Soft(), paid);
        EXPECT_EQ(Record().m_CohortNumber, cohort);
        EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    }

    // Both copies of the start are spoiled, the one in the record and the one in the preferences,
    // so neither can mend the other.
    Record().m_StartDate = "1.1.0001 00:00:00";
    Prefs::SetString(LocalDateSaver::kKey, "1.1.0001 00:00:00");
    GoAway(kHour);
    // The largest int is a day that cannot be, and adding one to it would overflow.
    Record().m_CurrentContainerIndex = std::numeric_limits<int>::max();
    GoAway(kHour);
    EXPECT_EQ(Soft(), paid);
    EXPECT_EQ(Record().m_CohortNumber, cohort);
    // A day later the game goes on with the second day of the same cohort, neither repeating day
    // one nor beginning a new week.
    GoAway(kDay);
    Play(4);
    EXPECT_EQ(Record().m_CurrentContainerIndex, 1);
    EXPECT_EQ(Soft(), paid + Pay(cohort, 2));
}

TEST_F(DailyBonusTest, SettingTheClockBackOnlyDelays) {
    OpenRoom();
    const int paid = Soft();
    // Two days back and two days forward leave the clock where it was, so nothing may be paid or
    // reset. Only the further day below opens day two.
    GoAway(-2 * kDay);
    GoAway(2 * kDay);
    EXPECT_EQ(Soft(), paid);
    EXPECT_EQ(Record().m_CurrentContainerIndex, 0);
    GoAway(kDay);
    EXPECT_EQ(Record().m_CurrentContainerIndex, 1);
}

TEST_F(DailyBonusTest, TheDevelopersStepsWaitForTheBonusToOpen) {
    // With 3 the bonus has not opened when the room starts. Both developer steps must then leave
    // the record and the balance alone, and each logs its refusal once, which makes the two lines
    // counted below.
    SetConstant("GetDailyReward", "3");
    EnterRoom();
    Bonus().NextDay();
    Bonus().ResetDailyBonus();
    EXPECT_FALSE(Bonus().IsOpened());
    EXPECT_TRUE(Record().m_IsFirstTime);
    EXPECT_EQ(Soft(), 100);
    EXPECT_EQ(Logged("The login bonus has not opened yet"), 2);
}

// The heads-up display, which the dialog hid, stays hidden behind the gift and comes back with the gift button.
class DailyBonusStoryTest : public StoryTest {};

TEST_F(DailyBonusStoryTest, TheGiftOpensAsAFirstRoomDialogEndsAndKeepsTheDisplayHidden) {
    SetConstant("GetDailyReward", "1");
    EnterRoom();
    TestingFlags::SetValue("SkipMetaAnimations", true);
    const auto orders = TasksMirrorController::Instance();
    // Completes the last active order directly, without making its items. The look and the rewards
    // that follow have to be dealt with before the closing dialog can be skipped.
    orders->AtTaskBecomsCompleteInWindow(std::shared_ptr(orders->ActiveTasks().back()));
    AcceptLook();
    CollectRewards();
    EXPECT_FALSE(DailyBonusController::Instance()->IsOpened()) << "not before the dialog ends";
    TapWhenOffered("SkipDialog");
    WaitUntil([] { return DailyBonusController::Instance()->View()->IsWindowOpened(); }, "the gift");
    // The display is checked two frames after the gift opens and again a second later, so neither
    // a brief flash nor a late return goes unnoticed.
    Frames(2);
    EXPECT_FALSE(FindNode("Canvas/Hud/OrdersButton")->GetComponent<UIHider>()->IsVisible());
    Play(1);
    EXPECT_FALSE(FindNode("Canvas/Hud/OrdersButton")->GetComponent<UIHider>()->IsVisible());
    Tap("DailyBonusWindow/Frame/Close");
    Play(1);
    EXPECT_TRUE(FindNode("Canvas/Hud/OrdersButton")->GetComponent<UIHider>()->IsVisible());
    EXPECT_TRUE(CanTap("DailyBonus/Button"));
}

// Uses GameTest itself, so the sheet and the constant are the ones the game ships with, not those
// that DailyBonusTest puts in their place.
TEST_F(GameTest, TheShippedBonusWaitsForTheFirstRoomsThirdOrder) {
    EnterRoom();
    Play(2);
    EXPECT_FALSE(DailyBonusController::Instance()->IsOpened());
    EXPECT_FALSE(FindNode("Canvas/Hud/DailyBonus"));
}

// Every day's countdown sits whole on its card, clock and all, and the seventh day's lock veils only the card behind
// its prize: the chest, its day and its texts stay clear to read.
TEST_F(DailyBonusTest, CountdownsStayOnTheirCardsAndTheSeventhDaysPrizeShowsThroughItsLock) {
    OpenRoom();
    Tap("DailyBonus/Button");
    WaitUntil(IsWindowOpen, "the window");
    Play(2);
    const auto& window = *Bonus().View()->Window();
    std::vector<Ref<Node>> cards;
    // GetLots leaves out the seventh day, whose card is a lot of its own and is added separately.
    for (const auto& lot : window.GetLots()) cards.push_back(Ref<Node>(lot->GetNode()));
    const Ref<Node> last(window.GetLastLot()->GetNode());
    cards.push_back(last);
    for (const auto& card : cards) {
        SCOPED_TRACE(card->Name());
        const Ref<Node> timer = card->Find("Timer");
        // The countdown is switched on for each card, whether or not it would show now, and a
        // short Play lets the layout settle before it is measured.
        timer->SetActive(true);
        Play(0.1);
        const Rect outline = card->WorldRect();
        for (const Ref<Node>& part : {timer, timer->Find("Clock")}) {
            const Rect rect = part->WorldRect();
            // For upright rectangles the two opposite corners are enough. The hundredth taken off
            // the far corner lets a part that ends exactly on the card's edge pass.
            EXPECT_TRUE(outline.Contains(rect.min) && outline.Contains(rect.max - Vec2(0.01f, 0.01f)))
                << part->Name() << " runs over the card's edge";
        }
    }
    const Ref<Node> tint = last->Find("Tint");
    ASSERT_TRUE(tint->IsActiveSelf()) << "the seventh day is still locked";
    for (const char* clear : {"Icon", "Day", "Count", "Slot", "Info", "Lock"}) {
        // Siblings are drawn in order, so a part with a higher index than the tint lies above it
        // and stays clear.
        EXPECT_GT(last->Find(clear)->SiblingIndex(), tint->SiblingIndex())
            << clear << " is drawn under the lock's veil";
    }
}

// The tick of a day taken stands over its reward, which shows faded behind it and nowhere beside it.
TEST_F(DailyBonusTest, ATakenDaysTickCoversItsRewardWhole) {
    OpenRoom();
    Tap("DailyBonus/Button");
    WaitUntil(IsWindowOpen, "the window");
    Play(2);
    const Node& taken = Bonus().View()->Window()->GetLots().at(0)->GetNode();
    const Ref<Node> tick = taken.Find("Check");
    // The tick must be showing, or the comparison of places below would prove nothing about what
    // the player sees.
    ASSERT_TRUE(tick->IsActive()) << "day 1 is taken";
    const Rect reward = taken.Find("Icon")->WorldRect();
    EXPECT_TRUE(tick->WorldRect().Contains(reward.min) && tick->WorldRect().Contains(reward.max));
    EXPECT_GT(tick->SiblingIndex(), taken.Find("Icon")->SiblingIndex());
}

} // namespace
} // namespace qb
