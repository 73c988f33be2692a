/*
 * Checks the game's clock and what is built on it, from stored dates and timers through countdowns
 * and once-a-day records to the texts for durations and large numbers. The timer tests set a
 * virtual time and give timers a start some seconds back, so what is left can be worked out by
 * hand. A countdown works on a shared timer, reports ticks and ends, and with SetRepeat writes the
 * start of the next period back to that timer.
 */
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/stopwatch_master.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

DateTime At(int hour, int minute = 0, int second = 0, int day = 5) {
    return DateTime::From({2024, 3, day, hour, minute, second});
}

class TimeTest : public GameTest {
protected:
    void SetUp() override {
        OpenScene("");
        Clock::SetVirtual(At(10));
    }
    static DateTime Ago(double seconds) { return TimeMaster::Now().AddSeconds(-seconds); }
};

TEST_F(TimeTest, TheOffsetAddsUpAndSurvivesARestart) {
    TimeMaster::AddOffset(3600);
    TimeMaster::AddOffset(1800);
    OpenScene("");
    Clock::SetVirtual(At(23));
    // The offsets add up to an hour and a half, which carries 23:00 over midnight to 00:30 on the
    // 6th, and the start of the day follows.
    EXPECT_EQ(TimeMaster::Now(), At(0, 30, 0, 6));
    EXPECT_EQ(TimeMaster::StartOfDay(), At(0, 0, 0, 6));
    TimeMaster::ClearOffset();
    EXPECT_EQ(TimeMaster::Now(), At(23));
}

TEST_F(TimeTest, AStoredDateIsParsedLateAndKeepsATextThatIsNoDate) {
    const auto load = [](const char* text) {
        return FromValue<RefDateTime>(Value::Members{{"data", text}, {"is_parsed", false}});
    };
    EXPECT_EQ(load("5.3.2024 09:07:03").Value(), At(9, 7, 3));
    const RefDateTime damaged = load("soon");
    EXPECT_TRUE(damaged.IsDefault());
    EXPECT_EQ(damaged.StringValue(), "soon");
}

TEST_F(TimeTest, ATimerEndsOnlyAfterItsLastInstantAndCountsSkippedSeconds) {
    // At exactly 60 seconds the timer still runs; it ends once that instant is past.
    EXPECT_FALSE(RefTimer(60, Ago(60)).IsCompleted());
    EXPECT_TRUE(RefTimer(60, Ago(60.001)).IsCompleted());

    // 600 seconds less 450 gone and 200 skipped leave -50, so the end was 50 seconds ago. A timer
    // made by From keeps the start but not the skip: 600 less 450 leaves 150.
    const auto timer = RefSkipableTimer(600, Ago(450), 200).Copy();
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_EQ(timer->TimeLeft(), -50);
    EXPECT_EQ(timer->EndTime(), Ago(50));
    EXPECT_EQ(RefSkipableTimer::From(*timer)->TimeLeft(), 150);

    const auto unset = TimeMaster::DefaultTimer();
    EXPECT_TRUE(unset->IsCompleted());
    EXPECT_EQ(unset->RemovePeriods(), 0);
    EXPECT_TRUE(unset->IsDefault());
}

TEST_F(TimeTest, RemovingPeriodsKeepsTheProgressOfTheCurrentOne) {
    // In the second row 1500 seconds gone and 100 skipped make 1600: two periods of 600, and the
    // other 400 set the new start, with the skip worked into it. In the last, a start 70 seconds
    // ahead counts as -2 periods, rounded down, but lands 10 seconds ahead, the remainder of 70 by
    // 60.
    const struct {
        float length, ago, skipped;
        int periods;
        float agoAfter;
    } cases[]{{600, 1500, 0, 2, 300}, {600, 1500, 100, 2, 400}, {600, 599, 0, 0, 599}, {60, -70, 0, -2, -10}};
    for (const auto& c : cases) {
        RefSkipableTimer timer(c.length, Ago(c.ago), c.skipped);
        EXPECT_EQ(timer.RemovePeriods(), c.periods);
        EXPECT_EQ(timer.StartTime(), Ago(c.agoAfter)) << c.ago;
    }
}

