#include "board/field/holiday_runs.hpp"
#include "board/field/game_items_mirror_controller.hpp"
#include "board/field/play_type_master.hpp"
#include "drive/temp_folder.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kWayIn = "HolidayButton/Button";
constexpr std::string_view kBoardButton = "SwitchSceneButton";
constexpr double kOneDay = 86'400;
constexpr double kOneYear = 365 * kOneDay;

HolidaysController& TheHolidays() { return *HolidaysController::Instance(); }

/// The run that the holidays controller lists among the runs in time, as a twin game can compare it.
Value ListedRun() {
    const auto listed = std::ranges::find(IRunsInTime::All(), HolidaysController::Instance().Get());
    if (listed == IRunsInTime::All().end()) throw Error("the holidays are not among the runs in time");
    const auto run = (*listed)->CurrentRun();
    if (!run) return {};
    return Value::Members{{"name", run->name},
                          {"start", run->start.ToString()},
                          {"end", run->end.ToString()},
                          {"running", run->running},
                          {"progress", run->progress}};
}

/// What each feature that keeps a part of a holiday's run holds of it, by the part's name, from the parts' own list.
Value HeldParts(Holidays holiday) {
    Value::Members held;
    for (const Ref<IHolidayRunPart>& part : IHolidayRunPart::All()) {
        Value kept = part->PutRunAside(holiday);
        part->TakeRunBack(holiday, kept);
        held.emplace_back(std::string(part->RunPartName()), std::move(kept));
    }
    return held;
}

/// The holiday's offers that the hub shows now, which the player may buy.
int HolidayOffersOnSale() {
    const auto& shown = ShopSmartIappsController::Instance()->GetNeededInapps();
    return static_cast<int>(
        std::ranges::count(shown, SmartIappType::Holiday, [](const auto& box) { return box->Type(); }));
}

/// Buys every holiday offer that has a show window now, as far as the record tells, and answers their ids.
std::set<int> BuyTheRunsOffers() {
    std::set<int> bought;
    for (const auto& box : ShopSmartIappsController::Instance()->AllBoxes()) {
        if (box->Type() != SmartIappType::Holiday || !box->IsRunning()) continue;
        box->smartIappItem->wasBuy = true;
        bought.insert(box->ID());
    }
    ShopSmartIappsController::Instance()->Data().SetHasChanges(true);
    MiniGameMaster::ForceSave();
    return bought;
}

/// Whether the holiday offer of that id is bought, as the record tells.
bool IsBought(int id) {
    const auto& boxes = ShopSmartIappsController::Instance()->AllBoxes();
    return std::ranges::any_of(boxes, [id](const auto& box) {
        return box->Type() == SmartIappType::Holiday && box->ID() == id && box->smartIappItem->wasBuy;
    });
}

/// The balances that the milestones pay into.
struct Balances {
    int soft = 0;
    int hard = 0;

    static Balances Now() {
        return {SoftCurrencyController::Instance()->Value(), HardCurrencyController::Instance()->Value()};
    }
    bool operator==(const Balances&) const = default;
    friend void PrintTo(const Balances& balances, std::ostream* out) {
        *out << balances.soft << " coins, " << balances.hard << " crystals";
    }
};

/// Each holiday of the shipped calendar, with a new player in its run of 2026, walked through the moves of a clock
/// and of a real year, and held against a twin game that kept the clock.
class HolidayRunsTest : public GameTest {
protected:
    /// Walks each holiday with a player of its own.
    void ForEachHoliday(const std::function<void(const HolidayRun&)>& walk) {
        // The calendar comes with the flags, which the start screen waits for.
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
        const std::vector<HolidayRun> runs = HolidaySchedule::RunsStartingIn(2026);
        ASSERT_GE(runs.size(), 2u) << "the calendar's holidays";
        for (const HolidayRun& run : runs) {
            SCOPED_TRACE(run.Name());
            Quit();
            options.setup.dataFolder = m_Folders.emplace_back().Root();
            walk(run);
            if (HasFatalFailure()) return;
        }
    }

