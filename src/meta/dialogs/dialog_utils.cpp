#include "meta/dialogs/dialog_utils.hpp"

#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

template <class Key, class Config>
using Cache = std::map<Key, std::shared_ptr<Config>>;

RunState<Cache<int, DialogsRoomConfig>> g_CachedConfigs;
RunState<Cache<Holidays, DialogsRoomConfig>> g_CachedHoolidayConfigs;
RunState<Cache<CharacterKey, CharacterConfig>> g_Characters;

template <class Key, class Config>
std::shared_ptr<Config> Cached(Cache<Key, Config>& cache, Key key, auto load) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, load(key)).first->second;
}

} // namespace

std::shared_ptr<DialogsRoomConfig> DialogUtils::GetRoomDialogsConfig(int room) {
    return Cached(*g_CachedConfigs, room, RoomMaster::GetRoomDialogConfig);
}

std::shared_ptr<DialogsRoomConfig> DialogUtils::GetHolidayDialogsConfig(Holidays holiday) {
    return Cached(*g_CachedHoolidayConfigs, holiday, RoomMaster::GetHolidayDialogConfig);
}

std::shared_ptr<CharacterConfig> CharacterConfigProvider::GetCharacter(CharacterKey key) {
    return Cached(*g_Characters, key, [](CharacterKey missing) {
        return RoomMaster::GetCharacterConfig(missing.type, missing.room, Bundles::kStory);
    });
}

} // namespace qb
