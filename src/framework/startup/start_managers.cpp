/*
 * Drives a scene's start-up: Awake builds the stage machine from the subclass's stages and the
 * entities' attributes, then a routine runs it to its end. The data stages of subclasses set the
 * data manager that the getter hands out.
 */
#include "framework/startup/start_managers.hpp"

#include "framework/save/data_full_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/data_manager_configurator.hpp"
#include "framework/startup/scene_controller.hpp"

namespace qb {

Ref<SceneStartManager> SceneStartManager::OfStartScene() {
    return SceneController::IsStartNow() ? World::Find<SceneStartManager>() : nullptr;
}

void SceneStartManager::Awake() {
    m_Machine = CreateMachine();
    // Subscribed after the assignment, which replaces the whole machine, and before the routine
    // starts it, lest the event pass unheard.
    m_Machine.OnPreInitComplete.Subscribe(this, [] {
        if (const auto wholeSave = DataFullController::Instance()) wholeSave->SetLoadingComplete(false);
    });
    StartRoutine(CRT_Start());
}

MasterMachine SceneStartManager::CreateMachine() {
    m_MasterStartManager.Init();
    MasterMachine machine;
    AddStages(machine);
    m_MasterStartManager.SetByAttributes(machine);
    return machine;
}

Routine SceneStartManager::CRT_Start() {
    co_await m_Machine.Init();
    m_IsStarted = true;
}

void SceneStartManager::ShowOrderedControllers() {
    // Lists a second machine, so the running one keeps its place; the entity list is shared, and
    // its Init runs again.
    Log::Info("{}", MasterStartManager::GetStagesTree(CreateMachine()));
}

void SceneStartManager::ConfigureDataManager() {
    m_DataManager = DataManagerConfigurator::Configure(m_DataManagerTemplate);
}

void SceneStartManager::LoadAllEntities() {
    // Must come first: the loading below dereferences the manager that this sets.
    ConfigureDataManager();
    DataManagerConfigurator::LoadEntities(GetControlEntities(), GetControlEntities(), *m_DataManager);
}

} // namespace qb