TEST_F(TimeTest, CyclesRepeatFromTheFirstNoon) {
    // The first period is stretched to the first noon after the start, and the cycle of 100, 0 and
    // 50 runs from there: from 10:00 it lasts 7200 + 100 = 7300 seconds. At 12:01:40 the empty
    // period is passed over for the third, and at 12:02:30, after 150 seconds, the cycle begins
    // again. A start at noon itself waits for the next one: 86,400 + 100.
    const struct {
        DateTime begun, now;
        int period;
        DateTime start;
        float length;
    } cases[]{
        {At(10), At(11), 0, At(10), 7300},
        {At(10), At(12, 1, 40), 2, At(12, 1, 40), 50},
        {At(10), At(12, 2, 40), 0, At(12, 2, 30), 100},
        {At(12), At(13), 0, At(12), 86'500},
    };
    for (const auto& c : cases) {
        Clock::SetVirtual(c.now);
        const auto [timer, period] = TimeMaster::GenerateTimer({100, 0, 50}, c.begun);
        EXPECT_EQ(period, c.period);
        EXPECT_EQ(timer->StartTime(), c.start) << c.now.ToString();
        EXPECT_EQ(timer->TotalTime(), c.length);
    }
    EXPECT_EQ(TimeMaster::GenerateTimer({}, At(10)).timer, nullptr);
    EXPECT_EQ(TimeMaster::GenerateTimer({0, 0}, At(10)).timer, nullptr);

    // The loop leaves the clock at 13:00. In whole hours, 10:30 moves on to 12:30, and 14:30 comes
    // back one hour to 13:30, which is still ahead.
    EXPECT_EQ(TimeMaster::GetTimerAtDate(At(10, 30), 3600)->StartTime(), At(12, 30));
    EXPECT_EQ(TimeMaster::GetTimerAtDate(At(14, 30), 3600)->StartTime(), At(13, 30));

    // A first period stretched from within a second still ends on the second.
    Clock::SetVirtual(At(11));
    const auto stretched = TimeMaster::GenerateTimer({259'200, 86'400}, At(10, 23, 17).AddSeconds(0.3)).timer;
    EXPECT_EQ(stretched->EndTime(), At(12, 0, 0, 8));
}

TEST_F(TimeTest, ACountdownRunsOnUnheldAndRestartsItsStoredTimer) {
    const auto timer = TimeMaster::GetRefTimer(100, Ago(40));
    int ends = 0;
    TimerStatus last;
    TweenTimer::Create(timer, {kNoOwner, [&] { ++ends; }}, {kNoOwner, [&](TimerStatus status) { last = status; }})
        ->SetRepeat(true)
        ->SetTimeScale(2);
    // At double speed ten seconds turn 40 into 60, and twenty more bring the end at 100. Ten
    // seconds after it, both the countdown and the stored timer have 90 left.
    Skip(10);
    EXPECT_NEAR(last.Time(), 60, 0.01);
    EXPECT_NEAR(last.Delta(), 2, 0.01);
    Skip(30);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(last.TimeLeft(), 90, 1);
    EXPECT_NEAR(timer->TimeLeft(), 90, 1);
    Tweens::KillAll();
}

TEST_F(TimeTest, ACountdownThatIsOverEndsInTheNextFrameAndMayBeReplacedThere) {
    const auto timer = TimeMaster::GetRefTimer(5, Ago(9));
    std::vector<float> ticks;
    std::shared_ptr<TweenTimer> countdown;
    const auto replace = [&] {
        countdown->Kill();
        countdown = TweenTimer::Create(TimeMaster::GetRefTimer(50), {});
    };
    const auto note = [&](TimerStatus status) { ticks.push_back(status.Time()); };
    countdown = TweenTimer::Create(timer, {kNoOwner, replace}, {kNoOwner, note})->SetRepeat(true);
    // A weak pointer shows whether the replaced countdown is let go, without keeping it alive
    // itself.
    const std::weak_ptr<TweenTimer> first = countdown;
    EXPECT_TRUE(ticks.empty());

    Frames(3);
    EXPECT_THAT(ticks, testing::ElementsAre(5));
    EXPECT_TRUE(timer->IsCompleted()) << "a killed countdown does not repeat";
    EXPECT_TRUE(first.expired());
}

TEST_F(TimeTest, ARepeatingCountdownOverATimerThatRanOutBeforeStartsItAgainNow) {
    const auto timer = TimeMaster::GetRefTimer(5, Ago(9));
    int ends = 0;
    TweenTimer::Create(timer, {kNoOwner, [&] { ++ends; }})->SetRepeat(true);
    Frames(3);
    EXPECT_EQ(ends, 1) << "the periods missed while it was not shown end once";
    // Started again from now: the old schedule would leave 1 second, as 9 is 4 into its second
    // period.
    EXPECT_NEAR(timer->TimeLeft(), 5, 0.1);
    Play(4.5);
    EXPECT_EQ(ends, 1);
    Play(1);
    EXPECT_EQ(ends, 2);
    Tweens::KillAll();
}

TEST_F(TimeTest, ACountdownFollowsTheDevicesClockWhenItIsMovedEitherWay) {
    const auto moveClock = [](double seconds) { Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds)); };
    int ends = 0;
    TimerStatus last;
    TweenTimer::Create(TimeMaster::GetRefTimer(3600), {kNoOwner, [&] { ++ends; }},
                       {kNoOwner, [&](TimerStatus status) { last = status; }});
    Play(1);
    moveClock(-600);
    Frames(2);
    // 3599 seconds were left after one second of play, and 600 more come back.
    EXPECT_NEAR(last.TimeLeft(), 4199, 1) << "set back";
    moveClock(5000);
    Frames(2);
    EXPECT_EQ(ends, 1) << "set past the end, it ends at once";

    // A repeating one counts each period that the move passed, and keeps the progress of the one that runs.
    const auto timer = TimeMaster::GetRefTimer(100);
    ends = 0;
    TweenTimer::Create(timer, {kNoOwner, [&] { ++ends; }})->SetRepeat(true);
    Play(10);
    moveClock(340);
    Frames(3);
    // 10 + 340 = 350 seconds: three ends of 100, and 50 left in the fourth period.
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(timer->TimeLeft(), 50, 1);
    Tweens::KillAll();
}

