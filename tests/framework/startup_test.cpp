#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/loading_screen.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/startup/start_managers.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

// The order in which controllers must start. Those of features that the game does not have yet are listed too, so
// that each finds its place.
constexpr std::string_view kStartOrder =
    "CorvaneController BugReportController AdsController AssetBundleKestruneController AnalyticInit "
    "LocalizationMaster DataFullController StartScreenController StartPhase2 MiniGameMaster StartPhase2p5 "
    "StartPhase3 InterstitialDataController InterstitialController DateSaveDataController SoundController "
    "TestingController NoInternetController PlayerController NotificationsController StartPhase4 PlayButtonEnabler "
    "SceneController ";
constexpr std::string_view kMetaOrder =
    "CorvaneSecondaryController MiniGameMaster MetaRoomCheckController InterstitialDataController SoundController "
    "PlayTypeMaster TutorialController DateSaveDataController GameItemInfoController LocalizationMaster "
    "RoomObjectsController ShopBoostersController WindowsController CollectionMirrorController DialogController "
    "ShopDailyController GameItemsMirrorController UIMaster RateUsController SettingsController SceneController "
    "ShopSpecialController SelectRoomController ShopCoinAdsController ShopController SoftCurrencyController "
    "NoInternetController NoEnergyController ShopBoxesController ShopSoftController EnergyCurrencyController "
    "MetaInterfaceHider PlayerController CurrencyValidator InputController PocketMirrorController "
    "BoosterInfoController TestingController NotificationsController HardCurrencyController XpCurrencyController "
    "RayClickMaster FindMeController ShopHardController TasksMirrorController EnergyAdsController HolidaysController "
    "EventsController "
    "EventShopModulesController SmartInappEventModuleController ShopSmartIappsController ShopFlashSaleController "
    "ShopEventRewardShopController ShopEventController HolidayViewController SupportMailController "
    "ShopSpecialEventController ShopFlashEventController ShopBoostersEventController NotEnoughCurrencyController "
    "DailyBonusDataController BattlePassController ShopBonusController ManagersIndicatorsController "
    "DailyBonusController EnableShopButtonController RadialLoader BlackScreen InventoryController "
    "AnimationRollOutController ";
constexpr std::string_view kCoreOrder =
    "CorvaneSecondaryController MiniGameMaster ShopController InterstitialDataController DateSaveDataController "
    "SelectionController GameItemController PlayTypeMaster TutorialController SoundController MergeController "
    "AutoUpgradeController InventoryController AdsActionController GameItemInfoController ShopBoxesController "
    "ShopDailyController EnergyCurrencyController XpCurrencyController InterfaceHider PocketController "
    "DoublerController ShopHardController JokerController RateUsController ClickSpawnController "
    "ShopCoinAdsController TransformationController MotionController InfoPanelController TileController "
    "SceneController DailyQuestController LockedController WindowsController RefreshDailyQuestDataService "
    "RefreshDailyQuestService DailyTimeController TweenerMaster ShopSpecialController PlayerController "
    "CurrencyValidator CollectController ShopBoostersController ChestController SplitterController BubbleController "
    "TakeOverItemsController TestingController InputController TasksController TeslaController "
    "SoftCurrencyController WarchSpeedUpController RewindController UIMaster CollectionController "
    "NotEnoughCurrencyController LocalizationMaster ShopBonusController SellController ShopSoftController "
    "HardCurrencyController AutoSpawnController NoEnergyController BoosterInfoController DailyDataController "
    "ClientTaskController FindMeController EventsController BattlePassController TileSpecialMechanicsController "
    "EventShopModulesController ShopFlashSaleController ShopEventRewardShopController HolidayViewController "
    "HolidayBoardController ShopEventController ShopSpecialEventController ShopFlashEventController "
    "ShopBoostersEventController "
    "ManagersIndicatorsController SmartInappEventModuleController ShopSmartIappsController "
    "ClickSpawnRestoreServiceSaver ClickSpawnRestoreService EnableShopButtonController NotificationsController "
    "AnimationRollOutController ";

class StartupTest : public GameTest {
protected:
    void ExpectOrder(std::string_view roster) {
        const auto manager = World::Find<SceneStartManager>();
        WaitUntil([&] { return manager->IsStarted(); });
        std::vector<std::string_view> started;
        for (const MasterStage& stage : manager->Machine().GetStages()) {
            for (const auto& member : stage.GetControlEntitiesWithOrder()) started.push_back(member.key);
        }
        std::vector<std::string_view> expected = SplitTrimmed(roster, ' ');
        std::erase_if(expected, [](std::string_view name) { return !ClassInfo::Find(name); });
        EXPECT_EQ(started, expected) << World::SceneName();
    }
};

