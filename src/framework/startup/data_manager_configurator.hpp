#pragma once

#include "framework/startup/master_machine.hpp"

namespace qb {

class DataManager;

/// The work of a scene's data stage.
namespace DataManagerConfigurator {

/// Finds the run's data manager, or makes it from the template, and has it forget the last scene's records.
Ref<DataManager> Configure(const Ref<DataManager>& managerTemplate);
/// Hands the data controllers of `loading` their records, then shows `linking` to its master controllers.
void LoadEntities(const ControlEntities& loading, const ControlEntities& linking, DataManager& dataManager);

} // namespace DataManagerConfigurator
} // namespace qb
