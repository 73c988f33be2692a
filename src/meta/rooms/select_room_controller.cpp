#include "meta/rooms/select_room_controller.hpp"

namespace qb {

REGISTER(SelectRoomController, Stage{PhaseM2, 190}, SceneBeanController{});

} // namespace qb
