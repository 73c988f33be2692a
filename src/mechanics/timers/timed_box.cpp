/*
 * Advances stored timers by building new ones with an earlier start.
 */
#include "mechanics/timers/timed_box.hpp"

namespace qb {

std::shared_ptr<RefSkipableTimer> AdvancedTimer(const RefTimer& timer, float seconds) {
    const auto* skippable = dynamic_cast<const RefSkipableTimer*>(&timer);
    // Advancing by 60 a timer that had skipped 30 moves the start back 90 seconds, and the new
    // timer begins with nothing skipped.
    const double shift = static_cast<double>(seconds) + (skippable ? skippable->skipped : 0);
    return std::make_shared<RefSkipableTimer>(timer.TotalTime(), timer.StartTime().AddSeconds(-shift));
}

int TakePeriods(std::shared_ptr<RefTimer>& timer, float advance) {
    timer = AdvancedTimer(Require(timer, "the module's timer"), advance);
    return std::max(timer->RemovePeriods(), 0);
}

} // namespace qb
