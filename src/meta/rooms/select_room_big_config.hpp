#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// How many story rooms there are. It travels in the "common" bundle, so the server can add rooms.
struct SelectRoomBigConfig {
    int lastRoomId = 0;

    int RoomsCount() const { return lastRoomId + 1; }

    DESCRIBE(SelectRoomBigConfig, (), lastRoomId)
};

} // namespace qb
