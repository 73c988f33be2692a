/*
 * Opens bundles by name, looking among the open ones, the cache, the packaged copies and the
 * server in an order that depends on the call. Requests for a single bundle meet in
 * DownloadBundleByUrl(), where callers for one name share a download; the start-up instead fills a
 * queue from the manifest and empties it in turn. Both ways end in DownloadWithTries(), where
 * Install() checks a reply before it reaches the cache and the collection. The manifest gives a
 * download its url and version, so one must be held first. After a failure or a refusal,
 * KeepCachedCopy() falls back to an earlier download.
 */
#include "content/bundles/asset_bundle_loader.hpp"

#include "content/bundles/bundle_check.hpp"
#include "content/bundles/bundle_network.hpp"
#include "content/bundles/content_server.hpp"
#include "content/bundles/packaged_assets_service.hpp"
#include "content/resources/balance_master.hpp"
#include "engine/net/follow_transfer.hpp"

namespace qb {
namespace {

/// Names the bundles whose downloads are dropped when the packaged content changes.
struct AssetBundlesConfig {
    std::vector<std::string> streamingAssetBundles;

    DESCRIBE(AssetBundlesConfig, (), streamingAssetBundles)
};

} // namespace

void AssetBundleLoader::SetValuesFromFlags() {
    const ConstantsSheet flags = BalanceMaster::GetFlagsConfig();
    m_Timeout = flags->GetInt("BundleLoaderTimeout", kDefaultTimeout);
    // At least one try, or the loop in DownloadWithTries() would not run at all. The time-out
    // needs no such limit here, since that method replaces zero or less by the default.
    m_MaxTries = std::max(1, flags->GetInt("BundleLoaderMaxTries", kDefaultTries));
    Log::Info("AssetBundleLoader.SetValuesFromFlags: m_Timeout = {} m_MaxTries = {}", m_Timeout, m_MaxTries);
}

std::shared_ptr<Bundle> AssetBundleLoader::FastLoadLocalBundle(std::string_view bundleName,
                                                               BundleComplete shadowCompletion) {
    auto bundle = LoadUpdatableBundle(bundleName);
    if (!bundle) bundle = GetFromStreaming(bundleName);
    // The caller gets null now, and the callback is used in this case alone: a bundle found on the
    // device is returned without calling it.
    if (!bundle) m_Host->StartRoutine(StartShadowMode(std::string(bundleName), std::move(shadowCompletion)));
    return bundle;
}

std::shared_ptr<Bundle> AssetBundleLoader::LoadUpdatableBundle(std::string_view bundleName) {
    // An open copy wins whatever its source, so a packaged copy that was opened earlier is
    // returned and the cache is not asked.
    const auto bundle = m_Collection.GetBundle(bundleName);
    return bundle ? bundle : GetFromCache(bundleName);
}

std::shared_ptr<Bundle> AssetBundleLoader::GetFromCache(std::string_view bundleName) {
    Log::Info("try find in cache: {}", bundleName);
    auto bundle = m_Cache.LoadFastBundle(m_ManifestLoader.GetManifest(), bundleName);
    if (!bundle) return nullptr;
    Log::Info("{} fast added to collection from cache", bundleName);
    // The last argument lets the cached copy replace one that is already open. GetFromStreaming()
    // leaves it out, so a packaged copy fills a gap but replaces nothing.
    m_Collection.AddRefBundle(bundleName, bundle, BundleSource::Cache, true);
    return bundle;
}

std::shared_ptr<Bundle> AssetBundleLoader::GetFromStreaming(std::string_view bundleName) {
    m_Collection.AddRefBundle(bundleName, PackagedAssetsService::LoadFastBundle(bundleName), BundleSource::Packaged);
    return m_Collection.GetBundle(bundleName);
}

Routine AssetBundleLoader::DownloadBundle(std::string bundleName, BundleComplete completion) {
    if (!bundleName.empty() && !m_Collection.Contains(bundleName)) co_await RefreshBundle(bundleName, nullptr);
    completion(m_Collection.GetBundle(bundleName));
}

Routine AssetBundleLoader::RefreshBundle(std::string bundleName, BundleProgress onProgress) {
    co_await NextFrame{};
    Log::Info("Start to load bundle from local cache [{}]", bundleName);
    // The collection's log line names the source that each bundle is found in.
    if (GetFromCache(bundleName)) co_return;
    co_await DownloadBundleByUrl(bundleName, onProgress);
    // True also when the download failed but an older copy was open, which then stays in use.
    if (m_Collection.Contains(bundleName)) co_return;
    if (!GetFromStreaming(bundleName)) Log::Error("Bundle with name [{}] is fucked!", bundleName);
}

Routine AssetBundleLoader::StartShadowMode(std::string bundleName, BundleComplete completion) {
    Log::Info("Bundle with name [{}] is missing, but I'll try download it in shadow mode", bundleName);
    co_await DownloadBundleByUrl(bundleName, nullptr);
    const auto bundle = m_Collection.GetBundle(bundleName);
    if (bundle) {
        Log::Info("Successfully downloaded {} in shadow mode", bundleName);
    } else {
        Log::Error("Ooooooh, Bundle with name [{}] is fucked!", bundleName);
    }
    completion(bundle);
}

// The download is started on the host and not awaited directly, so a caller that is stopped does
// not end it for the others. A caller that joins a running download gives up its own progress
// callback. Without a configured server nothing is started, and the wait is a single frame.
Routine AssetBundleLoader::DownloadBundleByUrl(std::string bundleName, BundleProgress onProgress) {
    if (m_BundleInLoading[bundleName].IsRunning()) {
        Log::Error("you already trying load this bundle, but I allow your code invoke callback, when it's downloaded");
    } else if (ContentServer::IsConfigured()) {
        m_BundleInLoading[bundleName] = m_Host->StartRoutine(DownloadByName(bundleName, onProgress));
    }
    // A copy of the handle, so this caller keeps waiting for the download it met, even if the map
    // later holds a newer one.
    const RoutineHandle download = m_BundleInLoading[bundleName];
    do {
        co_await NextFrame{};
    } while (download.IsRunning());
    Log::Info("end download by url");
}

Routine AssetBundleLoader::DownloadByName(std::string bundleName, BundleProgress onProgress) {
    // Taken before the fetch, which may change HasManifest(). The same value later tells
    // DownloadWithTries() how to report a failure.
    const bool mustFetchManifest = !HasManifest() && ContentServer::IsWorthAsking();
    if (mustFetchManifest) {
        Log::Info("Fast try download settings");
        co_await RemoteSettingsRequest(nullptr);
        Log::Info("Fast try download manifest");
        co_await EnsureManifest(nullptr);
    }
    if (!HasManifest()) {
        Log::Error("you try download bundles without manifest");
        co_return;
    }
    Log::Info("downloading bundle in progress");
    BundleLoadingInfo info{m_ManifestLoader.GetManifest()->GetBundleUrl(bundleName), bundleName};
    co_await DownloadWithTries(std::move(info), onProgress, mustFetchManifest);
}

Routine AssetBundleLoader::DownloadWithTries(BundleLoadingInfo info, BundleProgress onProgress, bool isStartScene) {
    Log::Info("to download: {}", info.Name);
    if (info.Url.empty() || !BundleCache::IsValidName(info.Name)) {
        Log::Error("{}", info.Url.empty() ? "Error url!" : "Error bundleName!");
        co_return;
    }
    const auto& manifest = m_ManifestLoader.GetManifest();
    // Fixed before the first wait, so whichever try succeeds stores its bytes under the version
    // that was asked for.
    const VersionHash version = manifest ? manifest->GetAssetBundleHash(info.Name) : VersionHash();
    const Callback<float> atProgress = StepProgress(onProgress, info.Name);
    double timeout = m_Timeout > 0 ? m_Timeout : kDefaultTimeout;
    std::string error;
    // The time-out is multiplied by the number of the coming try: with the defaults it is 5, 10,
    // 30 and then 120.
    for (int attempt = 1; attempt <= m_MaxTries; timeout *= ++attempt) {
        const auto request = HttpRequest::Get(ContentServer::FileUrl(info.Url), timeout);
        co_await FollowTransfer(request, atProgress);
        co_await NextFrame{};
        // A failed transfer gives No and is tried again. A reply that arrived but cannot be used,
        // or one that is too large, ends the tries at once.
        const Installed outcome = request->Succeeded()    ? Install(info.Name, version, request->Body())
                                  : request->IsTooLarge() ? Refuse(info.Name, "it is larger than a reply may be")
                                                          : Installed::No;
        // The same bytes would come again: the player plays on with the copy on the device.
        if (outcome != Installed::No) co_return;
        error = request->Succeeded() ? "the reply is not a bundle" : request->ErrorText();
        Log::Error("Error [{}] while downloading [{}] try: {}", error, info.Name, attempt);
    }
    Log::Error("Total error [{}] while downloading [{}]", error, info.Name);
    KeepCachedCopy(info.Name);
    if (isStartScene) {
        IBundleNetwork::Get().HoldTheStart();
    } else {
        IBundleNetwork::Get().TellNoInternet();
    }
}

AssetBundleLoader::Installed AssetBundleLoader::Install(const std::string& bundleName, const VersionHash& version,
                                                        const std::string& bytes) {
    // Both checks come before Store(), so refused bytes reach neither the cache nor the
    // collection.
    auto bundle = Bundle::FromMemory(bytes);
    if (!bundle) return Refuse(bundleName, "it is no whole bundle");
    if (const auto fault = BundleCheck::FirstFault(*bundle)) return Refuse(bundleName, *fault);
    Log::Info("Successful download for [{}]", bundleName);
    AssetBundleCache::Store(bundleName, version, bytes);
    m_Collection.AddRefBundle(bundleName, std::move(bundle), BundleSource::Download, true);
    return Installed::Yes;
}

AssetBundleLoader::Installed AssetBundleLoader::Refuse(const std::string& bundleName, std::string_view fault) {
    Log::Error("The downloaded bundle [{}] is refused whole: {}", bundleName, fault);
    KeepCachedCopy(bundleName);
    return Installed::Refused;
}

void AssetBundleLoader::KeepCachedCopy(const std::string& bundleName) {
    const auto versions = BundleCache::Versions(bundleName);
    if (versions.empty()) return;
    // Accepted first, so that GetFromCache() can open a version other than the manifest's. With
    // nothing cached, the open copy stays as it is.
    m_Cache.Accept(bundleName, versions.front());
    // An early read may have opened the packaged copy, which a download comes before.
    GetFromCache(bundleName);
}

Routine AssetBundleLoader::RemoteSettingsRequest(BundleProgress onProgress) {
    const std::string url = ContentServer::SettingsUrl();
    Log::Info("PROJECT SETTINGS URL: [{}]", url);
    const ReplyCallback<Value> atReply{
        this, [this](const Value& reply, bool, const std::string&) { SettingsCallback(reply); }};
    const Callback<float> atProgress = StepProgress(onProgress, "settings");
    co_await IBundleNetwork::Get().Request(url, atProgress, atReply);
}

void AssetBundleLoader::SettingsCallback(const Value& reply) {
    const auto settings = ProjectSettings::FromReply(reply);
    if (settings) Log::Info("project settings parsed");
    // A reply that does not parse puts the fallback in place of whatever settings were held.
    m_ProjectSettings = settings.value_or(ProjectSettings::Fallback());
}

Routine AssetBundleLoader::EnsureManifest(BundleProgress onProgress) {
    if (!HasManifest()) co_await m_ManifestLoader.DownloadManifest(onProgress);
}

Routine AssetBundleLoader::AsyncLoadingAllBundles(BundleProgress onProgress) {
    if (!HasManifest()) {
        Log::Error("Null Manifest!");
        co_return;
    }
    for (const OVAssetBundleObject& entry : m_ManifestLoader.GetManifest()->StartUpBundles()) {
        if (ShouldDownloadAtStart(entry)) m_QueueHolder.Enqueue({entry.file, entry.name});
    }
    if (m_QueueHolder.Count() > 0) {
        co_await AsyncBundleOperationRoutine(onProgress);
    } else {
        onProgress(1, "final");
    }
}

Routine AssetBundleLoader::AsyncBundleOperationRoutine(BundleProgress onProgress) {
    // The count is taken before the dequeue, so it includes the bundle about to load: three queued
    // bundles log 3, 2 and 1. After one that fails, the loop goes on to the next.
    while (const std::size_t count = m_QueueHolder.Count()) {
        BundleLoadingInfo info = m_QueueHolder.Dequeue();
        Log::Info("url [{}] bundle [{}] start load; bundle count: [{}]", info.Url, info.Name, count);
        co_await DownloadWithTries(std::move(info), onProgress, true);
    }
    Log::Info("All bundles download");
}

// Needs a manifest, which AsyncLoadingAllBundles() has checked. A bundle is passed over when the
// manifest's version is cached, when the version named in the project settings is cached, or when
// those settings say not to load it at the start. For example, the manifest names version B, while
// the cache holds A and the settings name A: A is accepted and opened, and nothing is downloaded.
bool AssetBundleLoader::ShouldDownloadAtStart(const OVAssetBundleObject& entry) {
    if (entry.file.empty()) return false;
    const auto& manifest = m_ManifestLoader.GetManifest();
    const VersionHash version = manifest->GetAssetBundleHash(entry.name);
    if (AssetBundleCache::IsCached(entry.name, version)) {
        Log::Info("Бандл [кэширован] {}/{} | {}]", entry.file, entry.name, version.ToString());
        return false;
    }
    if (const VersionBundle* advice = m_ProjectSettings.Find(entry.name)) {
        const VersionHash accepted = VersionHash::Parse(advice->hash);
        if (AssetBundleCache::IsCached(entry.name, accepted)) {
            Log::Info("bundle: {} cached already from project settings", entry.name);
            m_Cache.Accept(entry.name, accepted);
            // An early read may have found no fitting version, and opened the packaged copy.
            GetFromCache(entry.name);
            return false;
        }
        if (!advice->downloadOnStart) {
            Log::Info("bundle: {} skipped by project settings. downloadOnStart: false", entry.name);
            return false;
        }
    }
    Log::Info("Бандл [отсутствует в кеше] {}/{} | {}]", entry.file, entry.name, version.ToString());
    return true;
}

void AssetBundleLoader::StopDownloads() {
    // Stopped before the fallback below, so that no download by name is still at work while
    // earlier copies are opened. The stopped handles stay in the map, where a later request finds
    // them idle and starts anew.
    for (const auto& [name, download] : m_BundleInLoading) download.Stop();
    if (!HasManifest()) return;
    const auto& manifest = *m_ManifestLoader.GetManifest();
    for (const OVAssetBundleObject& entry : manifest.StartUpBundles()) {
        if (!AssetBundleCache::IsCached(entry.name, manifest.GetAssetBundleHash(entry.name)))
            KeepCachedCopy(entry.name);
    }
}

void AssetBundleLoader::Clear(std::string_view bundleName) {
    if (!HasManifest()) return;
    // Closing the bundle matters as much as deleting it: with the cache alone cleared,
    // LoadUpdatableBundle() would go on returning the open copy.
    m_Collection.UnloadBundle(bundleName);
    if (m_Cache.Remove(m_ManifestLoader.GetManifest(), bundleName)) Log::Info("Bundle удален [{}]", bundleName);
}

bool AssetBundleLoader::TryClearCachedPackagedBundles() {
    const auto config = Resources().Load<AssetBundlesConfig>("AssetBundlesConfig");
    if (!config || config->streamingAssetBundles.empty()) {
        Log::Error(
            "{}", config ? "AssetBundlesConfig hasnt list bundles" : "AssetBundlesConfig not found in Resource folder");
        return false;
    }
    int count = 0;
    for (const std::string& name : config->streamingAssetBundles) {
        // Both must hold, so that a packaged copy remains once the download is gone. Of three
        // names, one only cached, one only packaged and one both, just the last is cleared and the
        // count is 1.
        if (!AssetBundleCache::IsExistsInCache(name) || !PackagedAssetsService::IsExistsInPackagedAssets(name))
            continue;
        Log::Info("Бандл [{}] удалён из кеша: он есть в сборке", name);
        Clear(name);
        ++count;
    }
    if (count > 0) Log::Info("Удалено из кеша бандлов, которые есть в сборке: {}", count);
    return count > 0;
}

} // namespace qb
