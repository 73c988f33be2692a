#include "content/localization/time_text.hpp"

#include <charconv>

#include "content/localization/localization.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

/// The days, hours, minutes or seconds of a duration.
struct Part {
    int count;
    std::string_view unitKey;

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
    return fmt::format("{}{:02}", part.count < 0 ? "-" : "", std::abs(part.count));
}

/// The words for thousands to trillions: "1.5k", "2.5M" in English.
constexpr std::array<std::string_view, 4> kBigWords = {"number/thousands", "number/millions", "number/billions",
                                                       "number/trillions"};

/// The suffix after the named ones: "aa" to "bz".
std::string BigLetters(int index) {
    constexpr int kNamed = kBigWords.size(), kLetters = 26;
    return {static_cast<char>('a' + (index - kNamed) / kLetters), static_cast<char>('a' + (index - kNamed) % kLetters)};
}

} // namespace

namespace SecondsText {

std::string ToClockString(float seconds) {
    const auto [d, h, m, s] = Split(seconds);
    const int hours = d.count * 24 + h.count;
    return fmt::format("{}{}:{}", hours > 0 ? fmt::format("{}:", hours) : "", TwoDigits(m), TwoDigits(s));
}

std::string ToLabeledString(float seconds, bool isShort, bool needMinute) {
    const std::array<Part, 4> parts = Split(seconds);
    const bool days = parts[0].IsShown(), hours = parts[1].IsShown();
    // The first part that may be written and the one after the last; countdowns ask every frame, so nothing is
    // allocated for them.
    const auto [first, end] = isShort && days    ? std::pair{0, 2}
                              : !needMinute      ? std::pair{0, 3}
                              : isShort && hours ? std::pair{1, 3}
                                                 : std::pair{0, 4};
    std::string text;
    for (int i = first; i < end; ++i) {
        if (!parts[i].IsShown()) continue;
        if (!text.empty()) text += ' ';
        text += parts[i].Label();
    }
    // A countdown that has run out still says so.
    return text.empty() ? "0" + LocalizeFast(parts[end - 1].unitKey) : text;
}

} // namespace SecondsText

namespace TextLib {

std::string ToBigValue(double value) {
    constexpr int kBigKeys = 56;
    if (value < 1000) return LocalizeDecimals(fmt::to_string(SmartRound(value)));
    for (int i = 0; i < kBigKeys; ++i) {
        const double limit = std::pow(10.0, 6 + 3 * i);
        if (value >= limit) continue;
        const std::string digits = LocalizeDecimals(fmt::to_string(SmartRound(value / limit * 1000)));
        // A language has words for the first four; the letters after them are the same in every language.
        return i < static_cast<int>(kBigWords.size()) ? LocalizeFormat(kBigWords[i], digits) : digits + BigLetters(i);
    }
    throw Error("{} is too large to be shown", value);
}

std::string ToFullNumber(float value) {
    // The shortest form alone turns to an exponent once it is shorter: 100000 would read "1e+05".
    char buffer[64];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed).ptr;
    return LocalizeDecimals(std::string(buffer, end));
}

double SmartRound(double value) {
    const double factor = value < 1 ? 1000 : value < 10 ? 100 : value < 100 ? 10 : 1;
    return std::nearbyint(value * factor) / factor;
}

std::string ColorizeBool(bool value) {
    return StringExtention::SetFontColor(value ? "TRUE" : "FALSE", value ? StringColors::green : StringColors::red);
}

} // namespace TextLib
} // namespace qb
