// The story's rooms as the bundles see them at start.

#include "content/bundles/start_rooms.hpp"
#include "content/bundles/bundles.hpp"
#include "meta/rooms/room_helper.hpp"
#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

// Answers through `RoomHelper` and `RoomMaster` with the story's bundle group fixed. It keeps no
// state of its own, so one shared object is enough.
class StoryStartRooms final : public IStartRooms {
    int SavedRoom() const override { return RoomHelper::CurrentActiveRoomForBundleStarter(); }
    int LastActiveRoom() const override { return RoomHelper::LastActiveRoom(); }
    bool HaveRoom(int room) const override { return RoomMaster::HaveRoom(room, Bundles::kStory); }
    bool TryLoadRoom(int room) const override { return RoomMaster::TryLoadRoom(room, Bundles::kStory, nullptr, false); }
    void SettleRoomBundles() const override { RoomMaster::ManageSelectRoomBundle(Bundles::kStory, true, true); }
};

StoryStartRooms g_StartRooms;
// The flag exists only for its initializer, which registers the object during static
// initialization; `g_StartRooms` is defined above it and so is constructed first.
[[maybe_unused]] const bool kStartRoomsUsed = (IStartRooms::Use(g_StartRooms), true);

} // namespace
} // namespace qb
