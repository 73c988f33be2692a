#include "liveops/event_shop/festival_periods.hpp"

#include "framework/time/time_master.hpp"

namespace qb::FestivalPeriods {

namespace {

/// Seconds by which a countdown that runs on frames may end before its period.
constexpr double kEarlyEnd = 2;

TimeSpan LengthOf(float length) { return TimeSpan::FromSeconds(std::max(1.0, static_cast<double>(length))); }

void SetTimer(std::shared_ptr<RefTimer>& timer, DateTime start, float length) {
    if (!timer) timer = TimeMaster::GetRefTimer(length, start);
    timer->SetStartTime(start);
    timer->time = length;
}

/// The start had that is less than a length from `at`: of the period had that holds `at`, or of one that begins
/// within the period that would begin at `at`, as a clock set ahead left it. Nothing when the period at `at` is
/// still to come.
std::optional<DateTime> HadNear(const HadPeriods& had, DateTime at, TimeSpan length) {
    if (!had.Known()) return std::nullopt;
    // Within a stretch of periods had one after another, `at` itself.
    if (const DateTime latest = had.LatestHad(at); at < latest + length) return latest;
    const auto next = std::ranges::find_if(had.spans, [&](const HadPeriods::Span& span) { return span.from > at; });
    if (next != had.spans.end() && next->from < at + length) return next->from;
    return std::nullopt;
}

} // namespace

bool Enter(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime origin, float length, DateTime at) {
    const TimeSpan span = LengthOf(length);
    const double whole = std::max(0.0, std::floor((at - origin).TotalSeconds() / span.TotalSeconds()));
    const DateTime start = origin.AddSeconds(whole * span.TotalSeconds());
    if (timer && timer->StartTime() == start && timer->TotalTime() == length) return false;
    const bool fresh = had.Enter(start, span, timer ? timer->StartTime() : DateTime());
    SetTimer(timer, start, length);
    return fresh;
}

bool EnterFrom(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime at, float length) {
    if (timer) had.KnowUpTo(timer->StartTime());
    const TimeSpan span = LengthOf(length);
    if (const auto near = HadNear(had, at, span)) {
        // Up to a period that a clock set ahead began, which begins when the right clock reaches it.
        if (*near > at) {
            SetTimer(timer, at, static_cast<float>((*near - at).TotalSeconds()));
        } else {
            SetTimer(timer, *near, length);
        }
        return false;
    }
    had.Enter(at, span);
    SetTimer(timer, at, length);
    return true;
}

void Begin(HadPeriods& had, std::shared_ptr<RefTimer>& timer, DateTime start, float length) {
    if (timer) had.KnowUpTo(timer->StartTime());
    had.Enter(start, LengthOf(length));
    SetTimer(timer, start, length);
}

DateTime AtCountdownEnd(const RefTimer& timer) {
    const DateTime now = TimeMaster::Now();
    const DateTime end = timer.EndTime();
    return end > now && end - now <= TimeSpan::FromSeconds(kEarlyEnd) ? end : now;
}

} // namespace qb::FestivalPeriods
