#pragma once

namespace qb {

/// What the bundles ask of the story's rooms as the game starts: which room the player is in, whether the device
/// holds its bundle, and to settle which room bundles stay open. The rooms answer it (`meta/rooms/start_rooms.cpp`),
/// handing themselves over as the program starts.
class IStartRooms {
public:
    /// The one that answers.
    static IStartRooms& Get();
    static void Use(IStartRooms& rooms);

    /// The room that the saved room selection names, read before the records are given out; 0 for a new player.
    virtual int SavedRoom() const = 0;
    /// The room that the player entered last, by the room selection's record.
    virtual int LastActiveRoom() const = 0;
    /// Whether the room's bundle is on the device; opens it if so.
    virtual bool HaveRoom(int room) const = 0;
    /// Opens the room's bundle from the device, or begins its download.
    virtual bool TryLoadRoom(int room) const = 0;
    /// Keeps the selected room's bundle open, and closes the others.
    virtual void SettleRoomBundles() const = 0;

protected:
    ~IStartRooms() = default;
};

} // namespace qb
