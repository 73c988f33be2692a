/*
 * Looks up a card's state, texts and pictures by room number at each call, so a box holds just the
 * number and a shared read-only record. A state changed in that record therefore shows at the next
 * call, with no copy to refresh.
 */
#pragma once

#include "content/localization/localization.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_data.hpp"

namespace qb {

/// What a story room's card shows. It follows the record.
class SelectRoomBox {
public:
    SelectRoomBox() = default;
    SelectRoomBox(std::shared_ptr<const SelectRoom::GeneralData_1_10_0> record, int roomId)
        : m_Record(std::move(record)), m_RoomID(roomId) {}

    int RoomID() const { return m_RoomID; }
    // The number is used as a place in the story list, whatever is being played now, and must lie
    // within it.
    RoomState State() const {
        return Require(m_Record, "the rooms' record").Rooms.At(PlayType::story).at(m_RoomID).State;
    }
    bool IsActiveState() const { return State() == RoomState::Active; }

    std::string RoomName() const { return Localize(fmt::format("{}room/name", m_RoomID)); }
    std::string Description() const { return Localize(fmt::format("{}room/info", m_RoomID)); }
    std::shared_ptr<Sprite> LoadPicture() const { return RoomMaster::GetRoomPreview(m_RoomID); }
    std::shared_ptr<Sprite> LoadCharacterImage() const { return RoomMaster::GetCharacterPreview(m_RoomID); }

private:
    std::shared_ptr<const SelectRoom::GeneralData_1_10_0> m_Record;
    int m_RoomID = 0;
};

} // namespace qb
