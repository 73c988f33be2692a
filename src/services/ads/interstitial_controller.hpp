#pragma once

#include <optional>

#include "framework/time/master_timer.hpp"
#include "services/persistent_controller.hpp"

namespace qb {

/// Decides when an interstitial may be shown: after enough actions, enough orders of the first room, and a pause that
/// runs only while the game has the focus.
class InterstitialController : public PersistentController<InterstitialController> {
public:
    /// Counts one action of the player, and makes an attempt once there have been enough.
    void AddTap();
    /// One attempt, whatever the count.
    void ShowInterstitial();
    /// Refills the pause. One that has already run out stays over until the next interstitial.
    void StartNewTimeToShowTimer();

    /// Takes the number of completed orders of the first room.
    void SetCompleteTask(int count) { m_CurrentTask = count; }
    bool IsInterstitialUnlockedByTasks() const;

private:
    void StartOnce() override;
    void Update() override;
    /// Why no interstitial may be shown now, if so.
    std::optional<std::string_view> Refusal() const;
    void OnInterstitialComplete();
    Routine CountView();

    /// None while interstitials are switched off.
    std::optional<MasterTimer> m_TimeToShowTimer;
    bool m_IsTimerBetweenAdsComplete = false;
    int m_CurrentTaps = 0;
    int m_CurrentTask = 0;

    int m_AdsInterstitialTaps = 0;
    int m_AdsInterstitialFirstLaunchFromTask = 0;
    bool m_InterEventOn = false;

    DESCRIBE(InterstitialController, ())
};

} // namespace qb
