/*
 * Runs the start-up loading of bundles in two rounds against one time limit. Initing() fetches the
 * flags; DownloadRestBundles() later checks the version and the connection, then starts a routine
 * that downloads the rest, looks after the player's room and reports the result. Both rounds pass
 * through WithinHostTime(), which cuts off a step that overruns m_HostDeadline. A second round
 * that fails leaves m_HasLoadedForScene false, so it can be asked for again.
 */
#include "content/bundles/asset_bundle_kestrune_controller.hpp"

#include "content/bundles/bundle_network.hpp"
#include "content/bundles/bundles.hpp"
#include "content/bundles/content_server.hpp"
#include "content/bundles/start_rooms.hpp"
#include "content/bundles/version_config.hpp"
#include "content/bundles/version_validator.hpp"
#include "engine/device/device.hpp"
#include "framework/startup/progress_bundle_view.hpp"
#include "framework/startup/start_managers.hpp"
#include "framework/time/stopwatch_master.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {

REGISTER(AssetBundleKestruneController, Stage{Phase1, 1000}, IgnoreOtherStages{});

Ref<AssetBundleLoader> AssetBundleKestruneController::Loader() {
    const auto controller = Instance();
    return controller ? &controller->m_AssetBundleLoader : nullptr;
}

void AssetBundleKestruneController::Preload() {
    World::KeepAcrossScenes(GetNode());
    Controller::Preload();
    m_ProgressBundleView = World::Find<ProgressBundleView>();
    // Only the marks of one scene are reset: m_AllBundleInited and m_IsFlagsDownloadComplete keep
    // their values when the game comes back to the start scene.
    m_HasLoadedForScene = m_HasAskedForRest = false;
}

OperationStatus AssetBundleKestruneController::Initing() {
    Log::Info("[bundles] AssetBundleNew Init");
    // An absolute time, so what the flags use up is lost to the rest: set at 2 s, the limit is 9
    // s, and flags that take 3 s leave at most 4 s.
    m_HostDeadline = Time::SinceStart() + kHostSeconds;
    if (ContentServer::IsWorthAsking()) {
        StartRoutine(DownloadFlags());
    } else {
        m_IsFlagsDownloadComplete = true;
    }
    return {.IsAsync = true};
}

// The step runs as a routine of its own, so that it can be stopped while this one goes on. Once
// the deadline has passed, a further step is not started at all: the error is logged and the
// caller goes on after one frame.
Routine AssetBundleKestruneController::WithinHostTime(Routine step, std::string_view what) {
    if (Time::SinceStart() < m_HostDeadline) {
        const RoutineHandle running = StartRoutine(std::move(step));
        while (running.IsRunning() && Time::SinceStart() < m_HostDeadline) co_await NextFrame{};
        // Asked of the routine and not of the clock, so a step that ends just as the time runs out
        // still counts as done.
        if (!running.IsRunning()) co_return;
        running.Stop();
        // Downloads by name run as routines of the loader's host, and stopping the step that waits
        // for them would leave them running.
        m_AssetBundleLoader.StopDownloads();
    }
    Log::Error("The content server has not given {} in {} s: the game starts with the content on the device", what,
               kHostSeconds);
    co_await NextFrame{};
}

Routine AssetBundleKestruneController::DownloadFlags() {
    co_await WithinHostTime(FetchFlags(), "the flags");
    m_IsFlagsDownloadComplete = true;
}

Routine AssetBundleKestruneController::FetchFlags() {
    co_await m_AssetBundleLoader.EnsureManifest(BundleProgressCallback());
    co_await m_AssetBundleLoader.RefreshBundle(Bundles::kFlags, BundleProgressCallback());
}

void AssetBundleKestruneController::DownloadRestBundles() {
    if (m_Loading.IsRunning() || m_HasLoadedForScene) return;
    // Asked again, after the player's retry: the server has its time again.
    if (std::exchange(m_HasAskedForRest, true)) m_HostDeadline = Time::SinceStart() + kHostSeconds;
    const auto [hasChanged, mustHaveInternet] = VersionValidator::CheckVersionChange();
    if (hasChanged) ClearOutdatedDownloads();
    if (mustHaveInternet) {
        Log::Info("AssetBundles >>> Need internet");
        if (!CheckInternetReachability()) return;
        Log::Info("AssetBundles >>> Load bundles at internet reached");
    } else {
        Log::Info("AssetBundles >>> mustHaveInternet false, Load bundles at internet reached");
    }
    m_Loading = StartRoutine(LoadingAssetBundles(mustHaveInternet, OnComplete));
    Log::Info("AssetBundles >>> Simple load bundles at start");
}

