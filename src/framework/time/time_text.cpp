#include "framework/time/time_text.hpp"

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

std::string BigKey(int index) {
    constexpr int kNamed = 4, kLetters = 26;
    if (index < kNamed) return {"kMBT"[index]};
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
    const auto [d, h, m, s] = Split(seconds);
    if (isShort && d.IsShown()) return fmt::format("{} {}", d.Label(), h.Label());
    if (!needMinute) return fmt::format("{} {} {}", d.Label(), h.Label(), m.Label());
    if (isShort && h.IsShown()) return fmt::format("{} {}", h.Label(), m.Label());
    return fmt::format("{} {} {} {}", d.Label(), h.Label(), m.Label(), s.Label());
}

std::string ToLabeledStringNorm(float seconds, int entires) {
    const auto [d, h, m, s] = Split(seconds);
    std::string text = d.Label();
    int written = d.IsShown() ? 1 : 0;
    for (const Part& part : {h, m, s}) {
        if (written >= entires || (written == 0 && !part.IsShown())) continue;
        text += written++ == 0 ? part.Label() : TwoDigits(part) + LocalizeFast(part.unitKey);
    }
    return text;
}

} // namespace SecondsText

namespace TextLib {

std::string ToClockTime(float seconds) {
    const auto [d, h, m, s] = Split(seconds);
    const auto [large, small] = d.IsShown() ? std::pair{d, h} : h.IsShown() ? std::pair{h, m} : std::pair{m, s};
    return TwoDigits(large) + ':' + TwoDigits(small);
}

std::string ToHoursTime(float seconds, bool shortFormat) {
    const auto [d, h, m, s] = Split(seconds);
    return h.Label() + m.Label() + (shortFormat && h.IsShown() ? "" : s.Label());
}

std::string ToDaysTime(float seconds, bool shortFormat) {
    const auto [d, h, m, s] = Split(seconds);
    return d.Label() + (shortFormat && d.IsShown() ? h.Label() : ToHoursTime(seconds, shortFormat));
}

std::string ToBigValue(double value) {
    constexpr int kBigKeys = 56;
    if (value < 1000) return fmt::to_string(SmartRound(value));
    for (int i = 0; i < kBigKeys; ++i) {
        const double limit = std::pow(10.0, 6 + 3 * i);
        if (value < limit) return fmt::format("{}{}", SmartRound(value / limit * 1000), BigKey(i));
    }
    throw Error("{} is too large to be shown", value);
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
