#include "scenes/start_screen_controller.hpp"

#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "content/bundles/version_config.hpp"
#include "content/localization/localization_master.hpp"
#include "engine/device/device.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/text.hpp"
#include "framework/settings.hpp"
#include "framework/time/stopwatch_master.hpp"
#include "framework/util/string_ex.hpp"
#include "liveops/daily/daily_reward_speshial_logic.hpp"
#include "mechanics/special_spawn/special_logic_manager.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {

REGISTER(StartScreenController, Stage{Phase1p5, 30, kAnalyticProxy});

namespace {

constexpr int kFrameRate = 60;
constexpr auto kTotalStopwatch = "TotalTimeToLoad";
/// Longer than the curtain takes to close: the start never waits for a curtain that does not move.
constexpr double kCurtainWait = 2;

Routine WaitForTexts() {
    while (!Localization::Inited()) co_await NextFrame{};
}

/// Writes the program's version and the content's iteration into the label on its node, after the word `key` gives in
/// the player's language, or after `text` without a key.
class VersionLabel : public Component {
    void Start() override { StartRoutine(Write()); }

    Routine Write() {
        co_await WaitForTexts();
        GetComponent<Text>()->text = fmt::format("{} {} ({})", key.empty() ? text : Localize(key), Device::AppVersion(),
                                                 VersionConfig::Packaged().iteration);
    }

    std::string text = "Version: ";
    std::string key;

    DESCRIBE(VersionLabel, (Component), text, key)
};
REGISTER(VersionLabel);

/// What the start waits for: a server, or only the game's own content.
std::string WaitingText() {
    const Settings& settings = Settings::Current();
    const bool hasServer = !settings.contentHost.empty() || !settings.saveHost.empty() || !settings.liveOpsUrl.empty();
    return Localize(hasServer ? "start/connecting" : "start/loading");
}

void DEMO_CheckVersion() {
    constexpr auto kKey = "SavedAppVersion";
    const std::string saved = Prefs::GetString(kKey);
    Log::Info("saved: {}", saved);
    if (saved != Device::AppVersion()) Prefs::SetString(kKey, Device::AppVersion());
}

} // namespace

// A room that could not be downloaded sends the player back here, behind the closed curtain.
void StartScreenController::Start() {
    if (World::Find<ChangeScreenRoll>()) ChangeScreenRoll::DoRollOut();
}

OperationStatus StartScreenController::Initing() {
    StopwatchMaster::Start(kTotalStopwatch);
    Device::KeepScreenOn(true);
    Device::SetTargetFrameRate(kFrameRate);
    DEMO_CheckVersion();
    // A retry runs this stage again: what the last run began is replaced.
    m_UpdateTextCrt.Stop();
    m_UpdateTextCrt = StartRoutine(CRT_UpdateProgress());
    if (const auto bundles = AssetBundleKestruneController::Instance()) {
        bundles->OnComplete.UnsubscribeAll(this);
        bundles->OnComplete.Subscribe(this, &StartScreenController::AtBalanceLoaded);
    }
    return {};
}

OperationStatus StartScreenController::PostInit() {
    if (const auto bundles = AssetBundleKestruneController::Instance()) bundles->OnComplete.UnsubscribeAll(this);
    return {};
}

Routine StartScreenController::CRT_UpdateProgress() {
    // The tiny last dot keeps the blanks, and so the label's width, from being trimmed.
    static constexpr std::array kDots{"   ", ".  ", ".. ", "..."};
    co_await WaitForTexts();
    const std::string waiting = WaitingText();
    for (std::size_t step = 0;; step = step % (kDots.size() - 1) + 1) {
        m_PercentText->text = fmt::format("{}{}{}", waiting, kDots[step], StringExtention::SetFontSize(".", 1));
        co_await Seconds{0.4};
    }
}

void StartScreenController::AtBalanceLoaded(bool result) {
    if (!result) return;
    m_LoadingTextBlock->SetActive(true);
    LocalizationMaster::RefreshLocalization();
    Log::Info("Bundled Masters Refreshed");
    StartRoutine(CRT_LoadScene());
}

Routine StartScreenController::CRT_LoadScene() {
    StopwatchMaster::Start("LoadScene");
    co_await NextFrame{};
    m_RoomScene = World::LoadScene("Meta", false);
    while (m_RoomScene->progress < SceneLoad::kReadyProgress) co_await NextFrame{};
    OnLoadingComplete();
    StopwatchMaster::StopAndLog("LoadScene", "Time to load scene {0}");
    StopwatchMaster::StopAndLog(kTotalStopwatch, "Total Time To Load {0}");
}

void StartScreenController::OnLoadingComplete() {
    m_PlayButtonView->AddListener({this, &StartScreenController::SceneChange});
    m_SceneLoadComplete = true;
    Prefs::SetInt("qb_must_load_bundles", 0);
    m_LoadingTextBlock->SetActive(false);
    m_ProgressSliderView->Disable();
}

void StartScreenController::SceneChange() {
    if (std::exchange(m_IsEntering, true)) return;
    SpecialLogicManager::SetDict();
    DailyRewardSpeshialLogic::SetMainConfig();
    m_UpdateTextCrt.Stop();
    ChangeScreenRoll::DoRollIn(false, true);
    StartRoutine(CRT_EnterUnderTheCurtain());
}

// The start screen stays until the curtain is over it.
Routine StartScreenController::CRT_EnterUnderTheCurtain() {
    for (double waited = 0; !ChangeScreenRoll::HasClosed() && waited < kCurtainWait; waited += Time::Delta()) {
        co_await NextFrame{};
    }
    m_RoomScene->allowSceneActivation = true;
}

} // namespace qb
