#pragma once

#include "content/bundles/asset_bundle_loader.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class ProgressBundleView;

/// Brings the content up to date in the start scene: first the "flags" bundle, later the rest. It outlives that scene,
/// and everyone reaches the open bundles through it.
class AssetBundleKestruneController : public Controller<AssetBundleKestruneController> {
public:
    /// The loader of the running game; empty until the start scene has made one.
    static Ref<AssetBundleLoader> Loader();

    void Preload() override;
    OperationStatus Initing() override;

    AssetBundleLoader& GetAssetBundleLoader() { return m_AssetBundleLoader; }

    /// Starts the start-up loading, or asks for a connection where one is needed. Does nothing while a loading runs,
    /// or after one has succeeded for this start scene.
    void DownloadRestBundles();

    /// The "flags" download has ended, in whatever way, or was skipped.
    bool IsFlagsDownloadComplete() const { return m_IsFlagsDownloadComplete; }
    /// A start-up loading has succeeded.
    bool AllBundleInited() const { return m_AllBundleInited; }

    /// The result of a loading, for those who were subscribed when it began. Failed downloads do not make it false.
    Event<bool> OnComplete;

    /// The longest that the start waits for the content server, for the flags and the rest together, from the
    /// start scene's first stage or from the player's retry. What has not come by then is asked for again at the next
    /// start, and the player plays on with the content on the device.
    static constexpr double kHostSeconds = 7;

private:
    /// Runs a step of the start-up until the start's time for the server ends; then the step ends, with the downloads
    /// that it began.
    Routine WithinHostTime(Routine step, std::string_view what);
    Routine DownloadFlags();
    Routine FetchFlags();
    void ClearOutdatedDownloads();
    Routine LoadingAssetBundles(bool mustHaveInternet, Event<bool> onComplete);
    Routine DownloadStartUpBundles(bool mustHaveInternet);
    /// Makes sure of the room that the player has come to.
    void OnSuccessfulLoadingBundles();
    void FinishLoading(bool succeeded);

    /// Opens the no-internet window when the device is offline.
    bool CheckInternetReachability();
    void CheckInternetReachabilityWithRestart();

    BundleProgress BundleProgressCallback();

    AssetBundleLoader m_AssetBundleLoader{this};
    /// Dies with the start scene.
    Ref<ProgressBundleView> m_ProgressBundleView;
    RoutineHandle m_Loading;
    /// When the start stops waiting for the content server.
    double m_HostDeadline = 0;
    bool m_HasAskedForRest = false;
    bool m_IsFlagsDownloadComplete = false;
    bool m_AllBundleInited = false;
    /// A start scene that the game returns to needs a loading of its own.
    bool m_HasLoadedForScene = false;

    DESCRIBE(AssetBundleKestruneController, ())
};

} // namespace qb
