#pragma once

namespace qb {

/// Where the player stands among the rooms, for the whole run, so that the board and the profile know it too. The room
/// selection of the room scene keeps it.
struct RoomNumbers {
    /// The room being played; in holiday play, the holiday's number.
    int active = 0;
    /// The furthest story room opened; -1 before it is known.
    int lastActive = -1;
    /// The last unfinished room as of the scene's start or the latest first entrance; without one, the very last.
    int last = 0;
    /// How many story rooms there are.
    int inConfig = 0;

    static RoomNumbers& Current();
};

} // namespace qb