// The shop's sections move their stored period on by one at each end themselves; the energy leaves its timer to the
// countdown. Either way a move of the clock past several ends tells each of them once and keeps the schedule.
TEST_F(TimeTest, ARepeatingCountdownKeepsItsScheduleWhetherOrNotItsListenerMovesTheTimerOn) {
    const auto moveClock = [](double seconds) { Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds)); };
    for (const bool listenerMoves : {false, true}) {
        // With the ten seconds played, the moves make 150, 250 and 350 seconds, hence one, two and
        // three ends.
        for (const auto& [move, ends] : {std::pair{140.0, 1}, {240.0, 2}, {340.0, 3}}) {
            SCOPED_TRACE(fmt::format("{} s, the listener {}", move, listenerMoves ? "moves" : "stays"));
            const auto timer = TimeMaster::GetRefTimer(100);
            const DateTime begun = timer->StartTime();
            int told = 0;
            const auto atEnd = [&] {
                ++told;
                const DateTime next = timer->StartTime().AddSeconds(timer->TotalTime());
                if (listenerMoves && next <= TimeMaster::Now()) timer->SetStartTime(next);
            };
            const auto countdown = TweenTimer::Create(timer, {kNoOwner, atEnd})->SetRepeat(true);
            Play(10);
            moveClock(move);
            Frames(3);
            EXPECT_EQ(told, ends);
            EXPECT_NEAR((timer->StartTime() - begun).TotalSeconds(), ends * 100.0, 1) << "the schedule";
            countdown->Kill();
        }
    }
}

// Days entered in the order that a moved clock shows them: what each entry gives, and what is still to come after.
TEST(HadPeriodsTest, EachDayIsHadOnceAndAJumpAheadWithholdsNoneOfTheDaysBetween) {
    const TimeSpan day = TimeSpan::FromDays(1);
    const auto on = [](int d) { return DateTime::From({2025, 3, 1}).AddDays(d); };
    struct Step {
        int day;
        bool fresh;
    };
    // The flag is what Enter must return: true on the first visit to a day. Days before the first
    // entry count as had, which is why 3 and 9 give false after 10, while days leapt over stay
    // open, as 1 and 364 do after 365.
    const std::vector<std::pair<const char*, std::vector<Step>>> walks{
        {"day by day", {{0, true}, {0, false}, {1, true}, {2, true}}},
        {"set back, then on", {{10, true}, {3, false}, {9, false}, {10, false}, {11, true}}},
        {"a year ahead and right again",
         {{0, true}, {365, true}, {0, false}, {1, true}, {2, true}, {364, true}, {365, false}, {366, true}}},
        {"three moves in a row", {{0, true}, {7, true}, {1, true}, {7, false}, {2, true}, {8, true}, {8, false}}},
        {"back into the gap", {{0, true}, {30, true}, {20, true}, {5, true}, {21, true}, {5, false}, {29, true}}},
        {"away for days", {{0, true}, {4, true}, {5, true}, {4, false}}},
    };
    for (const auto& [name, steps] : walks) {
        SCOPED_TRACE(name);
        HadPeriods had;
        for (const auto& [d, fresh] : steps) EXPECT_EQ(had.Enter(on(d), day), fresh) << "day " << d;
    }

    HadPeriods had;
    had.Enter(on(0), day);
    had.Enter(on(365), day);
    // Day 365 is had as well, but it lies beyond the day asked about.
    EXPECT_EQ(had.LatestHad(on(3)), on(0));
    EXPECT_EQ(had.FirstToCome(on(1), day), on(1));
    EXPECT_EQ(had.FirstToCome(on(365), day), on(366));
    // A record of an older game knew its latest day alone: everything up to it counts as had.
    HadPeriods older;
    EXPECT_FALSE(older.Enter(on(5), day, on(9)));
    EXPECT_TRUE(older.Enter(on(10), day, on(9)));
    // However the clock jumps, the record keeps a few gaps, the latest ones.
    HadPeriods jumpy;
    for (int jump = 1; jump <= 20; ++jump) jumpy.Enter(on(10 * jump), day);
    EXPECT_EQ(jumpy.spans.size(), HadPeriods::kMostSpans);
    // The entries run from day 10 to day 200. Day 195 is in a late gap that is still recorded; day
    // 15 is in one dropped from the record, and so counts as had.
    EXPECT_FALSE(jumpy.Had(on(195)));
    EXPECT_TRUE(jumpy.Had(on(15)));
}

