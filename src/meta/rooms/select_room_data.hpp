#pragma once

#include "board/model/play_type.hpp"
#include "framework/save/migrations.hpp"

namespace qb {

enum class RoomState { Completed, Active, Locked };
DESCRIBE_ENUM(RoomState, Completed, Active, Locked)

/// One room's progress. Its id is its place in its list.
struct RoomData {
    int RoomId = 0;
    RoomState State = RoomState::Locked;
    /// Until the room's introduction has ended.
    bool FirstEntrance = true;

    DESCRIBE(RoomData, (), RoomId, State, FirstEntrance)
};

namespace SelectRoom {

constexpr char kRecordName[] = "SelectRoom";

/// The saved room selection: every room's progress, and where the player is.
class GeneralData_1_10_0 : public BaseData {
public:
    /// The place, in the story list, of the room that the player is in.
    int SelectedRoomID = 0;
    /// The furthest story room opened; -1 in a new record.
    int ActiveRoomID = -1;
    int ActiveHolidayRoomID = -1;
    OrderedMap<PlayType, std::vector<RoomData>> Rooms;

    /// The entry of the room being played: the current holiday's, or else the selected story room's.
    RoomData& ActiveRoomData(PlayType playType);
    /// Gives `ActiveRoomID`. A stored 0 may predate the field, so it is first worked out from the story list.
    int UpdateLastActive();

    DESCRIBE(GeneralData_1_10_0, (BaseData), SelectedRoomID, ActiveRoomID, ActiveHolidayRoomID, Rooms)
};

/// The room selection as it was saved before there were holidays.
class GeneralData : public BaseData {
public:
    int SelectedRoomID = 0;
    int ActiveRoomID = -1;
    std::vector<RoomData> Rooms;

    DESCRIBE(GeneralData, (BaseData), SelectedRoomID, ActiveRoomID, Rooms)
};

} // namespace SelectRoom

/// Brings the older record up to date. The rooms keep their progress; the player starts again from the first.
class SelectRoomControllerBrige : public BinaryBrigeConfig {
public:
    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override;

    DESCRIBE(SelectRoomControllerBrige, (BinaryBrigeConfig))
};

} // namespace qb
