/*
 * Provides the data manager for a scene's data stage and uses it to hand out records. A manager
 * already in the world is preferred to a new one, so the template is needed only when none is
 * found.
 */
#include "framework/startup/data_manager_configurator.hpp"

#include "framework/save/data_manager.hpp"
#include "framework/startup/controller.hpp"

namespace qb::DataManagerConfigurator {
namespace {

Ref<DataManager> FindOrBuild(const Ref<DataManager>& managerTemplate) {
    const auto existing = World::FindAll<DataManager>();
    if (existing.size() > 1) Log::Error("you have more than one dataManager on scene");
    if (!existing.empty()) {
        Log::Info("data manager founded on scene");
        return existing.front();
    }
    if (!managerTemplate) throw Error("the data manager's template is missing");
    const Ref<DataManager> created = Instantiate(managerTemplate);
    Log::Info("data manager created");
    return created;
}

} // namespace

Ref<DataManager> Configure(const Ref<DataManager>& managerTemplate) {
    const Ref<DataManager> dataManager = FindOrBuild(managerTemplate);
    dataManager->Initing();
    return dataManager;
}

void LoadEntities(const ControlEntities& loading, const ControlEntities& linking, DataManager& dataManager) {
    auto dataControllers = WithRole<IDataController>(loading);
    // The sort is stable: with load orders 5, 1, 5 the second controller moves to the front and
    // the two fives keep their order from `loading`.
    std::ranges::stable_sort(dataControllers, {}, [](const auto& controller) { return controller->LoadOrder(); });
    dataManager.LoadAll(dataControllers);

    // Entities of `linking` that are not BaseControllers are left out; a master that is one finds
    // itself in the list.
    const auto controllers = WithRole<BaseController>(linking);
    for (const auto& master : WithRole<IMasterController>(linking)) master->LinkControllers(controllers);
}

} // namespace qb::DataManagerConfigurator
