/*
 * Paces interstitials by taps, completed tasks and a timer. AddTap leads to ShowInterstitial,
 * which asks Refusal for an obstacle and, if there is none, resets the pacing and hands over to
 * AdsController. The callback from there counts the view and refills the pause. An empty
 * m_TimeToShowTimer is the off switch that the other methods test.
 */
#include "services/ads/interstitial_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/startup/start_managers.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/interstitial_data_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/analytics/analytic_params.hpp"

namespace qb {
namespace {

// False also when the scene has no SceneStartManager, so CountView does not wait for ever.
bool IsSceneStarting() {
    const auto manager = World::Find<SceneStartManager>();
    return manager && !manager->IsStarted();
}

} // namespace

REGISTER(InterstitialController, Stage{Phase3, -5}, IgnoreOtherStages{},
         SceneBeanController{.context = BeanContext::GlobalContext});

void InterstitialController::StartOnce() {
    const ConstantsSheet flags = BalanceMaster::GetFlagsConfig();
    const ConstantsSheet constants = BalanceMaster::GetConstantsConfig();
    const int enabled = flags->GetInt("AdsInterstitialEnabled", 1);
    const float cooldown = constants->GetFloat("AdsInterstitialCooldown", 300);
    m_AdsInterstitialTaps = constants->GetInt("AdsInterstitialTaps", 3);
    m_AdsInterstitialFirstLaunchFromTask = constants->GetInt("AdsInterstitialFirstLaunchFromTask", 10);
    m_InterEventOn = flags->GetInt("InterEventOn", 1) == 1;
    Log::Info("Interstitial >>> AdsInterstitialEnabled from flags: {}", enabled);
    // Returning here leaves the timer empty, which makes Refusal turn down each attempt.
    if (enabled != 1) return;

    Log::Info("Interstitial >>> Start timer");
    m_TimeToShowTimer.emplace(0, cooldown, 1);
    Log::Info("Interstitial >>> AdsInterstitialCooldown = {}", cooldown);
    StartNewTimeToShowTimer();
    // Starts with a full count, so the first tap already makes an attempt. After a showing the
    // count is 0, and with a limit of 3 the third tap is the next to try.
    m_CurrentTaps = m_AdsInterstitialTaps;
}

void InterstitialController::StartNewTimeToShowTimer() {
    if (!m_TimeToShowTimer) return;
    Log::Info("Interstitial >>> killed and start new interstitial timer");
    m_TimeToShowTimer->SetTimerToMax();
    m_TimeToShowTimer->Start();
}

void InterstitialController::Update() {
    // The focus is checked before Tick, so the timer stands still while the game is in the
    // background.
    if (!m_TimeToShowTimer || !World::HasFocus() || !m_TimeToShowTimer->Tick()) return;
    Log::Info("Interstitial >>> OnTimeToShowTimerComplete");
    m_TimeToShowTimer->Stop();
    m_IsTimerBetweenAdsComplete = true;
}

bool InterstitialController::IsInterstitialUnlockedByTasks() const {
    return m_TimeToShowTimer && m_CurrentTask >= m_AdsInterstitialFirstLaunchFromTask;
}

void InterstitialController::AddTap() {
    // A refused attempt leaves the count as it is, so each further tap tries again until one gets
    // through.
    if (++m_CurrentTaps >= m_AdsInterstitialTaps) {
        ShowInterstitial();
    } else {
        Log::Info("Interstitial >>> do more actions to I can show you interstitial: {}/{}", m_CurrentTaps,
                  m_AdsInterstitialTaps);
    }
}

std::optional<std::string_view> InterstitialController::Refusal() const {
    if (!m_TimeToShowTimer) return "Interstitial >>> Interstitial disabled";
    if (!IsInterstitialUnlockedByTasks()) {
        return "Interstitial >>> Task < m_AdsInterstitialFirstLaunchFromTask, so too early to show Interstitial";
    }
    if (!m_IsTimerBetweenAdsComplete) return "Interstitial >>> Timer still running, so Too early to show Interstitial";
    if (SceneController::IsStartNow()) return "Interstitial >>> Start scene active, so no interstitial man";
    return std::nullopt;
}

void InterstitialController::ShowInterstitial() {
    if (const auto refusal = Refusal()) {
        Log::Write(LogLevel::Info, std::string(*refusal));
        return;
    }
    Log::Info("Interstitial >>> ShowInterstitial");
    // The pause and the count are used up before the request, so even if nothing is loaded the
    // next attempt has to wait for the full cooldown.
    StartNewTimeToShowTimer();
    m_IsTimerBetweenAdsComplete = false;
    m_CurrentTaps = 0;
    AdsController::ShowInterstitial({this, &InterstitialController::OnInterstitialComplete});
}

void InterstitialController::OnInterstitialComplete() {
    Log::Info("Interstitial >>> OnInterstitialComplete");
    StartRoutine(CountView());
    // Refilled once more, so the pause runs from the end of this showing and not from the request.
    // With a cooldown of 300 and 30 already gone, it is back at 300.
    StartNewTimeToShowTimer();
}

// An interstitial that came with a scene switch may end before the new scene has its records.
Routine InterstitialController::CountView() {
    while (IsSceneStarting()) co_await NextFrame{};
    if (const auto player = World::Find<IAnalyticProfile>()) player->IncreaseInterstitialViews();
    if (const auto views = InterstitialDataController::Instance(); views && m_InterEventOn) {
        // Added before the count is read, so the day's first interstitial is reported as 1.
        views->AddView();
        AnalyticEvents::SendInterstitialWatchedEvent(views->GetViews());
    }
}

} // namespace qb