TEST_F(StartupTest, EveryControllerStartsInItsPlace) {
    Frames();
    ExpectOrder(kStartOrder);
    EnterRoom();
    ExpectOrder(kMetaOrder);
    SwitchScene();
    ExpectOrder(kCoreOrder);
}

TEST_F(StartupTest, TheBackKeyLeadsFromTheBoardToTheRoomAndThenOut) {
    EnterBoard();
    Input::SetBackHeld(true);
    Frames(10);
    Input::SetBackHeld(false);
    EXPECT_TRUE(SceneController::IsMetaNow());
    EXPECT_EQ(Logged("preload stage: DataManager loading stage (MetaScene)"), 2)
        << "one switch, however long the press";
    EXPECT_FALSE(World::IsQuitRequested()) << "the key is still down while the room starts";

    Play(3);
    Back();
    EXPECT_EQ(Logged("Quit"), 1);
}

TEST_F(StartupTest, TheBackKeyHeldWhileTheBoardStartsWaitsForTheBoard) {
    EnterRoom();
    World::Find<SceneController>()->LoadScene(Scenes::Core);
    WaitScene("Core");
    ASSERT_FALSE(World::Find<SceneStartManager>()->IsStarted());
    Input::SetBackHeld(true);
    WaitUntil([] { return SceneController::IsMetaNow(); }, "the room");
    Input::SetBackHeld(false);
    EXPECT_FALSE(World::IsQuitRequested());
}

TEST_F(StartupTest, LosingFocusOrQuittingBeforeTheRecordsAreLoadedSavesNothing) {
    Frames(2);
    Focus(false);
    Quit();
    EXPECT_FALSE(Data().Read("Data/DateSaveDataController.data"));
}

TEST_F(StartupTest, ASaveInAnyFrameOfASceneSwitchLosesNothing) {
    EnterBoard();
    const Value before = State();
    for (const Scenes scene : {Scenes::Meta, Scenes::Core, Scenes::Meta, Scenes::Core}) {
        const auto leaving = World::Find<SceneController>();
        leaving->LoadScene(scene);
        WaitUntil([&] {
            MiniGameMaster::ForceSave();
            World::Find<DataManager>()->SaveAllChange();
            return !leaving && World::Find<SceneStartManager>()->IsStarted();
        });
    }
    for (const char* field : {"board", "orders", "soft", "hard", "energy"}) {
        EXPECT_FALSE(before[field].IsNull()) << field;
        EXPECT_EQ(State()[field], before[field]) << field;
    }
}

TEST_F(StartupTest, TheStartSceneCanBeLoadedASecondTime) {
    EnterRoom();
    World::Find<SceneController>()->LoadScene(Scenes::Start);
    WaitScene("Start");
    EnterBoard();
    EXPECT_TRUE(SceneController::IsCoreNow());
}

TEST_F(StartupTest, TheStartScreenSaysWhatItWaitsForInThePlayersLanguage) {
    constexpr std::array<std::string_view, 4> kWaiting{"Loading", "Загрузка", "Connecting", "Подключение"};
    struct Case {
        std::string language, saveHost;
        std::string_view waiting, version;
    };
    for (const auto& [language, saveHost, waiting, version] :
         {Case{"en", "", "Loading", "Version: "}, Case{"ru", "", "Загрузка", "Версия: "},
          Case{"en", "http://127.0.0.1:9", "Connecting to server", "Version: "},
          Case{"ru", "http://127.0.0.1:9", "Подключение к\u00a0серверу", "Версия: "}}) {
        SCOPED_TRACE(fmt::format("{} {}", language, saveHost));
        if (IsRunning()) Quit();
        device->language = language;
        options.setup.settings.saveHost = saveHost;
        Start();
        std::vector<std::string> texts;
        const auto starts = [&](std::string_view start) {
            return std::ranges::any_of(texts, [&](const std::string& text) { return text.starts_with(start); });
        };
        const auto waits = [&] {
            texts = Texts();
            return std::ranges::any_of(kWaiting, starts);
        };
        WaitUntil(waits, "the label of the wait");
        EXPECT_TRUE(starts(waiting)) << fmt::format("{}", fmt::join(texts, " | "));
        EXPECT_TRUE(starts(version));
        EXPECT_EQ(starts(kWaiting[2]) || starts(kWaiting[3]), !saveHost.empty());
    }
}

TEST_F(StartupTest, TheLoadingScreenFillsAndLeaves) {
    OpenScene("");
    int completions = 0;
    LoadingScreen::Show({kNoOwner, [&] { ++completions; }});
    Play(0.5);
    EXPECT_TRUE(Shows("75%"));
    Play(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(World::Find<LoadingScreen>());
}

} // namespace
} // namespace qb
