#include "meta/decoration/room_objects_config.hpp"

#include "meta/rooms/room_master.hpp"

namespace qb {

const RoomObjectSkinInfo& RoomObjectViewInfo::GetSkinInfo(RoomObjectSkin skin) const {
    const auto found = std::ranges::find(skinInfos, skin, &RoomObjectSkinInfo::skin);
    if (found == skinInfos.end()) throw Error("a room object's layer has no look {}", static_cast<int>(skin));
    return *found;
}

std::shared_ptr<Sprite> RoomObjectConfig::GetIcon(RoomObjectSkin skin) const {
    const int place = static_cast<int>(skin) - 1;
    if (place < 0 || place >= std::ssize(iconNames)) throw Error("{} has no icon for {}", roName, EnumName(skin));
    return RoomMaster::GetObjectIcon(room, iconNames[place], Bundles::kStory);
}

std::shared_ptr<RoomObjectConfig> RoomObjectsConfig::GetConfigByName(std::string_view name) const {
    const auto found = std::ranges::find(configs, name, &RoomObjectConfig::roName);
    return found == configs.end() ? nullptr : *found;
}

} // namespace qb
