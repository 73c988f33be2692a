/*
 * Looks up objects, looks and icons in a room's configuration. The layer's three getters share one
 * search and differ in how they treat a missing look: GetSkinInfo throws, the others give an empty
 * result.
 */
#include "meta/decoration/room_objects_config.hpp"

#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

const RoomObjectSkinInfo* FindSkinInfo(const RoomObjectViewInfo& view, RoomObjectSkin skin) {
    // The first match wins if a look is listed twice. The pointer leads into the layer's own list,
    // so it lasts only while that list is unchanged.
    const auto found = std::ranges::find(view.skinInfos, skin, &RoomObjectSkinInfo::skin);
    return found == view.skinInfos.end() ? nullptr : &*found;
}

} // namespace

const RoomObjectSkinInfo& RoomObjectViewInfo::GetSkinInfo(RoomObjectSkin skin) const {
    const RoomObjectSkinInfo* found = FindSkinInfo(*this, skin);
    if (!found) throw Error("a room object's layer has no look {}", static_cast<int>(skin));
    return *found;
}

std::optional<std::string> RoomObjectViewInfo::GetSpriteName(RoomObjectSkin skin) const {
    const RoomObjectSkinInfo* found = FindSkinInfo(*this, skin);
    return found ? std::optional(found->spriteName) : std::nullopt;
}

Vec2 RoomObjectViewInfo::GetOffset(RoomObjectSkin skin) const {
    const RoomObjectSkinInfo* found = FindSkinInfo(*this, skin);
    return found ? found->offset : Vec2{};
}

std::shared_ptr<Sprite> RoomObjectConfig::GetIcon(RoomObjectSkin skin) const {
    // Icons start at State1: State1 is place 0 and State3 place 2, while Default becomes -1 and
    // throws.
    const int place = static_cast<int>(skin) - 1;
    if (place < 0 || place >= std::ssize(iconNames)) throw Error("{} has no icon for {}", roName, EnumName(skin));
    return RoomMaster::GetObjectIcon(room, iconNames[place], Bundles::kStory);
}

std::map<RoomObjectSkin, std::shared_ptr<Sprite>> RoomObjectConfig::GetAllIcons() const {
    using enum RoomObjectSkin;
    // Needs three icon names; with fewer, the whole call throws rather than giving a partial map.
    return {{State1, GetIcon(State1)}, {State2, GetIcon(State2)}, {State3, GetIcon(State3)}};
}

std::vector<RoomObjectSkinInfo> RoomObjectConfig::GetSkinInfoList(RoomObjectSkin skin) const {
    std::vector<RoomObjectSkinInfo> looks;
    // One entry per layer, in the order of the layers; a single layer without the look makes the
    // call throw.
    for (const RoomObjectViewInfo& view : views) looks.push_back(view.GetSkinInfo(skin));
    return looks;
}

std::shared_ptr<RoomObjectConfig> RoomObjectsConfig::GetConfigByName(std::string_view name) const {
    // The search reads each entry's name through its pointer, so the list must hold no null
    // entries.
    const auto found = std::ranges::find(configs, name, &RoomObjectConfig::roName);
    return found == configs.end() ? nullptr : *found;
}

} // namespace qb
