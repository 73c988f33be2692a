#pragma once

#include "framework/prelude.hpp"
#include "framework/time/ref_timer.hpp"

namespace qb {

/// Something that makes a timer run faster. Sources with one key do not add up.
struct SpeedUpSourceInfo {
    std::string key;
    float multiplier = 1;
    /// The default date means that no end is known.
    RefDateTime endTime;

    DESCRIBE(SpeedUpSourceInfo, (), key, multiplier, endTime)
};

/// The sources that acted on a timer when it was saved, so that the time away can be credited.
struct SpeedUpUnitData {
    OrderedMap<std::string, std::vector<SpeedUpSourceInfo>> sources;
    RefDateTime becomesOffline;

    DESCRIBE(SpeedUpUnitData, (), sources, becomesOffline)
};

} // namespace qb
