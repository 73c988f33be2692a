/*
 * Converts dates between a tick count from the start of year 1, calendar parts and the stored
 * text. Parts and text both pass through `TryFrom`, which refuses impossible dates, while tick
 * counts and arithmetic end in `FromTicks`, which clamps instead.
 */
#include "engine/core/date_time.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

// Days from 1 January of year 1 to 1 January 1970, which shifts between this count and that of
// `std::chrono`.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

std::optional<DateTime> TryFrom(const DateTime::Parts& p) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first because chrono stores months and days in narrow types, where a large
    // number could turn into a valid one. 31 February passes here and is caught by `ok()`.
    if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31)) return std::nullopt;
    if (!within(p.hour, 0, 23) || !within(p.minute, 0, 59) || !within(p.second, 0, 59)) return std::nullopt;
    const auto date = std::chrono::year(p.year) / p.month / p.day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    const std::int64_t seconds = p.hour * 3600 + p.minute * 60 + p.second;
    return DateTime::FromTicks(days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
    constexpr double kLimit = kLastTick / kTicksPerMillisecond;
    // A NaN would pass through the clamp and has no defined rounding, so it becomes a zero span.
    if (std::isnan(seconds)) return {};
    // 1.0004 s is 1000.4 ms, rounded to 1000 ms or 10,000,000 ticks. The clamp keeps the product
    // within 64 bits, and the span can still be added to any date without overflow.
    return {std::llround(std::clamp(seconds * 1000, -kLimit, kLimit)) * kTicksPerMillisecond};
}

DateTime DateTime::From(const Parts& parts) { return Require(TryFrom(parts), "a valid date"); }

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime date;
    date.m_Ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return date;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Takes one number and its separator off the front of `text`, so the calls below must run in
    // the order of the format. A number too big for an `int` has too many digits and fails on that
    // count.
    const auto number = [&text](int& value, std::ptrdiff_t fewest, std::ptrdiff_t most, std::string_view separator) {
        const auto digits = std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data();
        text.remove_prefix(digits);
        if (digits < fewest || digits > most || !text.starts_with(separator)) return false;
        text.remove_prefix(separator.size());
        return true;
    };
    Parts p;
    const bool isRead = number(p.day, 1, 2, ".") && number(p.month, 1, 2, ".") && number(p.year, 4, 4, " ") &&
                        number(p.hour, 2, 2, ":") && number(p.minute, 2, 2, ":") && number(p.second, 2, 2, "");
    // Anything left after the seconds makes the text invalid.
    return isRead && text.empty() ? TryFrom(p) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    throw Error("\"{}\" is not a date of the form d.M.yyyy HH:mm:ss", text);
}

// Gives "5.3.2024 07:04:09", which `TryParse` reads back; fractions of a second are lost.
std::string DateTime::ToString() const {
    const Parts p = Split();
    return fmt::format("{}.{}.{:04} {:02}:{:02}:{:02}", p.day, p.month, p.year, p.hour, p.minute, p.second);
}

DateTime::Parts DateTime::Split() const {
    // Ticks are never negative, so whole-part division always rounds down to the right day. Tick 0
    // becomes day -719,162 for chrono, which is 1 January of year 1.
    const TimeSpan span{m_Ticks};
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(span.Days() - kDaysBeforeUnixEpoch))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            span.Hours(),
            span.Minutes(),
            span.Seconds()};
}

} // namespace engine
