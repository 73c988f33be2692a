/*
 * Turns loss of focus, a quit and the back key into saves, scene changes and quit requests.
 * ForceSave is static and reaches the data manager through s_Instance, which PreInit sets, and the
 * start manager on the same node. While a OneSave is alive, saves are only noted in s_Held, and
 * the last to end makes one save of them.
 */
#include "framework/startup/mini_game_master.hpp"

#include "engine/device/device.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/startup/start_managers.hpp"

namespace qb {

REGISTER(MiniGameMaster, Stage{Phase2, 1, kAnalyticProxy}, Stage{PhaseM1, 1}, Stage{PhaseC1, 1}, SceneBeanController{});

void MiniGameMaster::ForceSave(bool isServer, bool forceServerSave) {
    if (s_Held.count > 0) {
        s_Held.isDue = true;
        // The flags add up: requests of (false, false) and (true, false) become a single save with
        // (true, false).
        s_Held.isServer |= isServer;
        s_Held.forceServerSave |= forceServerSave;
        return;
    }
    if (!s_Instance || !s_Instance->m_StartManager) return;
    if (const auto manager = s_Instance->m_StartManager->GetDataManager())
        manager->ForceSaveAll(isServer, forceServerSave);
}

MiniGameMaster::OneSave::~OneSave() {
    if (--s_Held.count > 0 || !s_Held.isDue) return;
    // Emptied before the save, so that nothing noted here is carried into the next OneSave.
    const auto held = std::exchange(s_Held, {});
    // An exception leaving a destructor would end the program.
    RunIsolated([&] { ForceSave(held.isServer, held.forceServerSave); });
}

OperationStatus MiniGameMaster::PreInit() {
    m_StartManager = GetComponent<ISceneStartManager>();
    if (!m_StartManager) {
        Log::Error("m_StartManagerComponent is not type of ISceneStartManager. Check object reference in editor");
    }
    s_Instance = this;
    return {};
}

OperationStatus MiniGameMaster::Initing() {
    Device::KeepScreenOn(true);
    Log::Info("Starting the scene {}", World::SceneName());
    return {};
}

void MiniGameMaster::Update() {
    if (m_IsQuiting || !m_SceneController || s_BackKeyHolder || !Input::IsBackHeld()) return;
    if (SceneController::IsCoreNow()) {
        Log::Info("To meta");
        m_SceneController->LoadScene(Scenes::Meta);
    } else {
        Log::Info("Quit");
        // The key can stay held for many frames, and this limits it to one quit request.
        m_IsQuiting = true;
        World::RequestQuit();
    }
}

void MiniGameMaster::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) ForceSave();
}

void MiniGameMaster::OnApplicationQuit() {
    if (m_StartManager) {
        // One listener's failure must not cost the player the save.
        for (const auto& listener : WithRole<IGameExitListener>(m_StartManager->GetControlEntities())) {
            RunIsolated([&] { listener->BeforeExit(); });
        }
        ForceSave();
    }
    Tweens::KillAll();
}

} // namespace qb