void AssetBundleKestruneController::ClearOutdatedDownloads() {
    const std::string stopwatch = "ClearCache";
    Log::Info("AssetBundles >>> Clearing cache");
    StopwatchMaster::Start(stopwatch);
    if (m_AssetBundleLoader.TryClearCachedPackagedBundles()) {
        StopwatchMaster::StopAndLog(stopwatch, "AssetBundles >>> Cache cleared in {0}");
    } else {
        StopwatchMaster::Stop(stopwatch);
    }
}

Routine AssetBundleKestruneController::LoadingAssetBundles(bool mustHaveInternet, Event<bool> onComplete) {
    const BundleProgress onProgress = BundleProgressCallback();
    if (ContentServer::IsWorthAsking()) {
        co_await WithinHostTime(DownloadStartUpBundles(mustHaveInternet), "the bundles");
        if (mustHaveInternet && !m_AssetBundleLoader.HasManifest()) {
            Log::Info("Sorry, but you must load manifest");
            // This way out skips FinishLoading() and onComplete, so subscribers hear nothing and a
            // retry can start a new loading.
            IBundleNetwork::Get().HoldTheStart();
            co_return;
        }
    }

    // Whatever was or was not downloaded, the copies on the device are enough to play with.
    Log::Info("ReadManifest [MANIFEST]");
    // Without a configured server no manifest is read, and the loading counts as a success.
    const bool succeeded = !ContentServer::IsConfigured() || ManifestLoader::ReadManifest();
    co_await NextFrame{};
    onProgress(1, "main resources");

    OnSuccessfulLoadingBundles();
    IStartRooms::Get().SettleRoomBundles();
    co_await EndOfFrame{};
    // The flags are set before the event, so a subscriber that asks AllBundleInited() gets the new
    // value.
    FinishLoading(succeeded);
    onComplete(succeeded);
}

Routine AssetBundleKestruneController::DownloadStartUpBundles(bool mustHaveInternet) {
    const BundleProgress onProgress = BundleProgressCallback();
    StopwatchMaster::Start("DownloadManifest");
    Log::Info("RemoteSettingsRequest");
    // The settings come before the bundles because ShouldDownloadAtStart() consults them to pass
    // some over.
    co_await m_AssetBundleLoader.RemoteSettingsRequest(onProgress);
    Log::Info("Manifest start loading");
    co_await m_AssetBundleLoader.EnsureManifest(onProgress);
    Log::Info("MUST {} {}", BoolText(mustHaveInternet), m_AssetBundleLoader.ManifestText());
    if (m_AssetBundleLoader.HasManifest()) {
        Log::Info("Manifest loaded!");
        Log::Info("RequestAllBundlesDownload [MANIFEST]");
        co_await m_AssetBundleLoader.AsyncLoadingAllBundles(onProgress);
    }
    StopwatchMaster::StopAndLog("DownloadManifest", "Total bundle downloaded lasted for {0}");
}

void AssetBundleKestruneController::OnSuccessfulLoadingBundles() {
    const int room = IStartRooms::Get().LastActiveRoom();
    // For a room that is not on the device, asking starts its download.
    const bool haveRoom = IStartRooms::Get().HaveRoom(room);
    Log::Info("AssetBundles >>> [Have room: {}], [Current room: {}]", BoolText(haveRoom), room);
    // Online, a missing room opens no window. Offline, the window gets this same method as its
    // callback, so the question can repeat until the room is there or the connection is back.
    if (haveRoom || !ContentServer::IsConfigured() || Device::IsOnline()) return;
    IBundleNetwork::Get().TellNoInternet({this, &AssetBundleKestruneController::OnSuccessfulLoadingBundles});
}

void AssetBundleKestruneController::FinishLoading(bool succeeded) {
    if (!succeeded) {
        Log::Info("LOADING >>> FAIL");
        IBundleNetwork::Get().HoldTheStart();
        return;
    }
    Log::Info("LOADING >>> Success");
    // Saved after a success alone: a failed loading leaves the old version on record.
    VersionValidator::SetSavedVersion(ApplicationHelper::Version());
    m_AllBundleInited = m_HasLoadedForScene = true;
}

bool AssetBundleKestruneController::CheckInternetReachability() {
    if (Device::IsOnline()) return true;
    IBundleNetwork::Get().TellNoInternet({this, &AssetBundleKestruneController::CheckInternetReachabilityWithRestart});
    Log::Info("AssetBundles >>> No internet");
    return false;
}

void AssetBundleKestruneController::CheckInternetReachabilityWithRestart() {
    if (!CheckInternetReachability()) return;
    if (const auto manager = SceneStartManager::OfStartScene()) manager->RestartPreviousStage();
}

BundleProgress AssetBundleKestruneController::BundleProgressCallback() {
    if (!m_ProgressBundleView) return nullptr;
    return {m_ProgressBundleView, &ProgressBundleView::OnDowloadingBundleProgress};
}

} // namespace qb
