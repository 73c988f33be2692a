#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "content/resources/holidays.hpp"
#include "framework/prelude.hpp"

namespace qb {

class GameConstantsConfig;

/// One holiday from one start: a run. When the flags or the calendar name another run than the record holds, the
/// record starts afresh.
struct HolidayRun {
    Holidays holiday = Holidays::None;
    /// At 00:00.
    DateTime start;
    /// Seconds.
    int duration = 0;

    /// The same in every game that holds the run: the holiday and the year of its start, "xmas 2026".
    std::string Name() const;

    bool operator==(const HolidayRun&) const = default;
};

/// Turns the flags' three holiday keys, or the packaged calendar while the flags leave them out, into the run that
/// the game clock falls in, and that run's status. Dates are naive local ones, compared strictly.
namespace HolidaySchedule {

constexpr std::string_view kCurrentHoliday = "CurrentHoliday";
constexpr std::string_view kDateStartHoliday = "DateStartHoliday";
constexpr std::string_view kDurationHoliday = "DurationHoliday";
constexpr std::string_view kCalendarSheet = "QB Balance - HolidayCalendar";

/// "year/month/day" at 00:00; an empty text is 21 December 2022. Anything else that is not a real date logs an error
/// and gives nothing.
std::optional<DateTime> ParceStartHoliday(std::string_view text);
/// Hours as seconds, clamped to what the record keeps.
int GetSecoudDurationHoliday(std::int64_t hours);
/// A member's exact name or its number; anything else logs an error and is `None`.
Holidays GetCurrentHoliday(std::string_view text);
/// `InProgress` strictly between the start and the end, `Ended` after the end, `None` otherwise.
HolidayStatus GetStatus(const HolidayRun& run, DateTime now);

/// The flags' keys when "CurrentHoliday" is there (a remote switch), else the calendar's entry whose last start not
/// after `now` is the latest. A run whose date cannot be read is `None`.
HolidayRun FromFlags(const GameConstantsConfig& flags, std::string_view calendar, DateTime now);
/// The calendar alone: rows of Holiday, Start as month/day, and DurationHoliday in hours.
HolidayRun FromCalendar(std::string_view calendar, DateTime now);

/// From the shipped flags and calendar, on the game clock.
HolidayRun Current();

/// Each of the calendar's holidays in the run that starts in that year, in the calendar's order.
std::vector<HolidayRun> RunsStartingIn(std::string_view calendar, int year);
/// From the shipped calendar.
std::vector<HolidayRun> RunsStartingIn(int year);

/// The first moment after `now` at which the run or its status changes: the running holiday's end, or the next start.
/// Nothing when the flags name a run that has ended.
std::optional<DateTime> NextChange(const GameConstantsConfig& flags, std::string_view calendar, DateTime now);
/// From the shipped flags and calendar, on the game clock.
std::optional<DateTime> NextChange();

} // namespace HolidaySchedule
} // namespace qb