    /// In the holiday's room: that many more of its orders delivered, the last item of its board moved to its pocket
    /// and its first offer for the holiday's board bought, so that each part tells this run from another; a start
    /// pays the milestones reached.
    void PlayMore(int orders) {
        auto& tasks = TasksMirrorController::Instance()->Data();
        for (auto& room : tasks.RoomHolidayDatas) {
            int more = orders;
            for (auto& task : room.Tasks) {
                if (more > 0 && !task->IsCompleted) task->IsCompleted = true, --more;
            }
        }
        tasks.SetHasChanges(true);
        auto& board = GameItemsMirrorController::Instance()->Data().holidayDatas;
        ASSERT_FALSE(board.empty()) << "the holiday's board, laid out at its first visit";
        PocketMirrorController::Instance()->Data().pocketHolidayItems.push_back(board.back());
        board.pop_back();
        const auto& offers = ShopSmartIappsController::Instance()->AllBoxes();
        const auto offer = std::ranges::find_if(offers, [](const auto& box) {
            return box->PurchaseResult() == PlayType::holiday && !box->smartIappItem->wasBuy && box->IsRunning();
        });
        ASSERT_NE(offer, offers.end()) << "an offer of the run";
        (*offer)->smartIappItem->wasBuy = true;
        m_LastBought = (*offer)->ID();
        MiniGameMaster::ForceSave();
        Restart(60);
        EnterRoom();
    }

    /// Five days into the run, the player has started it and delivered that many of its orders (all without a
    /// number), whose milestones a start has paid; they are left in the holiday's room.
    void PlayInto(const HolidayRun& run, std::optional<int> delivered = std::nullopt) {
        now = run.start.AddSeconds(5 * kOneDay + 10 * 3600);
        EnterRoom();
        StartByTheWindow();
        const int orders = delivered.value_or(TasksMirrorController::Instance()->AmountAllTasks(true));
        auto& record = TasksMirrorController::Instance()->Data();
        for (auto& room : record.RoomHolidayDatas) {
            for (int order = 0; order < orders; ++order) room.Tasks.at(order)->IsCompleted = true;
        }
        record.SetHasChanges(true);
        Restart(60);
        EnterRoom();
        ASSERT_TRUE(PlayTypeMaster::IsHolidaysType());
        ASSERT_EQ(TheHolidays().DeliveredInRun(), orders);
    }

    void StartByTheWindow() {
        Tap(kWayIn);
        WaitUntil([] { return TheHolidays().Window()->FullVisible(); }, "the holiday window");
        Tap("Start/Open");
        WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
        WaitForTheRoom();
    }
    /// Past a holiday room's introduction too.
    void WaitForTheRoom() {
        WaitUntil([this] { return HolidaysController::Instance() && (CanTap("SkipDialog") || CanTap(kBoardButton)); },
                  "the room");
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        WaitUntil([this] { return CanTap(kBoardButton); }, "the room's start");
    }

    /// As the device's clock is put on or back with the game in front: it looks again when it gets the focus.
    void MoveClock(double seconds) {
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds));
        Focus(false);
        Focus(true);
        Play(2);
        WaitUntil([] { return !World::Find<SceneController>(Search::All)->IsLoadingNow(); }, "the scene's switch");
        WaitForTheRoom();
    }
    /// Seconds from the game clock to a date.
    static double Until(DateTime date) { return (date - Clock::LocalNow()).TotalSeconds(); }

    /// In the story's room, with its ways to the board and the rooms.
    void ExpectTheStorysRoom() {
        EXPECT_TRUE(PlayTypeMaster::IsStoryType());
        EXPECT_TRUE(CanTap(kBoardButton));
        EXPECT_TRUE(CanTap("RoomsButton"));
    }

    /// Keeps the save as it is, for a twin game that keeps the clock from here.
    void Fork() {
        Quit();
        const std::filesystem::path save = Data().Root();
        std::filesystem::copy(save, m_Folders.emplace_back().Root(), std::filesystem::copy_options::recursive);
        m_Twin = m_Folders.back().Root();
        options.setup.dataFolder = save;
        Start();
    }
    /// The run that the twin holds and its parts, at the date that this game has reached; this game goes on after.
    std::pair<Value, Value> TwinsRunAndParts(Holidays holiday) {
        const std::filesystem::path own = options.setup.dataFolder;
        const Value run = TwinsRun();
        const Value parts = HeldParts(holiday);
        Quit();
        options.setup.dataFolder = own;
        Start();
        EnterRoom();
        return {run, parts};
    }
    /// The run that the twin holds, come back at the date that this game has reached. The twin plays on from there.
    Value TwinsRun() {
        Quit();
        options.setup.dataFolder = m_Twin;
        Start();
        EnterRoom();
        return ListedRun();
    }

    /// The id of the offer that `PlayMore` bought last.
    int m_LastBought = 0;

