/*
 * Finds the holiday run that a moment falls in, and the next moment at which that answer changes.
 * When the flags carry the holiday key, the run is built from them; otherwise every calendar row
 * is dated against the clock and the latest start wins. The functions that take a calendar text
 * work on their arguments, and their short forms feed them the shipped flags, calendar and game
 * time. Reading is lenient, logging a bad date and going on, while the check registered for a
 * served calendar throws at the first bad row.
 */
#include "liveops/holidays/holiday_schedule.hpp"

#include <charconv>
#include <limits>

#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "engine/core/parse.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

// The year is that of the start, so a run from 21 December 2022 that lasts into January is still
// named with 2022.
std::string HolidayRun::Name() const { return fmt::format("{} {}", EnumName(holiday), start.Split().year); }

} // namespace qb

namespace qb::HolidaySchedule {
namespace {

/// 21 December 2022, where a holiday without a date starts.
constexpr DateTime::Parts kDefaultStart{2022, 12, 21};

template <class Number = int>
std::optional<Number> ReadNumber(std::string_view text) {
    // Blanks around the number are dropped first, since `from_chars` does not skip them.
    text = Trimmed(text);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text: "12h", an empty text and a value too large for the
    // type all give nothing, while "07" reads as 7.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Turns the error thrown for parts that make no date, such as 30 February, into nothing, so that
// callers can test dates without a handler of their own.
std::optional<DateTime> MakeDate(const DateTime::Parts& parts) {
    try {
        return DateTime::From(parts);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// This year's start of a calendar entry, or last year's while this year's lies ahead.
std::optional<DateTime> LastStart(int month, int day, DateTime now) {
    // With a start of 12/21 and a clock at 5 January 2026, 21 December 2026 still lies ahead, so
    // the run began on 21 December 2025. On the stroke of midnight that opens the start day, this
    // year's date already counts.
    const int year = now.Split().year;
    const auto thisYear = MakeDate({year, month, day});
    if (!thisYear) return std::nullopt;
    if (*thisYear <= now) return thisYear;
    return MakeDate({year - 1, month, day});
}

/// A calendar row's month and day, or nothing, with an error, for a start that is not one.
std::optional<std::pair<int, int>> ReadCalendarStart(const TableRow& row) {
    const std::string start = row.GetValue("Start").value_or("");
    const auto parts = SplitTrimmed(start, '/');
    // Exactly two parts are wanted, so a start with a year in it is refused rather than cut short.
    // The year 2001 below only lends the pair a year to be tested in.
    const auto month = parts.size() == 2 ? ReadNumber(parts[0]) : std::nullopt;
    const auto day = parts.size() == 2 ? ReadNumber(parts[1]) : std::nullopt;
    // A start on 29 February would come once in four years.
    if (!month || !day || (*month == 2 && *day == 29) || !MakeDate({2001, *month, *day})) {
        Log::Error("The holiday calendar's start \"{}\" of {} is not a month/day", start,
                   row.GetValue("Holiday").value_or(""));
        return std::nullopt;
    }
    return std::pair{*month, *day};
}

// A length that cannot be read counts as 0 hours: the run then ends where it starts and is never
// in progress.
HolidayRun CalendarRun(const TableRow& row, DateTime start) {
    return HolidayRun{
        GetCurrentHoliday(row.GetValue("Holiday").value_or("")), start,
        GetSecoudDurationHoliday(ReadNumber<std::int64_t>(row.GetValue("DurationHoliday").value_or("0")).value_or(0))};
}

/// A served calendar is checked for what the game would pass over with an error, row by row: a holiday that is none,
/// one named twice (the game takes the later start), a start that is no month/day, a length that is no whole number
/// of hours above 0.
void CheckCalendar(std::string_view calendar) {
    FirstRows holidays;
    for (const TableRow& row : CSVMaster::ParseCSV(calendar, TableLayout::WithColumnNames()).Rows()) {
        const std::string name = row.GetValue("Holiday").value_or("");
        // Looked up by name alone, without the fallback to a number that `GetCurrentHoliday` has.
        // `None` is a member of the enum, so it has to be refused separately.
        if (!EnumFromName<Holidays>(name) || name == EnumName(Holidays::None)) {
            throw Error("CSV line {}, column Holiday: \"{}\" is no holiday", row.Line(), name);
        }
        holidays.Take(row, name);
        const std::string start = row.GetValue("Start").value_or("");
        // The same test as in `ReadCalendarStart`, but thrown with the CSV line instead of logged.
        // The two must change together, or the check would pass rows that the game skips.
        const auto parts = SplitTrimmed(start, '/');
        const auto month = parts.size() == 2 ? ReadNumber(parts[0]) : std::nullopt;
        const auto day = parts.size() == 2 ? ReadNumber(parts[1]) : std::nullopt;
        if (!month || !day || (*month == 2 && *day == 29) || !MakeDate({2001, *month, *day})) {
            throw Error("CSV line {}, column Start: \"{}\" is no month/day", row.Line(), start);
        }
        // Called for its range check; the value itself is not needed here.
        row.Number<int>("DurationHoliday", Ranges::kAbove0, 0);
    }
}

// Nothing reads this constant: its initialiser runs once at static initialisation, and registering
// the check is its whole purpose.
[[maybe_unused]] const bool kCalendarChecked = [] {
    // Cuts off as many characters as the prefix has without comparing them, so the sheet's name
    // must begin with that prefix.
    SheetReaders::Add(kCalendarSheet.substr(SheetReaders::kPrefix.size()),
                      [](std::string_view text, const SheetOf&) { CheckCalendar(text); });
    return true;
}();

// The run given never starts after `now`, because `LastStart` falls back a year for a date still
// ahead.
std::optional<HolidayRun> ReadCalendarRow(const TableRow& row, DateTime now) {
    const auto start = ReadCalendarStart(row);
    const auto begins = start ? LastStart(start->first, start->second, now) : std::nullopt;
    if (!begins) return std::nullopt;
    return CalendarRun(row, *begins);
}

} // namespace

std::optional<DateTime> ParceStartHoliday(std::string_view text) {
    if (text.empty()) return DateTime::From(kDefaultStart);
    const auto parts = SplitTrimmed(text, '/');
    std::optional<DateTime> date;
    // Parts past the third are ignored. With fewer than three, or one that is no number, `date`
    // stays empty and the error below is logged.
    if (parts.size() >= 3) {
        const auto year = ReadNumber(parts[0]), month = ReadNumber(parts[1]), day = ReadNumber(parts[2]);
        if (year && month && day) date = MakeDate({*year, *month, *day});
    }
    if (!date) Log::Error("The holiday's start date \"{}\" is not a year/month/day", text);
    return date;
}

int GetSecoudDurationHoliday(std::int64_t hours) {
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
    // Clamping before multiplying keeps the product from overflowing. The bound is 596523 + 1
    // hours, whose 2147486400 seconds just pass the largest `int`, so `min` brings it to
    // 2147483647; 336 hours give 1209600, and negative hours give 0.
    const std::int64_t safeHours = std::clamp<std::int64_t>(hours, 0, kLongest / 3600 + 1);
    return static_cast<int>(std::min(safeHours * 3600, kLongest));
}

Holidays GetCurrentHoliday(std::string_view text) {
    if (const auto named = EnumFromName<Holidays>(text)) return *named;
    // `ReadNumber` trims, so a number with blanks around it is refused here to keep the match
    // exact.
    const auto number = Trimmed(text) == text ? ReadNumber(text) : std::nullopt;
    // A number that belongs to no member has an empty name and falls through to the error.
    if (number && !EnumName(static_cast<Holidays>(*number)).empty()) return static_cast<Holidays>(*number);
    // The message says, in Russian, that the current holiday could not be parsed, and asks for the
    // steps to be told to a programmer.
    Log::Error("Не смог правильно распарсить текущий Холидей, напишите про свои шаги программисту");
    return Holidays::None;
}

// For a 24-hour run from 21 December, 00:00 on the 21st and 00:00 on the 22nd both give `None`,
// and the time between them gives `InProgress`.
HolidayStatus GetStatus(const HolidayRun& run, DateTime now) {
    const DateTime end = run.start.AddSeconds(run.duration);
    if (run.start < now && now < end) return HolidayStatus::InProgress;
    if (now > end) return HolidayStatus::Ended;
    return HolidayStatus::None;
}

HolidayRun FromCalendar(std::string_view calendar, DateTime now) {
    std::optional<HolidayRun> latest;
    for (const TableRow& row : CSVMaster::ParseCSV(calendar, TableLayout::WithColumnNames()).Rows()) {
        const auto run = ReadCalendarRow(row, now);
        // Lengths play no part: a run from 1 December for 60 days gives way to one that starts on
        // 21 December, even though it has not ended. Of two rows with the same start, the earlier
        // row stays.
        if (run && (!latest || run->start > latest->start)) latest = run;
    }
    return latest.value_or(HolidayRun{});
}

HolidayRun FromFlags(const GameConstantsConfig& flags, std::string_view calendar, DateTime now) {
    // The key's presence decides, not its value: with an unreadable holiday or date in the flags,
    // the calendar is still not consulted.
    if (!flags.Has(kCurrentHoliday)) return FromCalendar(calendar, now);
    const auto start = ParceStartHoliday(flags.GetString(kDateStartHoliday));
    const Holidays holiday = GetCurrentHoliday(flags.GetString(kCurrentHoliday));
    if (!start) return {};
    return {holiday, *start,
            GetSecoudDurationHoliday(ReadNumber<std::int64_t>(flags.GetString(kDurationHoliday, "0")).value_or(0))};
}

/// The shipped calendar, or an empty one.
std::string_view ShippedCalendar() {
    const auto calendar = KestruneResourceManager::GetFlagsTextAsset(kCalendarSheet, BalanceMaster::ActivePlace());
    return calendar ? std::string_view(calendar->text) : std::string_view{};
}

HolidayRun Current() {
    const auto flags = BalanceMaster::GetFlagsConfig();
    // Without a flags config there is no holiday at all; the calendar is not tried in its place.
    if (!flags) return {};
    return FromFlags(*flags, ShippedCalendar(), TimeMaster::Now());
}

// Unlike `FromCalendar`, this does not look at the clock, so runs still ahead are included. Rows
// whose start cannot be read are left out.
std::vector<HolidayRun> RunsStartingIn(std::string_view calendar, int year) {
    std::vector<HolidayRun> runs;
    for (const TableRow& row : CSVMaster::ParseCSV(calendar, TableLayout::WithColumnNames()).Rows()) {
        const auto start = ReadCalendarStart(row);
        const auto date = start ? MakeDate({year, start->first, start->second}) : std::nullopt;
        if (date) runs.push_back(CalendarRun(row, *date));
    }
    return runs;
}

std::vector<HolidayRun> RunsStartingIn(int year) { return RunsStartingIn(ShippedCalendar(), year); }

std::optional<DateTime> NextChange(const GameConstantsConfig& flags, std::string_view calendar, DateTime now) {
    const HolidayRun run = FromFlags(flags, calendar, now);
    std::optional<DateTime> next;
    const auto consider = [&](DateTime date) {
        // Keeps the earliest date strictly after `now`, so the order in which dates are offered
        // does not matter.
        if (date > now && (!next || date < *next)) next = date;
    };
    if (run.holiday != Holidays::None) {
        // Matters for a run named by the flags, which may lie ahead; a calendar run has already
        // started.
        consider(run.start);
        consider(run.start.AddSeconds(run.duration));
    }
    if (flags.Has(kCurrentHoliday)) return next;
    const int year = now.Split().year;
    // Next year is needed once this year's starts are past: on 27 December 2026, a holiday that
    // starts on 1/7 is found as 7 January 2027.
    for (const int inYear : {year, year + 1}) {
        for (const HolidayRun& later : RunsStartingIn(calendar, inYear)) consider(later.start);
    }
    return next;
}

std::optional<DateTime> NextChange() {
    const auto flags = BalanceMaster::GetFlagsConfig();
    if (!flags) return std::nullopt;
    return NextChange(*flags, ShippedCalendar(), TimeMaster::Now());
}

} // namespace qb::HolidaySchedule
