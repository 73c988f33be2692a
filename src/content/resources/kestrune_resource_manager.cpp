/*
 * Resolves each content request to a bundle's asset, a packaged resource or a developer's
 * downloaded sheet, depending on the place asked for. Bundle reads pass through OpenBundle, and
 * text assets are given a name on the way out. Nothing is remembered between calls here. Accessors
 * differ in what follows a miss: some return null quietly, some try the packaged copy, and those
 * that end in ResourcesLoaderByFolder also alert the player.
 */
#include "content/resources/kestrune_resource_manager.hpp"

#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "content/bundles/bundles.hpp"

namespace qb::KestruneResourceManager {
namespace {

// Decode leaves the name empty, and ParseSheet puts the name in front of its errors. An asset that
// already has one keeps it.
std::shared_ptr<TextAsset> Named(std::shared_ptr<TextAsset> asset, std::string_view name) {
    if (asset && asset->name.empty()) asset->name = name;
    return asset;
}

std::shared_ptr<TextAsset> BundleText(std::string_view bundleName, std::string_view fileName) {
    return Named(LoadAsset<TextAsset>(bundleName, fileName), fileName);
}

std::shared_ptr<TextAsset> PackagedText(std::string_view path) {
    return Named(ResourcesLoaderByFolder().LoadAsset<TextAsset>(path), path);
}

// Null when there is no such file, which sends GetBalanceTextAsset on to the bundle.
std::shared_ptr<TextAsset> DeveloperText(std::string_view fileName) {
    auto text = DataFolder().Subfolder(kDeveloperSheetFolder).Read(fileName);
    return text ? Named(TextAsset::Decode(std::move(*text)), fileName) : nullptr;
}

// The bundle is asked for the bare name, the packaged resources for the same name under
// "PreviewRoom/".
std::shared_ptr<Sprite> PreviewSprite(const std::string& name, std::string_view bundleName, Place place) {
    return LoadWithFallback<Sprite>(bundleName, name, "PreviewRoom/" + name, place);
}

} // namespace

std::shared_ptr<AssetSource> OpenBundle(std::string_view bundleName) {
    const auto loader = AssetBundleKestruneController::Loader();
    // Callers name a holiday's bundle after the holiday, also while there is none.
    if (!loader || bundleName.empty() || bundleName == EnumName(Holidays::None)) return nullptr;
    return loader->FastLoadLocalBundle(bundleName);
}

std::shared_ptr<TextAsset> GetBalanceTextAsset(std::string_view bundleName, std::string_view fileName, Place place) {
    // Only GoogleCSV changes the source here; Resources, like Auto, reads the bundle.
    const auto downloaded = place == Place::GoogleCSV ? DeveloperText(fileName) : nullptr;
    return downloaded ? downloaded : BundleText(bundleName, fileName);
}

std::shared_ptr<TextAsset> GetFlagsTextAsset(std::string_view fileName, Place place) {
    return GetBalanceTextAsset(Bundles::kFlags, fileName, place);
}

std::shared_ptr<TextAsset> GetEventTextAsset(std::string_view bundleName, std::string_view fileName) {
    return BundleText(bundleName, fileName);
}

std::shared_ptr<TextAsset> GetHolidaysTextAsset(Holidays holiday, std::string_view fileName) {
    // For xmas, "Tasks" becomes "Tasks(xmas)" in the bundle "xmas". For None the bundle name is
    // "None", which OpenBundle turns away, so the result is null.
    return BundleText(EnumName(holiday), fmt::format("{}({})", fileName, EnumName(holiday)));
}

std::shared_ptr<TextAsset> GetTasksHolidayCSV(Holidays holiday, std::string_view fileName) {
    auto sheet = GetHolidaysTextAsset(holiday, fileName);
    if (!sheet) Log::Error("GetRoomHolidayCSV = null");
    return sheet;
}

std::shared_ptr<TextAsset> GetRoomCSV(int room, std::string_view fileName, Place place) {
    // Room 3 with "TasksCSV" gives "Room3/Configs/TasksCSV". Neither source stands in for the
    // other: a sheet missing from the bundle is not looked for here.
    if (place == Place::Resources) return PackagedText(fmt::format("Room{}/Configs/{}", room, fileName));
    return BundleText(Bundles::Numbered(Bundles::kStory, room), fileName);
}

std::shared_ptr<TextAsset> GetLocalizeFile(std::string_view fileName, Place place) {
    const auto sheet = place == Place::Resources ? nullptr : BundleText(Bundles::kLocalization, fileName);
    // Loads straight from Resources() and not through ResourcesLoaderByFolder, whose miss would
    // open the no-internet window.
    return sheet ? sheet : Named(Resources().Load<TextAsset>(fmt::format("Misc/{}", fileName)), fileName);
}

std::shared_ptr<TextAsset> GetLocalesFile(Place place) { return GetLocalizeFile("Locales", place); }

std::shared_ptr<TextAsset> GetRoomDescriptionsLocalization(std::string_view bundleName, Place place) {
    constexpr std::string_view kName = "Localization(Common)";
    return place == Place::Resources ? PackagedText(kName) : BundleText(bundleName, kName);
}

std::shared_ptr<Sprite> GetRoomPreview(int room, std::string_view bundleName, Place place) {
    return PreviewSprite(fmt::format("Preview{}", room), bundleName, place);
}

std::shared_ptr<Sprite> GetCharacterPreview(int room, std::string_view bundleName, Place place) {
    return PreviewSprite(fmt::format("Character{}", room), bundleName, place);
}

std::shared_ptr<Sprite> GetSprite(std::string_view bundleName, std::string_view artPath, Place place) {
    // The same path serves both sources, but only the bundle lookup retries with its last step;
    // the packaged resource must match the whole path.
    return LoadWithFallback<Sprite>(bundleName, artPath, artPath, place);
}

std::shared_ptr<Sprite> GetHolidaySprite(Holidays holiday, std::string_view artPath, Place place) {
    // The holiday plays no part here: the path alone must tell one holiday's picture from
    // another's.
    if (place == Place::Resources) return ResourcesLoaderByFolder().LoadAsset<Sprite>(artPath);
    return LoadAsset<Sprite>(EnumName(holiday), artPath);
}

std::shared_ptr<Sprite> GetEventPreview(std::string_view fileName, std::string_view bundleName) {
    return LoadAsset<Sprite>(bundleName, fileName);
}

} // namespace qb::KestruneResourceManager
