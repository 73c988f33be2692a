#pragma once

#include "content/resources/game_data_source.hpp"
#include "content/resources/holidays.hpp"
#include "content/resources/resources_loader_by_folder.hpp"
#include "content/resources/text_asset.hpp"
#include "engine/render/sprite.hpp"

namespace qb {

struct CharacterConfig;
struct RoomObjectsConfig;
struct SelectRoomBigConfig;

/// The one entry through which the game reads content. Every accessor gives null when there is no such asset, or when
/// its bundle is not on the device. Sheets are named and parsed by `BalanceMaster` and `RoomMaster`.
namespace KestruneResourceManager {

using GameDataSource::Place;

/// The folder, inside the data folder, of the sheets that `Place::GoogleCSV` reads.
inline constexpr std::string_view kDeveloperSheetFolder = "TempCSV";

/// The bundle, opened from the device if need be. One that is nowhere on the device is fetched in the background.
std::shared_ptr<AssetSource> OpenBundle(std::string_view bundleName);

/// An asset of a bundle, by its whole path or else by the path's last step.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view bundleName, std::string_view assetPath) {
    const auto bundle = OpenBundle(bundleName);
    if (!bundle || assetPath.empty()) return nullptr;
    auto asset = bundle->Load<T>(assetPath);
    return asset ? asset : bundle->Load<T>(assetPath.substr(assetPath.rfind('/') + 1));
}

/// The bundle's asset or else the packaged one. Missing from both, it opens the no-internet window.
template <class T>
std::shared_ptr<T> LoadWithFallback(std::string_view bundleName, std::string_view assetPath,
                                    std::string_view packagedPath, Place place) {
    auto asset = place == Place::Resources ? nullptr : LoadAsset<T>(bundleName, assetPath);
    return asset ? asset : ResourcesLoaderByFolder().LoadAsset<T>(packagedPath);
}

// Sheets. The first two take the developer's file, where there is one, for `Place::GoogleCSV`.
std::shared_ptr<TextAsset> GetBalanceTextAsset(std::string_view bundleName, std::string_view fileName,
                                               Place place = Place::Auto);
std::shared_ptr<TextAsset> GetFlagsTextAsset(std::string_view fileName, Place place = Place::Auto);
std::shared_ptr<TextAsset> GetEventTextAsset(std::string_view bundleName, std::string_view fileName);
/// "Name(xmas)" from the holiday's bundle.
std::shared_ptr<TextAsset> GetHolidaysTextAsset(Holidays holiday, std::string_view fileName);
/// The same, but a missing sheet is logged.
std::shared_ptr<TextAsset> GetTasksHolidayCSV(Holidays holiday, std::string_view fileName);
std::shared_ptr<TextAsset> GetRoomCSV(int room, std::string_view fileName, Place place = Place::Auto);

// Localization. The first two fall back, quietly, to the packaged "Misc/" folder.
std::shared_ptr<TextAsset> GetLocalizeFile(std::string_view fileName, Place place = Place::Auto);
std::shared_ptr<TextAsset> GetLocalesFile(Place place = Place::Auto);
std::shared_ptr<TextAsset> GetRoomDescriptionsLocalization(std::string_view bundleName, Place place = Place::Auto);

// Configuration assets. They are templates only so that their classes need not be complete here.
template <class T = SelectRoomBigConfig>
std::shared_ptr<T> GetCommonRoomConfig(std::string_view bundleName, Place place = Place::Auto) {
    return LoadWithFallback<T>(bundleName, "SelectRoomBigConfig", "Configs/SelectRoom/SelectRoomBigConfig", place);
}
template <class T = RoomObjectsConfig>
std::shared_ptr<T> GetRoomConfig(int room, std::string_view bundleName, Place place = Place::Auto) {
    return LoadWithFallback<T>(bundleName, "_RoomConfig", fmt::format("Room{}/Configs/RoomConfigs/_RoomConfig", room),
                               place);
}
template <class T = RoomObjectsConfig>
std::shared_ptr<T> GetHolidayRoomConfig(Holidays holiday, Place place = Place::Auto) {
    if (holiday == Holidays::None) return nullptr;
    const std::string_view name = EnumName(holiday);
    return LoadWithFallback<T>(name, "_RoomConfig", fmt::format("Room{}/Configs/RoomConfigs/_RoomConfig", name), place);
}
template <class T = CharacterConfig>
std::shared_ptr<T> GetCharacterConfig(std::string_view bundleName, std::string_view fileName,
                                      Place place = Place::Auto) {
    return LoadWithFallback<T>(bundleName, fileName, fmt::format("Characters/{0}/{0}", fileName), place);
}
template <class T>
std::shared_ptr<T> GetEventConfig(std::string_view bundleName) {
    return LoadAsset<T>(bundleName, "Config");
}

// Pictures of rooms, with a packaged fallback. `GetSprite` serves a room's objects and their icons.
std::shared_ptr<Sprite> GetRoomPreview(int room, std::string_view bundleName, Place place = Place::Auto);
std::shared_ptr<Sprite> GetCharacterPreview(int room, std::string_view bundleName, Place place = Place::Auto);
std::shared_ptr<Sprite> GetSprite(std::string_view bundleName, std::string_view artPath, Place place = Place::Auto);

// Pictures without a fallback: any of a holiday's (board, decor, offers, windows, start panel), and an event's preview.
std::shared_ptr<Sprite> GetHolidaySprite(Holidays holiday, std::string_view artPath, Place place = Place::Auto);
std::shared_ptr<Sprite> GetEventPreview(std::string_view fileName, std::string_view bundleName);

} // namespace KestruneResourceManager
} // namespace qb
