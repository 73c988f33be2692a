#include "framework/startup/scene_controller.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/startup/mini_game_master.hpp"

namespace qb {
namespace {

/// Longer than the curtain takes to close: a switch never waits for a curtain that does not move.
constexpr double kCurtainWait = 2;

/// Covers the room scene until its start-up has ended.
class BlackScreen : public Component, public IControlEntity {
    OperationStatus PostInit() override {
        SetActive(false);
        return {};
    }

    DESCRIBE(BlackScreen, (Component))
};
REGISTER(BlackScreen, Stage{PhaseM3, 20});

} // namespace

REGISTER(SceneController, Stage{Phase4, 100}, Stage{PhaseM2, 170}, Stage{PhaseC2, 290}, SceneBeanController{});

Scenes SceneController::SceneByName(std::string_view name) {
    return EnumFromName<Scenes>(name).value_or(Scenes::Start);
}

OperationStatus SceneController::Initing() {
    if (m_LoadSceneButton) m_LoadSceneButton->OnClick.Subscribe(this, &SceneController::OnClickLoadSceneButton);
    return {};
}

void SceneController::OnClickLoadSceneButton() {
    const Scenes next = IsMetaNow() ? Scenes::Core : Scenes::Meta;
    m_Dress->AtSwitchButton(next);
    LoadScene(next);
}

void SceneController::LoadScene(std::string_view sceneName) {
    if (std::exchange(m_IsLoadingNow, true)) return;
    RunIsolated(OnLeavingScene);
    Tweens::KillAll();
    StartRoutine(CRT_KillLateTweens());
    MiniGameMaster::ForceSave(true, false);
    m_Dress->AtSwitch(*this);
    StartRoutine(CRT_Load(std::string(sceneName)));
}

Routine SceneController::CRT_KillLateTweens() {
    co_await EndOfFrame{};
    Tweens::KillAll();
}

Routine SceneController::CRT_Load(std::string sceneName) {
    co_await NextFrame{};
    const auto load = World::LoadScene(std::move(sceneName), false);
    while (load->progress < SceneLoad::kReadyProgress) co_await NextFrame{};
    // The scene that was shown stays until the curtain is over it.
    for (double waited = 0; !m_Dress->Covers() && waited < kCurtainWait; waited += Time::Delta()) {
        co_await NextFrame{};
    }
    m_IsLoadingNow = false;
    load->allowSceneActivation = true;
}

} // namespace qb