TEST_F(TimeTest, APeriodBeginsAtItsLengthFromMidnight) {
    EXPECT_EQ(TimeMaster::PeriodStart(TimeSpan::FromHours(8), At(17, 5)), At(16));
    EXPECT_EQ(TimeMaster::PeriodStart(TimeSpan::FromHours(8), At(7, 59, 59)), At(0));
    EXPECT_EQ(TimeMaster::PeriodStart(TimeSpan::FromDays(2), At(23)), At(0));
}

TEST_F(TimeTest, DurationsAndBigNumbersAsText) {
    // Fixed words for the units, so the table does not hang on the shipped texts.
    Localization::Init({"EN",
                        {{"time/d", "d"},
                         {"time/h", "h"},
                         {"time/m", "m"},
                         {"time/s", "s"},
                         {"number/thousands", "{0}k"},
                         {"number/millions", "{0}M"}}});
    using namespace SecondsText;
    using namespace TextLib;
    // A clock text is rounded before it is split, so 59.9996 gives 01:00. Labels stop at two units
    // unless the second argument is false; a false third drops the seconds. A big number gets its
    // unit before it is rounded, so 999,999 reads 1000k and not 1M.
    const std::pair<std::string, std::string_view> cases[]{
        {ToClockString(125), "02:05"},
        {ToClockString(59.9996f), "01:00"},
        {ToClockString(90'000), "25:00:00"},
        {ToLabeledString(3725), "1h 2m"},
        {ToLabeledString(90'061), "1d 1h"},
        {ToLabeledString(2 * kDay + 23 * kHour + 52 * kMinute), "2d 23h"},
        {ToLabeledString(86'400), "1d"},
        {ToLabeledString(125), "2m 5s"},
        {ToLabeledString(45), "45s"},
        {ToLabeledString(0.4f), "0s"},
        {ToLabeledString(3725, false), "1h 2m 5s"},
        {ToLabeledString(3725, false, false), "1h 2m"},
        {ToLabeledString(90'061, false, false), "1d 1h 1m"},
        {ToLabeledString(30, false, false), "0m"},
        {ToBigValue(0.12345), "0.123"},
        {ToBigValue(102.5), "102"},
        {ToBigValue(12'345), "12.3k"},
        {ToBigValue(999'999), "1000k"},
        {ToBigValue(2.5e6), "2.5M"},
        {ToBigValue(1e15), "1aa"},
        {ToBigValue(2e168), "2bz"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // Pairs of letters go on from aa at 1e15, one for each three zeros; bz, the 52nd, stands at
    // 1e168, and nothing is left for 1e171.
    EXPECT_THROW(ToBigValue(2e171), Error);
}

// An offer's amounts and sales, as the shipped Russian texts write them.
TEST_F(GameTest, ShortNumbersReadInThePlayersLanguage) {
    device->language = "ru";
    Wait("PlayButton");
    EXPECT_EQ(TextLib::ToBigValue(1500), "1,5\u00a0тыс.");
    EXPECT_EQ(TextLib::ToBigValue(66.666), "66,7");
    EXPECT_EQ(TextLib::ToBigValue(2.5e6), "2,5\u00a0млн");
    EXPECT_EQ(TextLib::ToBigValue(1e15), "1aa");
}

TEST_F(TimeTest, AStopwatchReportsOnceForEachRun) {
    std::vector<std::string> reports;
    const auto report = [&](const std::string& line) { reports.push_back(line); };
    StopwatchMaster::Start("Load");
    StopwatchMaster::Stop("Load", "took {0} in all", report, false);
    // No run is under way by now, so this Stop reports nothing: three stops, two reports. An empty
    // format gives the name and the time.
    StopwatchMaster::Stop("Load", {}, report);
    StopwatchMaster::Start("Load");
    StopwatchMaster::Stop("Load", {}, report);
    EXPECT_THAT(reports, testing::ElementsAre(testing::MatchesRegex("took 00:00:0[0-9]\\.[0-9]{7} in all"),
                                              testing::StartsWith("Load 00:00:0")));
}

} // namespace
} // namespace qb
