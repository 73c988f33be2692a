#pragma once

#include "content/bundles/asset_bundle_cache.hpp"
#include "content/bundles/asset_bundle_collection.hpp"
#include "content/bundles/manifest_loader.hpp"
#include "content/bundles/project_settings.hpp"
#include "content/bundles/queue_holder.hpp"

namespace qb {

/// The one object through which bundles are opened. It looks among the open bundles, in the cache, among the packaged
/// copies and on the content server, and runs one download for a name however many callers wait for it.
class AssetBundleLoader : public Object {
public:
    /// The host runs the downloads, and must outlive scenes.
    explicit AssetBundleLoader(Ref<Component> host) : m_Host(std::move(host)) {}

    /// Takes the number of tries and the first try's time-out from the flags sheet.
    void SetValuesFromFlags();
    const AssetBundleCollectionBeta& GetBundleCollection() const { return m_Collection; }
    bool HasManifest() const { return m_ManifestLoader.GetManifest().has_value(); }
    /// The manifest as JSON text; empty without one.
    std::string ManifestText() const {
        const auto& manifest = m_ManifestLoader.GetManifest();
        return manifest ? WriteJson(manifest->ToJson()) : std::string();
    }

    // Opening at once. Both give null when the device has no copy.
    /// From the cache or the packaged copy. Failing those, it starts a download whose outcome goes to the callback.
    std::shared_ptr<Bundle> FastLoadLocalBundle(std::string_view bundleName, BundleComplete shadowCompletion = {});
    /// From the cache alone.
    std::shared_ptr<Bundle> LoadUpdatableBundle(std::string_view bundleName);

    /// Opens the bundle from the cache, the server or, last, the packaged copy. Only a bundle that is already open
    /// completes in the caller's frame. Stopping the routine leaves a download running for other callers.
    Routine DownloadBundle(std::string bundleName, BundleComplete completion);
    /// The same search, in which a cached or downloaded copy replaces one that an early read has opened.
    Routine RefreshBundle(std::string bundleName, BundleProgress onProgress);

    // The steps of the start-up. Their failures are logged, and leave what was held before.
    Routine RemoteSettingsRequest(BundleProgress onProgress);
    /// Asks for the manifest unless one is held.
    Routine EnsureManifest(BundleProgress onProgress);
    /// Downloads, one after another, the manifest's start-up bundles that the cache lacks, in place of open ones.
    Routine AsyncLoadingAllBundles(BundleProgress onProgress);

    /// Ends every download under way; their callers go on as after a failure, and the start-up bundles that have
    /// not come are played from their earlier downloads.
    void StopDownloads();

    // Removal. Nothing is removed while no manifest is held, since it could not be downloaded again.
    /// Closes the bundle and deletes its download.
    void Clear(std::string_view bundleName);
    /// Clears the bundles of "AssetBundlesConfig" that are both cached and packaged. False when there were none.
    bool TryClearCachedPackagedBundles();

private:
    static constexpr int kDefaultTimeout = 5;
    static constexpr int kDefaultTries = 4;

    std::shared_ptr<Bundle> GetFromCache(std::string_view bundleName);
    std::shared_ptr<Bundle> GetFromStreaming(std::string_view bundleName);
    bool ShouldDownloadAtStart(const OVAssetBundleObject& entry);
    void SettingsCallback(const Value& reply);

    /// Empties the queue, one download at a time.
    Routine AsyncBundleOperationRoutine(BundleProgress onProgress);
    Routine StartShadowMode(std::string bundleName, BundleComplete completion);
    Routine DownloadBundleByUrl(std::string bundleName, BundleProgress onProgress);
    Routine DownloadByName(std::string bundleName, BundleProgress onProgress);
    /// With `isStartScene` a failure blocks the start, and the window offers a retry.
    Routine DownloadWithTries(BundleLoadingInfo info, BundleProgress onProgress, bool isStartScene);
    enum class Installed { Yes, No, Refused };
    /// `Refused` when the bytes are no bundle or one of its sheets does not read, and the run goes on with an earlier
    /// download if one is cached. Such a reply is never kept, nor asked for again in this run.
    Installed Install(const std::string& bundleName, const VersionHash& version, const std::string& bytes);
    /// A reply that is no bundle, or not one that the game can use: it is never kept.
    Installed Refuse(const std::string& bundleName, std::string_view fault);
    /// Lets a cached version stand in for the manifest's, for the rest of the run, and opens it.
    void KeepCachedCopy(const std::string& bundleName);

    Ref<Component> m_Host;
    ManifestLoader m_ManifestLoader;
    QueueHolder m_QueueHolder;
    ProjectSettings m_ProjectSettings;
    AssetBundleCollectionBeta m_Collection;
    AssetBundleCache m_Cache;
    /// The latest download by name of each bundle, which later callers join while it runs.
    std::map<std::string, RoutineHandle> m_BundleInLoading;
    int m_Timeout = kDefaultTimeout;
    int m_MaxTries = kDefaultTries;
};

} // namespace qb
