#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    /// Rounds to milliseconds, halves away from zero; saturates at ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    // The whole parts, as a clock would show them.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A wall-clock date without a zone, from year 1 (the default) to year 9999. Arithmetic stops at those ends.
class DateTime {
public:
    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;
    /// Throws for a date that does not exist.
    static DateTime From(const Parts& parts);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);

    /// The stored form, "d.M.yyyy HH:mm:ss".
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    std::string ToString() const;

    std::int64_t Ticks() const { return m_Ticks; }
    Parts Split() const;
    /// Midnight of the same day.
    DateTime Date() const { return FromTicks(m_Ticks - m_Ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {m_Ticks - other.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace engine
