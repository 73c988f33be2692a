/*
 * Connects the game's requests for advertisements to the provider's events. StartOnce reads the
 * keys and starts the provider, whose answer leads to AtSdkInitialized, where the handlers are
 * subscribed and the first loads requested. A showing then runs from Prepare through CatchScreen,
 * which mutes the game, to ReturnScreen, which brings the sound back and asks for the next load.
 * In debug mode a showing goes through DummyAdsWindow instead.
 */
#include "services/ads/ads_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/settings.hpp"
#include "framework/startup/progress_bundle_view.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/analytics/analytic_params.hpp"
#include "services/outside_services.hpp"
#include "services/testing/testing_flags.hpp"
#include "services/web/no_internet_controller.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr double kReloadDelay = 3;
constexpr std::string_view kConsentAsked = "ShowGDPR";

IAdProvider& Provider() { return *Outside().ads; }

void ShowProgress(float progress) {
    // The view is looked up on each call and may be gone by the time the network answers; then
    // nothing is drawn.
    if (const auto view = World::Find<ProgressBundleView>())
        view->DisplayApplovinMAxSdkLoadingProgress(progress, "Initialization");
}

void AskForConsentOnce() {
    if (Provider().IsUserConsentSet() || Provider().HasUserConsent() || Prefs::GetInt(kConsentAsked) != 0) return;
    // Saved before the dialog opens, so the question is not repeated even if the game is closed
    // while the dialog is up.
    Prefs::SetInt(kConsentAsked, 1);
    Prefs::Save();
    Provider().ShowConsentDialog();
}

// Serves both formats; the caller passes the label, "Reward" or "Interstitial", that the log and
// the analytics event carry.
void ReportRevenue(const std::string& format, const AdInfo& info) {
    const std::string country = Provider().GetSdkConfiguration().CountryCode;
    Log::Info(
        "Applovin MAX Sdk OnRewardAdRevenuePaidEvent: adFormat = {}, adPlacement = {}, adUnitIdentifier = {}, "
        "countryCode = {}, networkName = {}, revenue = {}, currency = USD",
        format, info.Placement, info.AdUnitIdentifier, country, info.NetworkName, info.Revenue);
    AnalyticEvents::SendReportRevenue(
        {format, info.Placement, info.AdUnitIdentifier, country, info.NetworkName, info.Revenue, "USD"});
}

} // namespace

REGISTER(AdsController, Stage{Phase1, -10, kAnalyticProxy}, IgnoreOtherStages{});

AdsKeys AdsKeys::FromSettings() {
    const Settings& settings = Settings::Current();
    return {settings.Key("adsAppId"), settings.Key("adsRewardedUnit"), settings.Key("adsInterstitialUnit")};
}

bool AdsController::IsDebug() const { return adsConfig.debugAds || TestingFlags::GetValue("DebugAds"); }

// Debug mode is tested first, so the provider is not consulted there.
bool AdsController::IsRewardedAdReady() const { return IsDebug() || Provider().IsReady(AdFormat::Rewarded); }

bool AdsController::IsInterstitialAdReady() const { return IsDebug() || Provider().IsReady(AdFormat::Interstitial); }

void AdsController::StartOnce() {
    Log::Info("AppLovin SDK Init: {}", Outside().ads ? "False" : "True");
    ShowProgress(0);
    Log::Info("AppLovin SDK Init started");
    m_Keys = AdsKeys::FromSettings();
    // Set before the provider is started, and in the fake start too, because start-up waits for
    // this flag and would otherwise hang on a network that is off or slow.
    m_IsMaxSdkInitialized = true;
    if (IsDebug() || !IsEnabled()) {
        Log::Info("AppLovin SDK Init: fake init");
        return;
    }
    Log::Info("AppLovin SDK Init: Android fast init");
    ShowProgress(1);
    // Subscribed before Initialize, so that the answer cannot be missed.
    Provider().OnSdkInitializedEvent.Subscribe(this, &AdsController::AtSdkInitialized);
    Provider().Initialize(m_Keys.AppID);
    AskForConsentOnce();
}

