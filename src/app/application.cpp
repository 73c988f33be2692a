/*
 * Sets up the state that one run of the game shares, and takes it down again. The constructor
 * opens the data folder before the services that are built on it, and loads the scene last, when
 * settings, device, resources and bundles are in place. The destructor quits the world and then
 * saves the preferences, unless the orderly quit was skipped.
 */
#include "app/application.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/run_state.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/bundle.hpp"
#include "engine/storage/prefs.hpp"
#include "services/outside_services.hpp"

namespace qb {

std::filesystem::path Application::ContentFolder() {
    return FileSystem::ProgramFolder().parent_path() / "share/quillbrook";
}

Application::Application(const Setup& setup, std::shared_ptr<IDeviceServices> device) {
    if (!is_directory(setup.resourcesFolder)) {
        throw Error("the game's content is missing from {}", setup.resourcesFolder.string());
    }
    OpenDataFolder(setup.dataFolder);
    Outside() = OutsideServices::Local(DataFolder());
    const Settings& settings = Settings::Current() = setup.settings;
    Device::Use(std::move(device), {settings.appVersion, settings.deviceId, settings.language, settings.reachability});
    Resources().Open(setup.resourcesFolder);
    SetPackagedBundlesFolder(setup.bundlesFolder);
    if (!setup.scene.empty()) World::LoadScene(setup.scene);
}

Application::~Application() {
    if (!m_QuitsInOrder) return;
    RunIsolated(World::Quit);
    Prefs::Save();
}

void Application::SetFocus(bool hasFocus) {
    World::SetFocus(hasFocus);
    if (!hasFocus) Prefs::Save();
}

// Members are destroyed after the destructor's body, so the reset follows the final save, and it
// happens even when the orderly quit is skipped.
Application::RunScope::~RunScope() { ResetRunState(); }

} // namespace qb