private:
    std::deque<TempFolder> m_Folders;
    std::filesystem::path m_Twin;
};

// A holiday played whole, its offers bought, then its next run a real year later: the new run starts empty, before
// and after the player starts it, and pays nothing for the last run's orders; the offers bought stay bought.
TEST_F(HolidayRunsTest, AYearLaterTheNextRunStartsEmptyAndPaysNothingForTheLast) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run);
        Play(1);
        ASSERT_GT(HolidayOffersOnSale(), 0) << "the run's offers";
        const std::set<int> bought = BuyTheRunsOffers();
        ASSERT_EQ(HolidayOffersOnSale(), 0);
        ASSERT_EQ(ListedRun()["progress"]["milestones"].AsList().size(), TheHolidays().MilestoneBigBox().size());
        Restart(Until(run.start.AddSeconds(run.duration + kOneDay)));
        EnterRoom();
        ExpectTheStorysRoom();
        EXPECT_FALSE(ListedRun()["running"].AsBool());
        const Balances before = Balances::Now();

        Restart(kOneYear - 2 * kOneDay);
        EnterRoom();
        const Value next = ListedRun();
        const HolidayRun nextYear{run.holiday, run.start.AddSeconds(kOneYear), run.duration};
        EXPECT_EQ(next["name"].AsText(), nextYear.Name());
        EXPECT_TRUE(next["running"].AsBool());
        EXPECT_EQ(WriteJson(next["progress"]), R"({"started":false,"delivered":0,"milestones":[],"paid":{}})");
        EXPECT_EQ(Balances::Now(), before) << "no milestone is paid for the last run's orders";
        ExpectTheStorysRoom();

        StartByTheWindow();
        EXPECT_EQ(WriteJson(ListedRun()["progress"]), R"({"started":true,"delivered":0,"milestones":[],"paid":{}})");
        EXPECT_EQ(Balances::Now(), before);
        Play(1);
        for (const int id : bought) EXPECT_TRUE(IsBought(id)) << "an offer bought in a run is never shown again";
        EXPECT_EQ(HolidayOffersOnSale(), 0);
    });
}

// A year ahead from inside a run shows the next year's run, empty; back inside, the run is the player's again, with
// all of its progress, for the rest of it.
TEST_F(HolidayRunsTest, AYearAheadAndBackKeepsTheRunWithItsProgress) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run, 4);
        Fork();
        EnterRoom();
        const Value had = ListedRun();
        const Balances before = Balances::Now();
        MoveClock(kOneYear);
        ExpectTheStorysRoom();
        EXPECT_EQ(WriteJson(ListedRun()["progress"]), R"({"started":false,"delivered":0,"milestones":[],"paid":{}})");
        MoveClock(-kOneYear);
        EXPECT_EQ(WriteJson(ListedRun()), WriteJson(had));
        EXPECT_EQ(Balances::Now(), before) << "nothing is paid twice";
        EXPECT_TRUE(CanTap(kWayIn));

        Restart(5 * kOneDay);
        EnterRoom();
        const Value later = ListedRun();
        EXPECT_TRUE(later["running"].AsBool());
        EXPECT_EQ(Balances::Now(), before);
        EXPECT_TRUE(CanTap(kWayIn));
        EXPECT_EQ(WriteJson(TwinsRun()), WriteJson(later));
    });
}

