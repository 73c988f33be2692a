#include "meta/rooms/meta_room_check_controller.hpp"

namespace qb {

REGISTER(MetaRoomCheckController, Stage{PhaseMCheckRoom, 0});

} // namespace qb
