/*
 * Gets dialog sheets and characters through three caches, giving each the RoomMaster loader for
 * its kind of key.
 */
#include "meta/dialogs/dialog_utils.hpp"

#include "meta/rooms/content_cache.hpp"
#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

ContentCache<int, DialogsRoomConfig> g_CachedConfigs;
ContentCache<Holidays, DialogsRoomConfig> g_CachedHoolidayConfigs;
// The key includes the room, so Customer1 of room 2 and Customer1 of room 3 are separate entries.
ContentCache<CharacterKey, CharacterConfig> g_Characters;

} // namespace

std::shared_ptr<DialogsRoomConfig> DialogUtils::GetRoomDialogsConfig(int room) {
    return g_CachedConfigs.Get(room, RoomMaster::GetRoomDialogConfig);
}

std::shared_ptr<DialogsRoomConfig> DialogUtils::GetHolidayDialogsConfig(Holidays holiday) {
    return g_CachedHoolidayConfigs.Get(holiday, RoomMaster::GetHolidayDialogConfig);
}

std::shared_ptr<CharacterConfig> CharacterConfigProvider::GetCharacter(CharacterKey key) {
    // Splits the key into the loader's arguments and fixes the bundle to kStory.
    return g_Characters.Get(key, [](CharacterKey missing) {
        return RoomMaster::GetCharacterConfig(missing.type, missing.room, Bundles::kStory);
    });
}

} // namespace qb
