#pragma once

/// Room numbers straight from the saved room selection, for code that runs before the room scene's controllers exist.
namespace qb::RoomHelper {

/// The selected story room; 0 without a record.
int CurrentActiveRoomForBundleStarter();
/// The selected room of the current kind of play; 0 without a record.
int CurrentActiveRoom();
/// The furthest story room opened; 0 without a record.
int LastActiveRoom();
/// The number of story rooms in the record; while that is not known, more than there will ever be.
int LastRoom();

} // namespace qb::RoomHelper
