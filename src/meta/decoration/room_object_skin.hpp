#pragma once

#include "engine/core/describe.hpp"

namespace qb {

/// A room object's look: the one that it has before any choice, and the three on offer.
enum class RoomObjectSkin { Default, State1, State2, State3 };
DESCRIBE_ENUM(RoomObjectSkin, Default, State1, State2, State3)

} // namespace qb
