/*
 * Starts the game and moves between its start, room and board scenes to check what holds during
 * and between them: the order in which controllers start, what the back key does while a scene is
 * still coming up, and that saves at awkward moments lose nothing. ExpectStagesKept works out the
 * order from the controllers' own markers and compares it with the one in the scene's stage
 * machine. Several tests act in the frames before a scene is started, so their waits are part of
 * what they check.
 */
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

// The later of each pair reads the state of the earlier as it starts, wherever both run.
constexpr std::pair<std::string_view, std::string_view> kReadsAtStart[] = {
    {"ShopDailyController", "ShopCoinAdsController"}, // the ladder of advertisements reads the daily table
    {"EventsController", "BattlePassController"},     // the prize track reads the festival on show
};

class StartupTest : public GameTest {
protected:
    /// Each controller of the scene starts once, in the first of its stages that the scene has, and by the marker's
    /// number within it; among equal numbers the scene's node order decides.
    void ExpectStagesKept() {
        SCOPED_TRACE(World::SceneName());
        const auto manager = World::Find<SceneStartManager>();
        WaitUntil([&] { return manager->IsStarted(); });
        const std::vector<MasterStage>& stages = manager->Machine().GetStages();
        // Gives stages.size() for a name that the machine lacks, which the loop below takes as the
        // sign to try the next marker.
        const auto stageOf = [&](std::string_view name) {
            const auto found = std::ranges::find(stages, name, &MasterStage::GetName);
            return static_cast<std::size_t>(found - stages.begin());
        };
        struct Place {
            std::size_t stage;
            int order;
            std::size_t node;
            // Compares the members in the order they are declared: stage 1 with number 9 comes
            // before stage 2 with number -5, and the node decides between equals.
            auto operator<=>(const Place&) const = default;
        };
        std::map<std::string, Place> expected;
        std::size_t node = 0;
        for (const Ref<IControlEntity>& entity : manager->GetControlEntities()) {
            const ClassInfo* info = ClassInfo::Of(*entity.GetObject());
            // An entity without class information or markers gets no place, yet still counts as a
            // node.
            for (const Stage* marker : info ? info->Markers<Stage>() : std::vector<const Stage*>{}) {
                if (stageOf(marker->name) == stages.size()) continue;
                expected.emplace(ClassName(*entity.GetObject()), Place{stageOf(marker->name), marker->order, node});
                break;
            }
            ++node;
        }
        std::vector<std::string> started;
        for (const MasterStage& stage : stages) {
            for (const auto& member : stage.GetControlEntitiesWithOrder()) started.push_back(member.key);
        }
        std::vector<std::string> roster;
        for (const auto& [name, place] : expected) roster.push_back(name);
        std::ranges::sort(roster, {}, [&](const std::string& name) { return expected.at(name); });
        // Compares whole lists, so a controller that starts twice, not at all or out of turn fails
        // here.
        EXPECT_EQ(started, roster);
        for (const auto& [earlier, later] : kReadsAtStart) {
            const auto first = std::ranges::find(started, earlier), second = std::ranges::find(started, later);
            // A scene that lacks one of the two has no order to keep.
            if (first == started.end() || second == started.end()) continue;
            EXPECT_LT(first - started.begin(), second - started.begin()) << later << " starts before " << earlier;
        }
    }
};

TEST_F(StartupTest, EveryControllerStartsInItsPlace) {
    Frames();
    ExpectStagesKept();
    EnterRoom();
    ExpectStagesKept();
    SwitchScene();
    ExpectStagesKept();
}

TEST_F(StartupTest, TheBackKeyLeadsFromTheBoardToTheRoomAndThenOut) {
    EnterBoard();
    Input::SetBackHeld(true);
    // Past the curtain's close, over which the room takes the board's place.
    Frames(45);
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
    // The press must fall before the board is started, or the test would show nothing.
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
    // Neither event may write a record before the records are read, for what it wrote would
    // replace the player's own.
    EXPECT_FALSE(Data().Read("Data/DateSaveDataController.data"));
}

TEST_F(StartupTest, ASaveInAnyFrameOfASceneSwitchLosesNothing) {
    EnterBoard();
    const Value before = State();
    // Ends on the board where it began, so that the two states describe the same scene.
    for (const Scenes scene : {Scenes::Meta, Scenes::Core, Scenes::Meta, Scenes::Core}) {
        const auto leaving = World::Find<SceneController>();
        leaving->LoadScene(scene);
        // The condition does the saving: it runs again and again until the switch is over.
        WaitUntil([&] {
            MiniGameMaster::ForceSave();
            World::Find<DataManager>()->SaveAllChange();
            // The old scene must be gone first, for its manager is started as well and would end
            // the wait at once.
            return !leaving && World::Find<SceneStartManager>()->IsStarted();
        });
    }
    for (const char* field : {"board", "orders", "soft", "hard", "energy"}) {
        // Two missing fields would be equal and prove nothing.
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
            // Refreshes the list that starts searches, so the checks after the wait look at the
            // texts of that moment.
            texts = Texts();
            return std::ranges::any_of(kWaiting, starts);
        };
        WaitUntil(waits, "the label of the wait");
        EXPECT_TRUE(starts(waiting)) << fmt::format("{}", fmt::join(texts, " | "));
        EXPECT_TRUE(starts(version));
        // The words about connecting must appear if, and only if, a host is set.
        EXPECT_EQ(starts(kWaiting[2]) || starts(kWaiting[3]), !saveHost.empty());
    }
}

TEST_F(StartupTest, TheLoadingScreenFillsAndLeaves) {
    OpenScene("");
    int completions = 0;
    LoadingScreen::Show({kNoOwner, [&] { ++completions; }});
    Play(0.5);
    EXPECT_TRUE(Shows("75%"));
    // 1.1 seconds in all: the screen has filled, called back once and removed itself.
    Play(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(World::Find<LoadingScreen>());
}

} // namespace
} // namespace qb