void AdsController::AtSdkInitialized() {
    Log::Info("AppLovin SDK is initialized, start loading ads");
    // The network may answer before the flags have arrived.
    const ConstantsSheet flags = BalanceMaster::GetFlagsConfig();
    // Interstitials are on unless the flags say otherwise: a sheet that is absent or lacks the
    // entry counts as 1, while a value of 0 leaves them without listeners and without a first
    // load.
    if (!flags || flags->GetInt("AdsInterstitialEnabled", 1) == 1) {
        ListenToInterstitials();
        Load(AdFormat::Interstitial);
    }
    ListenToRewarded();
    Load(AdFormat::Rewarded);
    ShowProgress(1);
}

void AdsController::ListenToInterstitials() {
    AdEvents& events = Provider().Events(AdFormat::Interstitial);
    events.OnAdLoadedEvent.Subscribe(this, [] {
        Log::Info(
            "Interstitial ad is ready to be shown. MaxSdk.IsInterstitialReady(interstitialAdUnitId) will now "
            "return 'true'");
    });
    events.OnAdLoadFailedEvent.Subscribe(this, [this](const AdError& error) {
        Log::Info("Interstitial ad failed to load. We recommend re-trying in 3 seconds; errorCode {}", error.Code);
        // A load that fails again comes back here, so attempts go on until one succeeds.
        StartRoutine(LoadAgainSoon(AdFormat::Interstitial));
    });
    events.OnAdDisplayFailedEvent.Subscribe(this, [this](const AdError& error) {
        Log::Info("Interstitial ad failed to display. We recommend loading the next ad; errorCode {}", error.Code);
        ReturnScreen(AdFormat::Interstitial);
    });
    events.OnAdHiddenEvent.Subscribe(this, [this] {
        Log::Info("Interstitial ad is hidden. Pre-load the next ad");
        ReturnScreen(AdFormat::Interstitial);
        // Raised after ReturnScreen, so listeners find the volume already restored. A failed
        // display does not raise it.
        OnInterstitialAdShown();
    });
    events.OnAdRevenuePaidEvent.Subscribe(this, &AdsController::AtInterstitialPaid);
}

void AdsController::ListenToRewarded() {
    AdEvents& events = Provider().Events(AdFormat::Rewarded);
    events.OnAdLoadedEvent.Subscribe(this, [] {
        Log::Info("ADS >>> Rewarded видео скачано!");
        OnRewardedAdAvailableChange(true);
    });
    events.OnAdLoadFailedEvent.Subscribe(this, [this](const AdError& error) {
        Log::Info("ADS >>> Rewarded видео не смогло скачаться: {}", error.Message);
        StartRoutine(LoadAgainSoon(AdFormat::Rewarded));
    });
    events.OnAdDisplayFailedEvent.Subscribe(this, [this](const AdError& error) {
        Log::Info("Rewarded ad failed to display. We recommend loading the next ad; adUnitId {}; errorCode {}",
                  m_Keys.RewardUnit, error.Message);
        ReturnScreen(AdFormat::Rewarded);
        AdsErrorWindow::TryShow();
    });
    // Comes whether or not the reward was earned; the reward itself is handled in AtReward.
    events.OnAdHiddenEvent.Subscribe(this, [this](const AdInfo& info) {
        Log::Info("Rewarded ad is hidden. Pre-load the next ad; adUnitId = {}", info.AdUnitIdentifier);
        ReturnScreen(AdFormat::Rewarded);
    });
    events.OnAdReceivedRewardEvent.Subscribe(this, &AdsController::AtReward);
    events.OnAdRevenuePaidEvent.Subscribe(this, [](const AdInfo& info) { ReportRevenue("Reward", info); });
}

void AdsController::Load(AdFormat format) const {
    if (format == AdFormat::Rewarded) Log::Info("ADS >>> Rewarded видео начало загружаться!");
    Provider().Load(format, m_Keys.UnitOf(format));
}

// The provider raises its events in a later frame, so a load requested here has usually not
// finished by the second check. With LocalAdProvider, a request that finds nothing loaded gets
// false, and a later one profits from the load.
bool AdsController::Prepare(AdFormat format) const {
    if (!Provider().IsReady(format)) Load(format);
    return Provider().IsReady(format);
}

Routine AdsController::LoadAgainSoon(AdFormat format) {
    // The wait keeps a network without fill from being asked again at once: a load that fails at
    // second 0 is repeated at second 3.
    co_await Seconds{kReloadDelay};
    Load(format);
}

