#pragma once

namespace qb {

/// A controller of the room scene that follows the player from room to room.
class IRoomChangeListener {
public:
    virtual void AtRoomChanged(int roomId) = 0;
    /// Once every listener has changed over.
    virtual void AfterRoomChange() {}

protected:
    ~IRoomChangeListener() = default;
};

} // namespace qb
