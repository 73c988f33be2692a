#pragma once

#include "framework/time/ref_timer.hpp"

namespace qb {

/// The running period of a cycle. The timer is null when the cycle has no length.
struct ResultTimerInPeriods {
    std::shared_ptr<RefTimer> timer;
    int period = 0;
};

/// The clock of every rule of the game: the device's local time, shifted by the developer's offset.
namespace TimeMaster {

DateTime Now();
inline DateTime StartOfDay() { return Now().Date(); }
/// Whether the clock has reached a day after that of `had`. What renews with the day renews only then, so that a day
/// that the player has had is never had again: a clock set back only delays the next one.
inline bool IsNewDay(DateTime had) { return StartOfDay() > had.Date(); }
/// The start of the period of `length` that holds `at`, the periods counted from the day's midnight; one of a day or
/// more begins at midnight.
DateTime PeriodStart(TimeSpan length, DateTime at);
inline DateTime PeriodStart(TimeSpan length) { return PeriodStart(length, Now()); }
/// Marks a date that was never set.
inline DateTime Default() { return {}; }

// The offset adds up and survives restarts.
bool HasOffset();
TimeSpan GetOffset();
void AddOffset(TimeSpan offset);
inline void AddOffset(float seconds) { AddOffset(TimeSpan::FromSeconds(seconds)); }
void ClearOffset();

// The stored form, "d.M.yyyy HH:mm:ss".
inline std::string FormatDateTime(DateTime date) { return date.ToString(); }
inline std::optional<DateTime> TryParseDateTime(std::string_view text) { return DateTime::TryParse(text); }

// New timers.
std::shared_ptr<RefTimer> GetRefTimer(float time, DateTime startTime = Now());
/// Unset, and so completed.
std::shared_ptr<RefTimer> DefaultTimer();
/// The period that covers now, among equal ones that follow each other from `start`.
std::shared_ptr<RefTimer> GetTimerAtDate(DateTime start, float period);
/// The running one of periods (in seconds) that repeat from the first noon after `mainStart`. Until that noon it is
/// the first period, stretched back to `mainStart`.
ResultTimerInPeriods GenerateTimer(const std::vector<int>& periods, DateTime mainStart);

} // namespace TimeMaster
} // namespace qb
