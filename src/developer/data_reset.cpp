/*
 * Sets the unlock and the testing flags aside, wipes the preferences, writes those back, then
 * deletes the save and asks for a new run.
 */
#include "developer/data_reset.hpp"

#include "developer/testing_controller.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/data_manager.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb::DataReset {

void EraseAndBeginAgain() {
    std::vector<std::pair<std::string, int>> kept;
    for (const std::string& key : Prefs::Keys()) {
        if (key == TestingController::kUnlockedKey || key.starts_with(TestingFlags::kPrefix)) {
            kept.emplace_back(key, Prefs::GetInt(key));
        }
    }
    // Whatever the loop above has not copied is lost here.
    Prefs::DeleteAll();
    for (const auto& [key, value] : kept) Prefs::SetInt(key, value);
    Prefs::Save();
    DataManager::SimpleDeleteData();
    World::RequestNewRun();
}

} // namespace qb::DataReset
