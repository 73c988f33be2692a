/*
 * Works out which holiday is running from two texts, the remote flags and a yearly calendar, and
 * checks the run, its status and the moment of its next change. A run is a holiday, a start and a
 * length in seconds. Flags writes a small flags sheet and At gives the moment, and both go
 * straight into the schedule's static calls, so no game is started and no clock is read. Tables of
 * cases keep the input beside the expected answer.
 */
#include <gtest/gtest.h>

#include "content/resources/game_constants_config.hpp"
#include "liveops/holidays/holiday_schedule.hpp"

namespace qb {
namespace {

// Lengths are in hours: 336 is 14 days, so Halloween ends on 5 November at 0:00, and 504 is 21
// days, so Christmas ends on 5 January of the next year.
constexpr std::string_view kCalendar = "Holiday,Start,DurationHoliday\nhalloween,10/22,336\nxmas,12/15,504\n";

DateTime At(int year, int month, int day, int hour = 12) { return DateTime::From({year, month, day, hour}); }

/// The flags sheet with the holiday keys given; "-" leaves a key out.
GameConstantsConfig Flags(std::string_view holiday, std::string_view start = "-", std::string_view hours = "-") {
    std::string sheet = "GeneralSave,0\n";
    // The first pair spells out its type, and the two braces after it are converted to that type.
    // An empty value is still written, as the key and a comma, which is not the same as leaving
    // the key out.
    for (const auto& [key, value] :
         {std::pair{"CurrentHoliday", holiday}, {"DateStartHoliday", start}, {"DurationHoliday", hours}}) {
        if (value != "-") sheet += fmt::format("{},{}\n", key, value);
    }
    return GameConstantsConfig(sheet);
}

TEST(HolidayScheduleTest, TheCalendarRunsTheEntryThatStartedLastAndWrapsTheYear) {
    struct Case {
        DateTime now;
        Holidays holiday;
        DateTime start;
        HolidayStatus status;
    };
    // The run is the latest to have started, even when it is over: on 1 July 2026 that is the
    // Christmas of December 2025. On 3 January 2027 the start still lies in 2026, since its 504
    // hours last until the 5th.
    const Case cases[]{
        {At(2026, 12, 20), Holidays::xmas, At(2026, 12, 15, 0), HolidayStatus::InProgress},
        {At(2027, 1, 3), Holidays::xmas, At(2026, 12, 15, 0), HolidayStatus::InProgress},
        {At(2027, 1, 6), Holidays::xmas, At(2026, 12, 15, 0), HolidayStatus::Ended},
        {At(2026, 10, 25), Holidays::halloween, At(2026, 10, 22, 0), HolidayStatus::InProgress},
        {At(2026, 11, 5, 1), Holidays::halloween, At(2026, 10, 22, 0), HolidayStatus::Ended},
        {At(2026, 7, 1), Holidays::xmas, At(2025, 12, 15, 0), HolidayStatus::Ended},
        // The very instants of the start and the end belong to neither side.
        {At(2026, 12, 15, 0), Holidays::xmas, At(2026, 12, 15, 0), HolidayStatus::None},
        {At(2026, 11, 5, 0), Holidays::halloween, At(2026, 10, 22, 0), HolidayStatus::None},
    };
    for (const Case& test : cases) {
        const HolidayRun run = HolidaySchedule::FromFlags(Flags("-"), kCalendar, test.now);
        EXPECT_EQ(run.holiday, test.holiday) << test.now.ToString();
        EXPECT_EQ(run.start, test.start) << test.now.ToString();
        EXPECT_EQ(HolidaySchedule::GetStatus(run, test.now), test.status) << test.now.ToString();
    }
}

// The room looks again at the next change, so that a holiday begins and ends in the scene that is open.
TEST(HolidayScheduleTest, TheNextChangeIsTheRunningHolidaysEndOrTheNextStart) {
    struct Case {
        GameConstantsConfig flags;
        DateTime now;
        std::optional<DateTime> next;
    };
    // The calendar repeats, so after Christmas the next change is Halloween of the same new year.
    // A switched run happens once: 48 hours from 1 July end on the 3rd, and on the 4th nothing
    // more is to come, whatever the calendar holds.
    const Case cases[]{
        {Flags("-"), At(2026, 12, 20), At(2027, 1, 5, 0)},
        {Flags("-"), At(2026, 12, 14, 23), At(2026, 12, 15, 0)},
        {Flags("-"), At(2026, 7, 1), At(2026, 10, 22, 0)},
        {Flags("-"), At(2026, 12, 15, 0), At(2027, 1, 5, 0)},
        {Flags("-"), At(2027, 1, 6), At(2027, 10, 22, 0)},
        {Flags("xmas", "2026/7/1", "48"), At(2026, 6, 30), At(2026, 7, 1, 0)},
        {Flags("xmas", "2026/7/1", "48"), At(2026, 7, 2), At(2026, 7, 3, 0)},
        {Flags("xmas", "2026/7/1", "48"), At(2026, 7, 4), std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(HolidaySchedule::NextChange(test.flags, kCalendar, test.now), test.next) << test.now.ToString();
    }
}

TEST(HolidayScheduleTest, ARemoteSwitchHoldsOverTheCalendar) {
    struct Case {
        std::string_view holiday, start, hours;
        Holidays expected;
        DateTime start_;
        int duration;
    };
    // A number can name the holiday too, here 1 for halloween. The length is an int of seconds,
    // which holds about 596,523 hours; more than that stops at the maximum, and a negative length
    // becomes 0. With the name None the date and hours are still read.
    const Case cases[]{
        {"1", "2026/7/1", "48", Holidays::halloween, At(2026, 7, 1, 0), 48 * 3600},
        {"xmas", "", "0", Holidays::xmas, At(2022, 12, 21, 0), 0},
        {"None", "2026/12/15", "500", Holidays::None, At(2026, 12, 15, 0), 500 * 3600},
        // Hours beyond what seconds fit in are the longest holiday there can be.
        {"xmas", "2026/12/15", "99999999999", Holidays::xmas, At(2026, 12, 15, 0), std::numeric_limits<int>::max()},
        {"xmas", "2026/12/15", "-5", Holidays::xmas, At(2026, 12, 15, 0), 0},
    };
    for (const Case& test : cases) {
        const HolidayRun run =
            HolidaySchedule::FromFlags(Flags(test.holiday, test.start, test.hours), kCalendar, At(2026, 7, 2));
        EXPECT_EQ(run, (HolidayRun{test.expected, test.start_, test.duration})) << test.holiday << " " << test.hours;
    }
    EXPECT_EQ(HolidaySchedule::GetStatus({Holidays::xmas, At(2022, 12, 21, 0), 0}, At(2022, 12, 21, 1)),
              HolidayStatus::Ended)
        << "a holiday of no length ends as it begins";
}

TEST(HolidayScheduleTest, AnUnreadableNameOrDateIsNoHoliday) {
    // A name has to match to the letter: a capital or a space at either end makes it no holiday,
    // and so does a number that stands for none.
    for (const std::string_view name : {"Xmas", "", " 1", "2", "halloween "}) {
        EXPECT_EQ(HolidaySchedule::GetCurrentHoliday(name), Holidays::None) << '"' << name << '"';
    }
    for (const std::string_view date : {"2026/13/1", "2026/2/30", "2026/12", "a/b/c", "2026//15", "2026-12-15"}) {
        EXPECT_EQ(HolidaySchedule::ParceStartHoliday(date), std::nullopt) << date;
        // The name is good and 20 December lies inside the calendar's Christmas, so None also
        // shows that a bad date does not fall back on the calendar.
        EXPECT_EQ(HolidaySchedule::FromFlags(Flags("xmas", date, "100"), kCalendar, At(2026, 12, 20)).holiday,
                  Holidays::None)
            << date;
    }
    EXPECT_EQ(HolidaySchedule::ParceStartHoliday("2026/12/15/9"), At(2026, 12, 15, 0)) << "parts after the third";
}

TEST(HolidayScheduleTest, ACalendarRowThatIsNoDayOfEveryYearIsLeftOut) {
    const std::string calendar = "Holiday,Start,DurationHoliday\nxmas,2/29,100\nhalloween,10/22,336\nxmas,13/1,5\n";
    // 2028 is a leap year, so 29 February would be the latest start before 1 March if its row
    // counted. It is dropped all the same, as is month 13, and the run goes back to October 2027.
    const HolidayRun run = HolidaySchedule::FromCalendar(calendar, At(2028, 3, 1));
    EXPECT_EQ(run.holiday, Holidays::halloween);
    EXPECT_EQ(run.start, At(2027, 10, 22, 0));
    EXPECT_EQ(HolidaySchedule::FromCalendar("Holiday,Start,DurationHoliday\n", At(2026, 1, 1)), HolidayRun{});
}

} // namespace
} // namespace qb
