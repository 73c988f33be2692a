/*
 * Holds the single RoomNumbers that callers of Current share and change in place.
 */
#include "economy/profile/room_numbers.hpp"

#include "framework/prelude.hpp"

namespace qb {
namespace {

RunState<RoomNumbers> g_Rooms;

} // namespace

RoomNumbers& RoomNumbers::Current() { return *g_Rooms; }

} // namespace qb
