/*
 * Finds and opens the bundles that ship with the game, in the platform's subfolder of the packaged
 * ones. A bundle that was not packaged gives null with an ordinary log line, while one that is
 * there but does not open is logged as an error.
 */
#include "content/bundles/packaged_assets_service.hpp"

#include "content/bundles/content_server.hpp"
#include "framework/prelude.hpp"

namespace qb::PackagedAssetsService {
namespace {

Folder PlatformFolder() { return PackagedBundlesFolder().Subfolder(ContentServer::kPlatformName); }

} // namespace

bool IsExistsInPackagedAssets(std::string_view bundleName) {
    // The name is checked first, so that one which is not plain never reaches the folder.
    return Folder::IsPlainName(bundleName) && PlatformFolder().Exists(bundleName);
}

std::shared_ptr<Bundle> LoadFastBundle(std::string_view bundleName) {
    Log::Info("Loading {} from streaming assets", bundleName);
    if (!IsExistsInPackagedAssets(bundleName)) {
        Log::Info("Skip streaming assets, cause this bundle {} never be there", bundleName);
        return nullptr;
    }
    const auto path = PlatformFolder().PathOf(bundleName);
    auto bundle = Bundle::FromFile(path);
    if (!bundle) Log::Error("Loading error in SA {}", path.string());
    return bundle;
}

} // namespace qb::PackagedAssetsService