void AdsController::ShowRewardedVideo(Callback<bool> callback) {
    // Holds its own copy of the callback, since the reward arrives long after this method has
    // returned.
    const auto restartPauseAndReward = [callback](bool isRewarded) {
        const auto pacer = InterstitialController::Instance();
        if (isRewarded && pacer) pacer->StartNewTimeToShowTimer();
        callback(isRewarded);
    };
    // The view counts even when no advertisement turns out to be loaded.
    const auto player = World::Find<IAnalyticProfile>();
    if (player && NoInternetController::HasInternet() && !Instance()->IsDebug()) player->IncreaseAddViews();
    Instance()->ShowRewardedInstance({kNoOwner, restartPauseAndReward});
}

void AdsController::ShowRewardedInstance(Callback<bool> callback) {
    // The connection is checked before debug mode, so the error window appears offline even when
    // advertisements are faked. ShowInterstitial checks in the opposite order.
    if (NoInternetController::NoInternet()) {
        AdsErrorWindow::TryShow();
    } else if (IsDebug()) {
        ShowDummyWindow({kNoOwner, [callback] { callback(true); }});
    } else {
        ShowRewarded(std::move(callback));
    }
}

void AdsController::ShowDummyWindow(Callback<> onClosed) const {
    const auto windows = WindowsController::Instance();
    const auto window = windows ? windows->TryGetWindow<DummyAdsWindow>() : nullptr;
    // Without such a window in the scene, onClosed is dropped and does not run.
    if (window) window->Set(m_Keys.AppID, std::move(onClosed)).Show();
}

void AdsController::ShowRewarded(Callback<bool> callback) {
    try {
        if (!Prepare(AdFormat::Rewarded)) return;
        // Stored only once an advertisement is ready, and before the showing starts, because
        // AtReward calls it.
        m_RewardedCallback = std::move(callback);
        CatchScreen(AdFormat::Rewarded);
    } catch (const std::exception& failure) {
        Log::Error("_SOMEERROR ListenAdsCallback {}", failure.what());
    }
}

void AdsController::ShowInterstitial(Callback<bool> callback) {
    AdsController& ads = *Instance();
    if (ads.IsDebug()) {
        ads.ShowDummyWindow({kNoOwner, [callback] {
                                 callback(true);
                                 OnInterstitialAdShown();
                             }});
    } else if (NoInternetController::HasInternet()) {
        ads.m_InterCallback = std::move(callback);
        if (ads.Prepare(AdFormat::Interstitial)) ads.CatchScreen(AdFormat::Interstitial);
        // Asks for the next one while this one plays. LocalAdProvider empties the slot in Show, so
        // the load can begin straight away.
        ads.Load(AdFormat::Interstitial);
    }
}

// Needs a ready advertisement. Since IsReady is false while one is on screen, a second call cannot
// save the muted volume over the real one.
void AdsController::CatchScreen(AdFormat format) {
    Provider().Show(format);
    // Saving after Show is early enough, because the events that lead to ReturnScreen come in a
    // later frame. A volume of 0.6 is kept here, played as 0 and set to 0.6 again afterwards.
    m_Volume = AudioSource::GlobalVolume();
    AudioSource::SetGlobalVolume(0);
    OnSomeAdCatchScreen();
}

// Counterpart of CatchScreen for both a closed advertisement and one that failed to display;
// without it the game would stay mute.
void AdsController::ReturnScreen(AdFormat format) {
    Load(format);
    AudioSource::SetGlobalVolume(m_Volume);
    OnSomeAdReturnScreen();
}

void AdsController::AtReward(const AdInfo& info) {
    Log::Info("Rewarded ad was displayed and user should receive the reward; adUnitId = {}", info.AdUnitIdentifier);
    // The reward may come before the hidden event, so the sound is restored here already.
    // ReturnScreen later sets the same value again.
    AudioSource::SetGlobalVolume(m_Volume);
    m_RewardedCallback(true);
    OnRewardedAdShown();
    AnalyticEvents::SendAdsVeiwed();
}

// The interstitial callback hangs on payment, not on the closing of the advertisement, which
// ListenToInterstitials handles separately.
void AdsController::AtInterstitialPaid(const AdInfo& info) {
    ReportRevenue("Interstitial", info);
    if (m_InterCallback) {
        m_InterCallback(false);
        Log::Info("AdsController >> interstitial_callback");
    } else {
        Log::Error("AdsController >> interstitial_callback is null");
    }
}

} // namespace qb
