/*
 * Game time is the local clock plus an offset stored in seconds. Now() reads that offset at each
 * call, so a change counts from the next reading. The timer builders place a RefTimer's start at
 * the beginning of the running period and keep no state of their own.
 */
#include "framework/time/time_master.hpp"

#include <numeric>

#include "engine/storage/prefs.hpp"

namespace qb::TimeMaster {
namespace {

constexpr std::string_view kOffsetKey = "TimeMaster_Offset";

DateTime FirstNoonAfter(DateTime date) {
    const DateTime noon = date.Date() + TimeSpan::FromHours(12);
    // Noon itself counts as past: a date of exactly 12:00 gives noon of the next day.
    return date < noon ? noon : noon.AddDays(1);
}

} // namespace

DateTime Now() { return Clock::LocalNow() + GetOffset(); }

DateTime PeriodStart(TimeSpan length, DateTime at) {
    const DateTime midnight = at.Date();
    if (length.ticks <= 0 || length.ticks >= TimeSpan::kTicksPerDay) return midnight;
    const std::int64_t into = (at - midnight).ticks;
    // With a length of 6 hours, 14:30 is 14.5 hours in; the remainder of 2.5 is dropped, which
    // gives 12:00.
    return midnight + TimeSpan{into - into % length.ticks};
}

bool HasOffset() { return Prefs::GetFloat(kOffsetKey) != 0; }

TimeSpan GetOffset() { return TimeSpan::FromSeconds(Prefs::GetFloat(kOffsetKey)); }

void AddOffset(TimeSpan offset) {
    Prefs::SetFloat(kOffsetKey, static_cast<float>((GetOffset() + offset).TotalSeconds()));
}

void ClearOffset() { Prefs::SetFloat(kOffsetKey, 0); }

std::shared_ptr<RefTimer> GetRefTimer(float time, DateTime startTime) {
    return std::make_shared<RefTimer>(time, startTime);
}

std::shared_ptr<RefTimer> DefaultTimer() { return std::make_shared<RefTimer>(); }

std::shared_ptr<RefTimer> GetTimerAtDate(DateTime start, float period) {
    const int wholePeriods = ToInt((Now() - start).TotalSeconds() / period);
    return GetRefTimer(period, start.AddSeconds(static_cast<float>(wholePeriods) * period));
}

ResultTimerInPeriods GenerateTimer(const std::vector<int>& periods, DateTime mainStart) {
    if (periods.empty()) return {};
    const DateTime now = Now();
    const DateTime anchor = FirstNoonAfter(mainStart);
    if (now < anchor) {
        // From the whole second, so that the length is whole too and the period ends on its second, not a fraction
        // of one before it.
        const DateTime start = DateTime::FromTicks(mainStart.Ticks() - mainStart.Ticks() % TimeSpan::kTicksPerSecond);
        // Ends at the anchor plus the first period, the same moment as the timer built below once
        // noon has passed.
        return {GetRefTimer(static_cast<float>(periods.front() + (anchor - start).TotalSeconds()), start)};
    }

    const std::int64_t cycle = std::accumulate(periods.begin(), periods.end(), std::int64_t{0});
    if (cycle <= 0) return {};
    const std::int64_t elapsed = (now - anchor).ticks / TimeSpan::kTicksPerSecond;
    std::int64_t start = elapsed - elapsed % cycle;
    // For periods of 100 and 200 and 750 seconds elapsed, the cycle of 300 begins at 600. The
    // first period ends at 700, so the second runs, from 700 to 900. The index stays in range
    // because less than one cycle is left to walk.
    int index = 0;
    while (start + periods[index] <= elapsed) start += periods[index++];
    return {GetRefTimer(static_cast<float>(periods[index]), anchor.AddSeconds(static_cast<double>(start))), index};
}

} // namespace qb::TimeMaster
