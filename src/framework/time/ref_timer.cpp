#include "framework/time/ref_timer.hpp"

#include "framework/time/time_master.hpp"

namespace qb {

REGISTER(RefTimer);
REGISTER(RefSkipableTimer);

bool RefTimer::IsCompleted() const { return EndTime() < TimeMaster::Now(); }

float RefTimer::Passed() const { return static_cast<float>((TimeMaster::Now() - StartTime()).TotalSeconds()); }

int RefTimer::RemovePeriods() {
    // One reading serves the count and the remainder, lest a period end between the two.
    const float passed = Passed();
    const int count = PeriodsIn(passed);
    if (count != 0) SetStartTime(TimeMaster::Now().AddSeconds(std::fmod(-passed, time)));
    return count;
}

} // namespace qb
