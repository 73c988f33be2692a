#pragma once

#include <string>

namespace qb {

/// Durations as the player reads them. The examples are for 3725 seconds; the units follow the language.
namespace SecondsText {

inline constexpr float kMinute = 60, kHour = 3600, kDay = 86'400, kWeek = 604'800;

/// "1:02:05", or "02:05" under an hour.
std::string ToClockString(float seconds);
/// "1h 2m". The blanks stand even where a part is left out. Without `needMinute` there are no seconds.
std::string ToLabeledString(float seconds, bool isShort = true, bool needMinute = true);
/// "1h02m": up to `entires` parts, from the largest that is not zero.
std::string ToLabeledStringNorm(float seconds, int entires);

} // namespace SecondsText

/// More layouts for durations, and short forms of numbers.
namespace TextLib {

/// "01:02": the two largest of days, hours, minutes and seconds.
std::string ToClockTime(float seconds);
/// "1h2m", or in full "1h2m5s". Whole days are dropped.
std::string ToHoursTime(float seconds, bool shortFormat = true);
/// The same with days: "1d1h".
std::string ToDaysTime(float seconds, bool shortFormat = true);

/// "999", "1.5k", "2.5M", and after "B" and "T" from "aa" to "bz". Throws beyond those.
std::string ToBigValue(double value);
/// Keeps three digits of a number under 100, and no fraction of a larger one.
double SmartRound(double value);
/// A green "TRUE" or a red "FALSE".
std::string ColorizeBool(bool value);

} // namespace TextLib
} // namespace qb
