#pragma once

#include "services/ads/ad_provider.hpp"
#include "services/persistent_controller.hpp"

namespace qb {

struct AdsConfig {
    /// The network is not started; a window stands in for every advertisement.
    bool debugAds = false;
    bool enabledAds = true;

    DESCRIBE(AdsConfig, (), debugAds, enabledAds)
};

/// What the network knows the game and its two kinds of advertisement by.
struct AdsKeys {
    /// They are deployment settings, with no built-in value.
    static AdsKeys FromSettings();

    const std::string& UnitOf(AdFormat format) const {
        return format == AdFormat::Rewarded ? RewardUnit : InterstitioalUnit;
    }

    std::string AppID;
    std::string RewardUnit;
    std::string InterstitioalUnit;
};

/// The game's one gateway to advertisements. It keeps them loaded, mutes the game while one plays and reports revenue.
/// A rewarded callback is only ever called with true: when nothing is shown or earned, it is not called at all.
class AdsController : public PersistentController<AdsController> {
public:
    /// Counts a view on the player's profile and, once rewarded, restarts the pause between interstitials.
    static void ShowRewardedVideo(Callback<bool> callback);
    /// Does neither.
    void ShowRewardedInstance(Callback<bool> callback);
    /// The callback comes when the network pays for the showing, with false.
    static void ShowInterstitial(Callback<bool> callback);

    // True in debug mode, and when the game has no advertisement service.
    static bool IsRewardReady() { return !Instance() || Instance()->IsRewardedAdReady(); }
    static bool IsInterAdReady() { return !Instance() || Instance()->IsInterstitialAdReady(); }

    /// Start-up waits for this, but not for the network's answer.
    bool IsMaxSdkInitialized() const { return m_IsMaxSdkInitialized; }
    bool IsDebug() const;
    bool IsEnabled() const { return adsConfig.enabledAds; }
    void SetDebugAds(bool isOn) { adsConfig.debugAds = isOn; }
    void SetEnableAds(bool isOn) { adsConfig.enabledAds = isOn; }

    /// With true, whenever a rewarded advertisement has loaded.
    static inline Event<bool> OnRewardedAdAvailableChange;
    static inline Event<> OnRewardedAdShown;
    static inline Event<> OnInterstitialAdShown;
    // An advertisement covers the screen; it is gone.
    static inline Event<> OnSomeAdCatchScreen;
    static inline Event<> OnSomeAdReturnScreen;

private:
    bool IsRewardedAdReady() const;
    bool IsInterstitialAdReady() const;

    void StartOnce() override;
    void AtSdkInitialized();
    void ListenToInterstitials();
    void ListenToRewarded();
    void Load(AdFormat format) const;
    /// Asks for a load when nothing is loaded; true when an advertisement is ready.
    bool Prepare(AdFormat format) const;
    Routine LoadAgainSoon(AdFormat format);

    void ShowDummyWindow(Callback<> onClosed) const;
    void ShowRewarded(Callback<bool> callback);
    void CatchScreen(AdFormat format);
    void ReturnScreen(AdFormat format);
    void AtReward(const AdInfo& info);
    void AtInterstitialPaid(const AdInfo& info);

    AdsConfig adsConfig;
    AdsKeys m_Keys;
    Callback<bool> m_InterCallback;
    Callback<bool> m_RewardedCallback;
    /// The game's volume before the advertisement muted it.
    float m_Volume = 1;
    bool m_IsMaxSdkInitialized = false;

    DESCRIBE(AdsController, (), adsConfig)
};

} // namespace qb