// A year ahead from inside a run, the player starts the next year's run and plays in it: back on the right clock, the
// run is theirs again whole, its orders, milestones, room, board, pocket and offers as a twin that kept the clock has
// them; and when the next year's run comes for real, it is as the player left it ahead, and pays nothing again.
TEST_F(HolidayRunsTest, ARunStartedWithTheClockAheadGivesWayToTheRealOneAndWaitsForItsOwnDate) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run, 2);
        SwitchScene();
        SwitchScene();
        PlayMore(1);
        Fork();
        EnterRoom();
        const Value had = ListedRun();
        const Value hadParts = HeldParts(run.holiday);
        const Balances before = Balances::Now();

        MoveClock(kOneYear);
        StartByTheWindow();
        EXPECT_EQ(WriteJson(ListedRun()["progress"]), R"({"started":true,"delivered":0,"milestones":[],"paid":{}})");
        EXPECT_NE(HeldParts(run.holiday), hadParts) << "the next year's run starts empty";
        EXPECT_EQ(Balances::Now(), before) << "no milestone is paid for the last run's orders";
        SwitchScene();
        SwitchScene();
        PlayMore(2);
        const Value ahead = ListedRun();
        const Value aheadParts = HeldParts(run.holiday);
        const Balances paidAhead = Balances::Now();
        const int boughtAhead = m_LastBought;
        ASSERT_EQ(ahead["progress"]["delivered"].AsInteger(), 2);

        MoveClock(-kOneYear);
        ExpectTheStorysRoom();
        EXPECT_EQ(WriteJson(ListedRun()), WriteJson(had));
        EXPECT_EQ(WriteJson(HeldParts(run.holiday)), WriteJson(hadParts));
        EXPECT_EQ(Balances::Now(), paidAhead) << "nothing is paid twice";
        EXPECT_TRUE(IsBought(boughtAhead)) << "what the clock ahead sold stays sold";
        const auto [twinsRun, twinsParts] = TwinsRunAndParts(run.holiday);
        EXPECT_EQ(WriteJson(twinsRun), WriteJson(had));
        EXPECT_EQ(WriteJson(twinsParts), WriteJson(hadParts));

        Restart(kOneYear);
        EnterRoom();
        EXPECT_EQ(WriteJson(ListedRun()), WriteJson(ahead));
        EXPECT_EQ(WriteJson(HeldParts(run.holiday)), WriteJson(aheadParts));
        EXPECT_EQ(Balances::Now(), paidAhead) << "the run pays nothing again at its own date";
    });
}

// Ahead past the end, back inside, into the run again and ahead past its end again: each end takes the player back to
// the story, and every start after it finds the ways to the board and the rooms.
TEST_F(HolidayRunsTest, EachEndOfARunTakesItsPlayerBackToTheStory) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run, 3);
        Fork();
        EnterRoom();
        const Value had = ListedRun();
        const double pastTheEnd = Until(run.start.AddSeconds(run.duration + kOneDay));
        MoveClock(pastTheEnd);
        ExpectTheStorysRoom();
        EXPECT_FALSE(ListedRun()["running"].AsBool());
        MoveClock(-pastTheEnd);
        EXPECT_TRUE(ListedRun()["running"].AsBool());
        Tap(kWayIn);
        WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
        WaitForTheRoom();

        MoveClock(pastTheEnd);
        ExpectTheStorysRoom();
        Restart();
        EnterRoom();
        ExpectTheStorysRoom();
        SwitchScene();
        SwitchScene();

        MoveClock(-pastTheEnd);
        EXPECT_EQ(WriteJson(ListedRun()), WriteJson(had));
        EXPECT_EQ(WriteJson(TwinsRun()), WriteJson(had));
    });
}

// Before a holiday, a year ahead shows the runs of the next year; put right, the clock reaches the holiday's start
// with the game open, and the holiday of this year begins.
TEST_F(HolidayRunsTest, BeforeAHolidayAYearAheadAndBackLeavesItsStartAsItWas) {
    ForEachHoliday([this](const HolidayRun& run) {
        now = run.start.AddSeconds(-8 * kOneDay + 10 * 3600);
        EnterRoom();
        Fork();
        EnterRoom();
        MoveClock(kOneYear);
        MoveClock(-kOneYear);
        Restart(Until(run.start.AddSeconds(-60)));
        EnterRoom();
        Play(70);
        const Value begun = ListedRun();
        EXPECT_EQ(begun["name"].AsText(), run.Name());
        EXPECT_TRUE(begun["running"].AsBool());
        EXPECT_TRUE(CanTap(kWayIn));
        EXPECT_EQ(WriteJson(TwinsRun()), WriteJson(begun));
    });
}

// A player whom an earlier version left in the play of a holiday that has ended, with its end seen to, finds the story.
TEST_F(HolidayRunsTest, ASaveLeftInAnEndedHolidaysPlayFindsTheStory) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run, 3);
        Restart(Until(run.start.AddSeconds(run.duration + kOneDay)));
        EnterRoom();
        ASSERT_TRUE(TheHolidays().Data().endingHoliday);
        PlayTypeMaster::SetHoliday();
        Restart();
        EnterRoom();
        ExpectTheStorysRoom();
    });
}

} // namespace
} // namespace qb
