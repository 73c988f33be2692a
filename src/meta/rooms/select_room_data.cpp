/*
 * Looks up the saved entry of the room in play, works out the furthest opened story room, and
 * turns the older flat room list into one keyed by play type.
 */
#include "meta/rooms/select_room_data.hpp"

#include "board/field/play_type_master.hpp"

namespace qb {

REGISTER(SelectRoom::GeneralData_1_10_0);
REGISTER(SelectRoom::GeneralData);
REGISTER(SelectRoomControllerBrige);

RoomData& SelectRoom::GeneralData_1_10_0::ActiveRoomData(PlayType playType) {
    if (playType != PlayType::holiday) return Rooms.At(PlayType::story).at(SelectedRoomID);
    return Rooms.At(PlayType::holiday).at(static_cast<int>(PlayTypeMaster::CurrentHoliday()));
}

int SelectRoom::GeneralData_1_10_0::UpdateLastActive() {
    if (ActiveRoomID != 0) return ActiveRoomID;
    const std::vector<RoomData>& story = Rooms.At(PlayType::story);
    // An active room wins over a completed one, and the search runs from the back: Completed,
    // Active, Locked gives room 1, while three completed rooms give room 2.
    for (const RoomState state : {RoomState::Active, RoomState::Completed}) {
        const auto last = std::ranges::find(story.rbegin(), story.rend(), state, &RoomData::State);
        if (last != story.rend()) return ActiveRoomID = last->RoomId;
    }
    return ActiveRoomID = story.at(SelectedRoomID).RoomId;
}

std::shared_ptr<BaseData> SelectRoomControllerBrige::Brige(std::shared_ptr<BaseData> data) {
    const auto older = std::dynamic_pointer_cast<SelectRoom::GeneralData>(data);
    // Null or a record of another type goes back untouched.
    if (!older) return data;
    const auto current = std::make_shared<SelectRoom::GeneralData_1_10_0>();
    // The holiday list starts with one default entry, which serves only a holiday whose enum value
    // is 0.
    current->Rooms = {{PlayType::story, older->Rooms}, {PlayType::holiday, {RoomData{}}}};
    return current;
}

} // namespace qb
