#pragma once

#include "framework/save/base_data.hpp"
#include "meta/decoration/room_object_skin.hpp"

namespace qb {

enum class RoomObjectTaskStatus { TaskBlocked, TaskInProgress, TaskCompleted };

/// The saved state of one room object.
struct ObjectData {
    std::string RoomObjectName;
    RoomObjectTaskStatus Status = RoomObjectTaskStatus::TaskBlocked;
    RoomObjectSkin SelectedSkin = RoomObjectSkin::Default;

    bool IsInProgress() const { return Status == RoomObjectTaskStatus::TaskInProgress; }
    bool IsCompleted() const { return Status == RoomObjectTaskStatus::TaskCompleted; }

    DESCRIBE(ObjectData, (), RoomObjectName, Status, SelectedSkin)
};

namespace RoomObjects {

constexpr char kRecordName[] = "RoomObjects";

/// The saved decoration of every room that the player has entered.
class BigData : public BaseData {
public:
    struct RoomData {
        /// A story room's number, or a holiday's.
        int Room = 0;
        /// Shared with the live objects, which edit them.
        std::vector<std::shared_ptr<ObjectData>> AllObjects;

        DESCRIBE(RoomData, (), Room, AllObjects)
    };

    /// The story room to show. The room scene switches to it at its start.
    int ActiveRoomID = 0;
    std::vector<RoomData> AllRooms;
    std::vector<RoomData> AllHolidayRooms;
    int ActiveHolidayRoomID = 0;

    /// The entry of the room that the current kind of play shows, or null.
    RoomData* TryGetRoom();
    /// For the developer panel: the same by its place in its list. Throws when there is none.
    RoomData& GetActiveRoom();

    DESCRIBE(BigData, (BaseData), ActiveRoomID, AllRooms, AllHolidayRooms, ActiveHolidayRoomID)
};

} // namespace RoomObjects
} // namespace qb
