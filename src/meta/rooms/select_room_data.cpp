#include "meta/rooms/select_room_data.hpp"

namespace qb {

REGISTER(SelectRoomData);
REGISTER(OlderSelectRoomData);

int SelectRoomData::UpdateLastActive() {
    if (ActiveRoomID != 0) return ActiveRoomID;
    const std::vector<RoomData>& story = Rooms.At(PlayType::story);
    for (const RoomState state : {RoomState::Active, RoomState::Completed}) {
        const auto last = std::ranges::find(story.rbegin(), story.rend(), state, &RoomData::State);
        if (last != story.rend()) return ActiveRoomID = last->RoomId;
    }
    return ActiveRoomID = story.at(SelectedRoomID).RoomId;
}

} // namespace qb
