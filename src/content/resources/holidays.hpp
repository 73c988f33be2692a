#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A holiday's name is also that of its bundle.
enum class Holidays { None = -1, xmas, halloween };
DESCRIBE_ENUM(Holidays, None, xmas, halloween)

/// Where the current holiday stands: not begun, open to the player, being played, or over.
enum class HolidayStatus { None = 0, ReadyToholiday = 1, InProgress = 2, Ended = 3 };
DESCRIBE_ENUM(HolidayStatus, None, ReadyToholiday, InProgress, Ended)

} // namespace qb
