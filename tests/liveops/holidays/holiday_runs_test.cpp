#include "board/field/play_type_master.hpp"
#include "drive/temp_folder.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/startup/scene_controller.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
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
    /// The run that the twin holds, come back at the date that this game has reached. The twin plays on from there.
    Value TwinsRun() {
        Quit();
        options.setup.dataFolder = m_Twin;
        Start();
        EnterRoom();
        return ListedRun();
    }

private:
    std::deque<TempFolder> m_Folders;
    std::filesystem::path m_Twin;
};

// A holiday played whole, then its next run a real year later: the new run starts empty, before and after the player
// starts it, and pays nothing for the last run's orders.
TEST_F(HolidayRunsTest, AYearLaterTheNextRunStartsEmptyAndPaysNothingForTheLast) {
    ForEachHoliday([this](const HolidayRun& run) {
        PlayInto(run);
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
