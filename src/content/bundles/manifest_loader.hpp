#pragma once

#include "content/bundles/bundle_callbacks.hpp"
#include "content/bundles/bundle_manifest.hpp"

namespace qb {

/// Fetches the bundle manifest, holds it for the run and keeps a copy in the data folder.
class ManifestLoader : public Object {
public:
    static constexpr std::string_view kManifestName = "ovassetbundlemanifest.json";

    /// Nothing until a download has succeeded: the copy on the device is never held.
    const std::optional<OVAssetBundleManifest>& GetManifest() const { return m_Manifest; }

    /// A failure, a refusal or a reply without a manifest leaves the held manifest as it was.
    Routine DownloadManifest(BundleProgress onProgress);

    /// The copy on the device. A missing or broken file is an empty manifest, and a broken one is set aside; only a
    /// JSON null gives nothing.
    static std::optional<OVAssetBundleManifest> ReadManifest();

private:
    void Hold(const Value& reply, double seconds);

    std::optional<OVAssetBundleManifest> m_Manifest;
};

} // namespace qb
