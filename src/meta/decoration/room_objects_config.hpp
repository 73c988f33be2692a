#pragma once

#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"
#include "meta/decoration/room_object_skin.hpp"

namespace qb {

enum class RoomObjectBehaviour {
    /// Appears when its order is delivered.
    Normal,
    /// There from the start, in its default look.
    Preset,
    /// Goes when its order is delivered.
    Trash,
    /// Scenery without an order.
    Static,
};
DESCRIBE_ENUM(RoomObjectBehaviour, Normal, Preset, Trash, Static)

/// One look of one layer.
struct RoomObjectSkinInfo {
    RoomObjectSkin skin = RoomObjectSkin::Default;
    /// When empty, the layer keeps the sprite that it has.
    std::string spriteName;
    Vec2 offset{};
    bool overrideCollider = false;
    std::vector<Vec2> overridedPoints;

    DESCRIBE(RoomObjectSkinInfo, (), skin, spriteName, offset, overrideCollider, overridedPoints)
};

/// One sprite layer of a room object.
struct RoomObjectViewInfo {
    Vec2 position{};
    int order = 0;
    /// The outline that takes taps, around `position`.
    std::vector<Vec2> points;
    std::vector<RoomObjectSkinInfo> skinInfos;

    /// Throws when the layer lacks that look.
    const RoomObjectSkinInfo& GetSkinInfo(RoomObjectSkin skin) const;

    // These two are empty and zero for such a look.
    std::optional<std::string> GetSpriteName(RoomObjectSkin skin) const;
    Vec2 GetOffset(RoomObjectSkin skin) const;

    DESCRIBE(RoomObjectViewInfo, (), position, order, points, skinInfos)
};

struct RoomObjectConfig {
    RoomObjectBehaviour behaviour = RoomObjectBehaviour::Normal;
    /// Orders and saves know the object by this name.
    std::string roName;
    std::vector<std::string> iconNames;
    /// The story room whose bundle holds the pictures.
    int room = 0;
    std::shared_ptr<Sprite> taskImage;
    /// Zero puts the task board on the first layer.
    Vec2 bordPosition{};
    std::vector<RoomObjectViewInfo> views;

    bool NormalBehaviour() const { return behaviour == RoomObjectBehaviour::Normal; }
    bool PresetBehaviour() const { return behaviour == RoomObjectBehaviour::Preset; }
    bool TrashBehaviour() const { return behaviour == RoomObjectBehaviour::Trash; }
    bool StaticBehaviour() const { return behaviour == RoomObjectBehaviour::Static; }

    /// The chooser's picture of one of the three looks.
    std::shared_ptr<Sprite> GetIcon(RoomObjectSkin skin) const;
    std::map<RoomObjectSkin, std::shared_ptr<Sprite>> GetAllIcons() const;
    /// That look of every layer.
    std::vector<RoomObjectSkinInfo> GetSkinInfoList(RoomObjectSkin skin) const;

    DESCRIBE(RoomObjectConfig, (), behaviour, roName, iconNames, room, taskImage, bordPosition, views)
};

/// A room's "_RoomConfig" asset: its objects, in the order in which they are built and saved.
struct RoomObjectsConfig {
    std::vector<std::shared_ptr<RoomObjectConfig>> configs;
    int room = 0;

    /// Null when there is no such object.
    std::shared_ptr<RoomObjectConfig> GetConfigByName(std::string_view name) const;

    DESCRIBE(RoomObjectsConfig, (), configs, room)
};

/// Several rooms' configurations in one asset.
struct RoomObjectsBigConfig {
    /// Each at its room's number.
    std::vector<std::shared_ptr<RoomObjectsConfig>> roomConfigs;

    const std::shared_ptr<RoomObjectsConfig>& GetRoomConfig(int room) const { return roomConfigs.at(room); }

    DESCRIBE(RoomObjectsBigConfig, (), roomConfigs)
};

} // namespace qb
