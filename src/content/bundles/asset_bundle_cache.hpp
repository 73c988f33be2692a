#pragma once

#include <map>

#include "content/bundles/bundle_manifest.hpp"
#include "engine/storage/bundle.hpp"

namespace qb {

/// Chooses among the downloaded versions of a bundle: the manifest's, else one that the project settings accepted;
/// without a manifest, whichever there is.
class AssetBundleCache {
public:
    using Manifest = std::optional<OVAssetBundleManifest>;

    static bool IsExistsInCache(std::string_view bundleName);
    /// The zero hash tells no version from another, so a bundle that has it is never up to date.
    static bool IsCached(std::string_view bundleName, const VersionHash& version);
    /// Keeps a download in place of all other versions. When the disk refuses, those stay and the failure is logged.
    static void Store(std::string_view bundleName, const VersionHash& version, std::string_view bytes);

    /// Lets this version stand in for the manifest's, for the rest of the run.
    void Accept(std::string_view bundleName, const VersionHash& version);
    /// Null when no fitting version is cached. A damaged one, or one with a sheet that does not read, is set aside, so
    /// that it is downloaded again.
    std::shared_ptr<Bundle> LoadFastBundle(const Manifest& manifest, std::string_view bundleName) const;
    /// False when no fitting version was cached.
    bool Remove(const Manifest& manifest, std::string_view bundleName) const;

private:
    std::optional<VersionHash> GetHash(const Manifest& manifest, std::string_view bundleName) const;

    std::map<std::string, VersionHash, std::less<>> m_Accepted;
};

} // namespace qb
