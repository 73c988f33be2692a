/*
 * Decides at start-up whether the player is new, is back with the same content version or comes
 * from another one, and whether the start needs the internet. CheckVersionChange gathers the saved
 * version, the packaged one and the saved room, then leaves a known player to CheckSameVersion or
 * CheckUpdate. An update leaves the saved version as it was, so the next start reports it again
 * unless SetSavedVersion has run in between.
 */
#include "content/bundles/version_validator.hpp"

#include "content/bundles/content_server.hpp"
#include "content/bundles/start_rooms.hpp"
#include "content/bundles/version_config.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/util/string_ex.hpp"

namespace qb::VersionValidator {
namespace {

constexpr std::string_view kSavedVersionKey = "qb_app_version";
/// Left by releases that had no bundles.
constexpr std::string_view kLegacyVersionKey = "app_version";

Verdict CheckSameVersion(int room) {
    Log::Info("currentRoom: {}", room);
    // More than a question: a room that is not on the device begins its download here.
    const bool haveRoom = IStartRooms::Get().TryLoadRoom(room);
    Log::Info("AssetBundles: its normal run for user. [Have current room in cache: {}]", BoolText(haveRoom));
    const bool mustHaveInternet = !haveRoom && ContentServer::IsConfigured();
    Log::Info("AssetBundles: Its old user: {}", BoolText(mustHaveInternet));
    return {.mustHaveInternet = mustHaveInternet};
}

Verdict CheckUpdate(const std::string& savedVersion) {
    const bool mustHaveInternet = ContentServer::IsConfigured();
    if (mustHaveInternet) Log::Error("AssetBundles: Its old user, but must have internet to update");
    if (savedVersion.empty()) {
        Log::Info("AssetBundles: Its old user");
    } else {
        Log::Info("AssetBundles: Update from {}", savedVersion);
    }
    return {.hasChanged = true, .mustHaveInternet = mustHaveInternet};
}

} // namespace

Verdict CheckVersionChange() {
    const std::string saved = SavedVersion();
    const std::string& current = ApplicationHelper::Version();
    const int room = IStartRooms::Get().SavedRoom();
    // All three traces must be missing. An empty saved version with room 3, or with a legacy
    // version, is an old player and goes on to CheckUpdate.
    if (saved.empty() && room <= 0 && Prefs::GetString(kLegacyVersionKey).empty()) {
        Log::Info("AssetBundles: Its new user");
        SetSavedVersion(current);
        return {};
    }
    Log::Info("saved: {} ApplicationHelper.Version: {}", saved, current);
    // Any difference counts as an update, even a packaged version lower than the saved one,
    // because the strings are only compared for equality.
    return saved == current ? CheckSameVersion(room) : CheckUpdate(saved);
}

std::string SavedVersion() {
    std::string version = Prefs::GetString(kSavedVersionKey);
    Log::Info("load saved_version: {}", version);
    return version;
}

void SetSavedVersion(const std::string& version) {
    Prefs::SetString(kSavedVersionKey, version);
    Prefs::Save();
}

} // namespace qb::VersionValidator
