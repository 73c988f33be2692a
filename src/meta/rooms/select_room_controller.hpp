#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

/// Knows which rooms are open and which one the player is in.
class SelectRoomController : public Controller<SelectRoomController> {
    DESCRIBE(SelectRoomController, ())
};

} // namespace qb
