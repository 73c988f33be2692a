#pragma once

#include "engine/core/event.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// What the shop's holiday offers need of the holidays controller. It stands in the room scene only, so the offers
/// take every bean of this role (`InjectList`), which on the board is none. The holiday's status is the run's own
/// (`PlayTypeMaster::CurrentHolidayStatus`), known in both scenes.
class IHolidayStarts {
public:
    virtual ~IHolidayStarts() = default;

    /// Raised first thing when the player starts a holiday.
    virtual Event<>& OnStartHoliday() = 0;
};

} // namespace qb
