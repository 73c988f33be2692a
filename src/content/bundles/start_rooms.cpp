/*
 * Keeps one pointer to the rooms in use, without owning them; Get throws until Use has set it.
 */
#include "content/bundles/start_rooms.hpp"

#include "framework/prelude.hpp"

namespace qb {
namespace {

IStartRooms*& RoomsInUse() {
    static IStartRooms* rooms = nullptr;
    return rooms;
}

} // namespace

IStartRooms& IStartRooms::Get() {
    if (!RoomsInUse()) throw Error("The bundles have no rooms");
    return *RoomsInUse();
}

void IStartRooms::Use(IStartRooms& rooms) { RoomsInUse() = &rooms; }

} // namespace qb
