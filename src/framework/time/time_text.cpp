/*
 * Turns durations and large numbers into short strings for display. The duration functions split
 * the seconds into days, hours, minutes and seconds, then choose which of these parts to write.
 * ToBigValue instead scales a number to its thousands group, rounds it with SmartRound and adds
 * the suffix from BigKey.
 */
#include "framework/time/time_text.hpp"

#include "content/localization/localization.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

/// The days, hours, minutes or seconds of a duration.
struct Part {
    int count;
    std::string_view unitKey;

    // A negative count is hidden just as zero is.
    bool IsShown() const { return count > 0; }
    /// Empty unless it is shown.
    std::string Label() const { return IsShown() ? std::to_string(count) + LocalizeFast(unitKey) : ""; }
};

std::array<Part, 4> Split(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return {
        {{span.Days(), "time/d"}, {span.Hours(), "time/h"}, {span.Minutes(), "time/m"}, {span.Seconds(), "time/s"}}};
}

/// The sign does not count as a digit.
std::string TwoDigits(const Part& part) {
    // Minus five gives "-05"; formatting the signed number would give "-5", since the width
    // includes the sign.
    return fmt::format("{}{:02}", part.count < 0 ? "-" : "", std::abs(part.count));
}

std::string BigKey(int index) {
    constexpr int kNamed = 4, kLetters = 26;
    if (index < kNamed) return {"kMBT"[index]};
    // Index 4 gives "aa", 30 gives "ba" and 55 gives "bz", the last one that ToBigValue asks for.
    return {static_cast<char>('a' + (index - kNamed) / kLetters), static_cast<char>('a' + (index - kNamed) % kLetters)};
}

} // namespace

namespace SecondsText {

std::string ToClockString(float seconds) {
    const auto [d, h, m, s] = Split(seconds);
    // Days are folded into the hours, so 90000 seconds read "25:00:00".
    const int hours = d.count * 24 + h.count;
    return fmt::format("{}{}:{}", hours > 0 ? fmt::format("{}:", hours) : "", TwoDigits(m), TwoDigits(s));
}

std::string ToLabeledString(float seconds, bool isShort, bool needMinute) {
    const auto [d, h, m, s] = Split(seconds);
    // The order of the cases matters: a short text with days shows days and hours whatever
    // `needMinute` says. The last part of the chosen list also supplies the unit for a zero, so 45
    // seconds without `needMinute` become zero minutes.
    const std::vector<Part> parts = isShort && d.IsShown()   ? std::vector{d, h}
                                    : !needMinute            ? std::vector{d, h, m}
                                    : isShort && h.IsShown() ? std::vector{h, m}
                                                             : std::vector{d, h, m, s};
    std::string text;
    for (const Part& part : parts) {
        if (!part.IsShown()) continue;
        if (!text.empty()) text += ' ';
        text += part.Label();
    }
    // A countdown that has run out still says so.
    return text.empty() ? "0" + LocalizeFast(parts.back().unitKey) : text;
}

} // namespace SecondsText

namespace TextLib {

std::string ToBigValue(double value) {
    constexpr int kBigKeys = 56;
    if (value < 1000) return fmt::to_string(SmartRound(value));
    for (int i = 0; i < kBigKeys; ++i) {
        // The limit is the upper end of the group, hence the factor of 1000: 1500 is under 10^6,
        // and 1500 / 10^6 * 1000 gives "1.5k".
        const double limit = std::pow(10.0, 6 + 3 * i);
        if (value < limit) return fmt::format("{}{}", SmartRound(value / limit * 1000), BigKey(i));
    }
    throw Error("{} is too large to be shown", value);
}

double SmartRound(double value) {
    // 1.234 is scaled to 123.4, rounded to 123 and divided back to 1.23.
    const double factor = value < 1 ? 1000 : value < 10 ? 100 : value < 100 ? 10 : 1;
    return std::nearbyint(value * factor) / factor;
}

std::string ColorizeBool(bool value) {
    return StringExtention::SetFontColor(value ? "TRUE" : "FALSE", value ? StringColors::green : StringColors::red);
}

} // namespace TextLib
} // namespace qb
