/*
 * Picks the saved room to work on: the kind of play first chooses between the story and holiday
 * lists, then the room inside that list.
 */
#include "meta/decoration/room_objects_data.hpp"

#include "board/field/play_type_master.hpp"

namespace qb {

REGISTER(RoomObjects::BigData);

RoomObjects::BigData::RoomData* RoomObjects::BigData::TryGetRoom() {
    const bool isHoliday = PlayTypeMaster::IsHolidaysType();
    std::vector<RoomData>& rooms = isHoliday ? AllHolidayRooms : AllRooms;
    const int room = isHoliday ? static_cast<int>(PlayTypeMaster::CurrentHoliday()) : ActiveRoomID;
    // The stored number is matched, not the position: with entries for rooms 0 and 4, room 4 is
    // found in second place.
    const auto found = std::ranges::find(rooms, room, &RoomData::Room);
    return found == rooms.end() ? nullptr : &*found;
}

RoomObjects::BigData::RoomData& RoomObjects::BigData::GetActiveRoom() {
    if (!PlayTypeMaster::IsHolidaysType()) return AllRooms.at(ActiveRoomID);
    return AllHolidayRooms.at(static_cast<int>(PlayTypeMaster::CurrentHoliday()));
}

} // namespace qb
