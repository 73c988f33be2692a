#pragma once

#include <string>

namespace qb {

/// Durations as the player reads them: every countdown in the game is written by ToLabeledString, so that days never
/// read as minutes. The examples are for 3725 seconds; the units follow the language.
namespace SecondsText {

inline constexpr float kMinute = 60, kHour = 3600, kDay = 86'400, kWeek = 604'800;

/// "1:02:05", or "02:05" under an hour: for what refills in minutes, such as energy.
std::string ToClockString(float seconds);
/// "1h 2m"; "2d 23h" with days, "2m 5s" under an hour. In full, every part from days to seconds: "1h 2m 5s". Without
/// `needMinute`, days, hours and minutes. Only the parts that are not zero are written, one blank apart, and a
/// duration with none of them is "0" of its smallest unit.
std::string ToLabeledString(float seconds, bool isShort = true, bool needMinute = true);

} // namespace SecondsText

/// Short forms of numbers.
namespace TextLib {

/// "999", "1.5k", "2.5M", and after "B" and "T" from "aa" to "bz". Throws beyond those. The decimal mark and the
/// words for thousands to trillions are the language's: "1.5k" reads "1,5 тыс." in Russian.
std::string ToBigValue(double value);
/// A price or an amount written out in full, in the shortest form that reads back, with the language's decimal mark:
/// "100000", "12.7", never "1e+05". Every price that the player reads from a number goes through it.
std::string ToFullNumber(float value);
/// Keeps three digits of a number under 100, and no fraction of a larger one.
double SmartRound(double value);
/// A green "TRUE" or a red "FALSE".
std::string ColorizeBool(bool value);

} // namespace TextLib
} // namespace qb
