/*
 * Lays out the start-up of three scenes as ordered stages, with conditions to wait for and actions
 * to run where a stage needs them. The start scene waits on services, save and bundles; the meta
 * scene splits its loading around a room check; the core scene loads its entities in one pass. The
 * lambdas outlive the call to `AddStages`, so they hold its locals by copy.
 */
#include "scenes/scene_start_managers.hpp"

#include "contact/bug_report_controller.hpp"
#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "framework/save/data_full_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/data_manager_configurator.hpp"
#include "meta/rooms/meta_room_check_controller.hpp"
#include "scenes/start_screen_controller.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/web/web_manager.hpp"

namespace qb {

REGISTER(StartSceneStartManager, SceneBeanController{});
REGISTER(MetaSceneStartManager);
REGISTER(CoreSceneStartManager);

namespace {

AssetBundleKestruneController& BundleController() { return *AssetBundleKestruneController::Instance(); }

} // namespace

void StartSceneStartManager::AddStages(MasterMachine& machine) {
    const auto screen = Entities().GetControlEntityByName("StartScreenController").As<StartScreenController>();
    const auto areAdsReady = [] { return AdsController::Instance()->IsMaxSdkInitialized(); };
    const auto areFlagsLoaded = [] { return BundleController().IsFlagsDownloadComplete(); };
    const auto isSaveLoaded = [] { return DataFullController::Instance()->IsLoadingComplete(); };
    const auto isSaveChosen = [] { return !DataFullController::Instance()->IsChoiceAsked(); };
    const auto areBundlesReady = [] { return BundleController().AllBundleInited(); };
    const auto isRoomPreloaded = [screen] { return screen->SceneLoadComplete(); };
    const auto downloadBundles = [] { BundleController().DownloadRestBundles(); };

    machine.AddStage({"Start init stage", Phase1})
        .AddStage({"MaxSDK initing stage (StartScene)",
                   Phase1p5,
                   {areAdsReady, areFlagsLoaded},
                   {this, &StartSceneStartManager::ApplyFlags}})
        .AddStage({"DataManager loading stage (StartScene)",
                   Phase2,
                   {isSaveLoaded},
                   {this, &StartSceneStartManager::LoadAllEntities}})
        .AddStage({"Asset Bundles loading stage (StartScene)", Phase2p5, {isSaveChosen}, {this, downloadBundles}})
        .AddStage({"Controllers loading stage", Phase3, {areBundlesReady}})
        .AddStage({"Костыли stage", Phase4, {isRoomPreloaded}});
}

// Has to run after the flags have arrived, which is why `areFlagsLoaded` is among its stage's
// conditions.
void StartSceneStartManager::ApplyFlags() const {
    WebManager::SetValuesFromFlags();
    BundleController().GetAssetBundleLoader().SetValuesFromFlags();
    m_BugReportController->SetNewWaitingBugButton();
}

void MetaSceneStartManager::AddStages(MasterMachine& machine) {
    // The holiday's record joins them: the room selection reads the current holiday as it loads.
    ControlEntities early{Entities().GetControlEntity("PlayTypeMaster")};
    // The holidays entity may be absent, and is then left out.
    if (const auto holidays = Entities().FindControlEntity("HolidaysController")) early.push_back(holidays);
    early.push_back(Entities().GetControlEntity("SelectRoomController"));
    const auto loadEarly = [this, early] {
        // `loadRest` uses the same data manager without configuring it, so this has to happen in
        // the earlier stage.
        ConfigureDataManager();
        DataManagerConfigurator::LoadEntities(early, early, *GetDataManager());
    };
    const auto loadRest = [this, early] {
        ControlEntities rest = GetControlEntities();
        // What `loadEarly` has loaded is taken out of this copy so that it is not loaded twice: of
        // ten entities with three early ones, seven remain.
        for (const auto& entity : early) std::erase(rest, entity);
        DataManagerConfigurator::LoadEntities(rest, GetControlEntities(), *GetDataManager());
    };
    // Holds back `loadRest`, so that during the check only the early entities are loaded.
    const auto isRoomChecked = [] { return MetaRoomCheckController::Instance()->IsChecked(); };

    machine.AddStage({"DataManager loading stage (MetaScene)", PhaseM1, {}, {this, loadEarly}})
        .AddStage({"CheckRoom stage", PhaseMCheckRoom})
        .AddStage({"Loading data stage", PhaseMLoadingData, {isRoomChecked}, {this, loadRest}})
        .AddStage({"Start init stage", PhaseM2})
        .AddStage({"костыли", PhaseM3});
}

void CoreSceneStartManager::AddStages(MasterMachine& machine) {
    // No room check stands between loading and initializing here, so the loading needs no split
    // and no condition.
    machine
        .AddStage(
            {"DataManager loading stage (CoreScene)", PhaseC1, {}, {this, &CoreSceneStartManager::LoadAllEntities}})
        .AddStage({"Start init stage", PhaseC2})
        .AddStage({"костыли", PhaseC3});
}

} // namespace qb
