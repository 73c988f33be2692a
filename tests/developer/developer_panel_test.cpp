/*
 * Drives the developer panel by simulated taps in a running game and reads the result back from
 * the live controllers, the state dump and the visible nodes. A test first prepares options,
 * content or a board, then unlocks, which also starts the game, enters the room or the board,
 * opens the panel and presses a button on one of its tabs. A table of cases feeds two
 * parameterized suites: one presses a button in the scene it is meant for, the other presses some
 * of the same buttons in the other scene and expects no change. Later fixtures add a local server
 * for downloaded sheets and a holiday with its own orders and pocket.
 */
#include <climits>
#include <regex>

#include "board/effects/merge_create_tween_builder.hpp"
#include "board/field/game_item_controller.hpp"
#include "board/field/play_type_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "developer/change_log_panel.hpp"
#include "developer/log_console.hpp"
#include "developer/testing_controller.hpp"
#include "developer/testing_panel.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/slider.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/event_shop/shop_event_module.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/order_sheet.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/ads/placeholder_ad.hpp"
#include "services/analytics/analytic_test_panel.hpp"
#include "services/testing/testing_flags.hpp"
#include "support/story_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kCode = "OpenSesame";

class DeveloperTest : public StoryTest {
public:
    // The code is in the options before a test body runs, so Unlock starts the game with it. A
    // test that needs another value has to change it before Unlock or Restart.
    DeveloperTest() { options.setup.settings.accessCode = std::string(kCode); }

    /// A tester's device, unlocked before the first scene.
    void Unlock() {
        Start();
        TestingController::SetSecretInsertedInPP(true);
    }
    // Needs the room or the board, where the button shows. The short play lets the panel appear
    // before the next tap looks for its nodes.
    void OpenPanel() {
        Tap("CheatButton");
        Play(0.2);
    }
    /// Opens the tab and taps the button, whose action comes in a later frame.
    void Press(std::string_view tab, std::string_view button) {
        OpenTab(tab);
        Tap(fmt::format("{}/{}", tab, button));
        Play(0.3);
    }
    // The tab that is already open has a button that is not interactable, so it is not tapped
    // again. The panel must be open, because Panel() is used without a null check.
    void OpenTab(std::string_view tab) {
        if (Panel()->ActivePanel() != tab) Tap(fmt::format("Tabs/{}", tab));
    }
    void Act(std::string_view action) { Press("Actions", action); }
    /// The room scene again, with its orders record.
    void WaitRecords() {
        WaitScene("Meta");
        // The instance is tested first because this is polled while the scene may still be
        // loading, when the controller need not exist yet.
        WaitUntil([] { return TasksMirrorController::Instance() && TasksMirrorController::Instance()->HasData(); });
    }
    static Ref<TestingPanel> Panel() { return World::Find<TestingPanel>(); }
    static int Soft() { return SoftCurrencyController::Instance()->Value(); }
    static int Hard() { return HardCurrencyController::Instance()->Value(); }
    static int Energy() { return EnergyCurrencyController::Instance()->Value(); }
    // Asks the board's pocket first and falls back to the mirror, so the same helper serves both
    // scenes. It counts the queue of the current play type, so in holiday play the story queue is
    // left out.
    static int Waiting() {
        Ref<PocketHolder> pocket = PocketController::Instance();
        if (!pocket) pocket = PocketMirrorController::Instance();
        return static_cast<int>(pocket->GetQueue(PlayTypeMaster::CurrentPlayType()).size());
    }
    static int OnBoard() { return GameItemController::Instance()->ItemsCount(); }
};

// Runs in two halves on one device: first with no access code, then with the code put back. The
// unlock is not repeated after the restart, so the second half also relies on it having been kept.
TEST_F(DeveloperTest, TheCheatButtonNeedsAnAccessCodeAndShowsOnlyInTheRoomAndOnTheBoard) {
    options.setup.settings.accessCode.clear();
    Unlock();
    EnterRoom();
    EXPECT_FALSE(FindNode("CheatButton")) << "the unlock alone must not open developer mode";
    EXPECT_FALSE(TestingController::SecretKeyInserted());

    // Changed before Restart, so that the new run begins with the code in its settings.
    options.setup.settings.accessCode = std::string(kCode);
    Restart();
    // Three seconds give a button that appears late the time to show itself.
    Play(3);
    EXPECT_FALSE(FindNode("CheatButton")) << "the start scene has no panel";
    EnterRoom();
    OpenPanel();
    EXPECT_TRUE(Panel());
    EXPECT_TRUE(LogConsole::IsShown());
    Tap("Frame/Close");
    // The close needs a moment to take effect before the scene changes and the panel is opened
    // anew.
    Frames(2);
    SwitchScene();
    OpenPanel();
    EXPECT_TRUE(Panel());
    EXPECT_TRUE(State()["developer"]["panel"].AsBool());
}

TEST_F(DeveloperTest, AnOpenPanelKeepsTapsFromTheBoard) {
    // Tools1 lies at {0,0} and Tree1 at {1,0}. The second tap aims at Tree1, so a tap that got
    // through the panel would change the selection.
    BoardHand::SetBoard(*this, {"Tools1,Tree1"});
    Unlock();
    EnterBoard();
    TapCell({0, 0});
    ASSERT_EQ(State()["selected"].AsText(), "Tools1") << "a tap selects without a panel";
    OpenPanel();
    // A tap on the shade, over the board, must reach neither the board nor the item below.
    BoardHand::TapCell(*this, {1, 0});
    EXPECT_EQ(State()["selected"].AsText(), "Tools1");
}

TEST_F(DeveloperTest, TheSelectedTabIsRememberedAndAnUnknownOneFallsBackToTheFirst) {
    Unlock();
    EnterRoom();
    OpenPanel();
    EXPECT_EQ(Panel()->ActivePanel(), "Items");
    OpenTab("Clock");
    // OpenTab depends on this: it skips the tap when the wanted tab is the open one.
    EXPECT_FALSE(FindNode("Tabs/Clock")->GetComponent<Button>()->interactable);
    Tap("Frame/Close");
    Frames(2);
    OpenPanel();
    EXPECT_EQ(State()["developer"]["tab"].AsText(), "Clock");
    EXPECT_TRUE(FindNode("Clock/Append"));

    Tap("Frame/Close");
    // Stored after the close and before the next opening, so the panel has to resolve a remembered
    // name that no tab has.
    Prefs::SetString(TestingPanel::PP_ACTIVE_PANEL_KEY, "Gone");
    Frames(2);
    OpenPanel();
    EXPECT_EQ(Panel()->ActivePanel(), "Items");
}

// One row of the button table: what to press, where, how to prepare and what to expect. The
// arranging step runs in the entered scene before the panel opens, the check right after the
// press.
struct ActionCase {
    std::string_view button;
    /// The scene that it is for; in the other it must change nothing.
    Scenes scene;
    // May be null, in which case the scene is used as it was entered. The check has no such test
    // before its call, so a row must supply one.
    std::function<void(DeveloperTest&)> arrange;
    std::function<void(DeveloperTest&)> check;
    // True puts the row into DeveloperSceneCheckTest as well, where the button is pressed in the
    // opposite scene.
    bool isSceneChecked = false;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failed case, so it has to
// stay in the namespace of ActionCase.
void PrintTo(const ActionCase& action, std::ostream* out) { *out << action.button << " in " << EnumName(action.scene); }

class DeveloperActionTest : public DeveloperTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(DeveloperActionTest, ChangesTheLiveGameInItsOwnScene) {
    const ActionCase& action = GetParam();
    AllowError("AtAddEnergy");
    AllowError("Save Deleted success: ");
    // Three items, so that clearing the field to 0 is a real change.
    BoardHand::SetBoard(*this, {"Tools1,Tools1,Tree1"});
    Unlock();
    if (action.scene == Scenes::Core) {
        EnterBoard();
    } else {
        EnterRoom();
    }
    if (action.arrange) action.arrange(*this);
    OpenPanel();
    Act(action.button);
    action.check(*this);
}

// A suite of its own, because it is instantiated with fewer rows than its base. The base's TEST_P
// does not run again for it; only the fixture and the parameter type are shared.
class DeveloperSceneCheckTest : public DeveloperActionTest {};

TEST_P(DeveloperSceneCheckTest, ChangesNothingInTheOtherScene) {
    const ActionCase& action = GetParam();
    BoardHand::SetBoard(*this, {"Tools1,Tools1,Tree1"});
    Unlock();
    if (action.scene == Scenes::Core) {
        EnterRoom();
    } else {
        EnterBoard();
    }
    // Taken before the panel opens, so the comparison covers opening it as well as the press. The
    // three parts are joined as text, and a difference in one of them is enough to fail.
    const std::string before =
        WriteJson(State()["orders"]) + WriteJson(State()["pocket"]) + WriteJson(State()["scene"]);
    OpenPanel();
    Act(action.button);
    // An extra second beyond the wait in Press, so that a late change or a scene load would still
    // be seen.
    Play(1);
    EXPECT_EQ(WriteJson(State()["orders"]) + WriteJson(State()["pocket"]) + WriteJson(State()["scene"]), before);
    EXPECT_TRUE(Panel()) << "no scene was loaded";
}

/// Every order on screen is ready.
void ExpectOrdersReady(DeveloperTest& game) {
    const Value orders = game.State()["orders"];
    // With no orders the loop below would check nothing and pass, so an empty list is a failure of
    // its own.
    ASSERT_FALSE(orders.AsList().empty());
    for (const Value& order : orders.AsList()) EXPECT_TRUE(order["ready"].AsBool()) << WriteJson(order);
}

const ActionCase kActions[] = {
    {"AddSoft", Scenes::Meta, [](auto&) { SoftCurrencyController::Instance()->SetValue(250); },
     [](auto&) { EXPECT_EQ(DeveloperTest::Soft(), 2500); }},
    {"AddSoft", Scenes::Core, [](auto&) { SoftCurrencyController::Instance()->SetValue(0); },
     [](auto&) { EXPECT_EQ(DeveloperTest::Soft(), 1000); }},
    {"AddHard", Scenes::Core, [](auto&) { HardCurrencyController::Instance()->SetValue(INT_MAX / 4); },
     [](auto&) { EXPECT_EQ(DeveloperTest::Hard(), INT_MAX) << "a grant saturates"; }},
    {"AddEvent", Scenes::Core, [](auto&) { EventsController::Instance()->SetValue(0); },
     [](auto&) { EXPECT_EQ(EventsController::Instance()->Value(), 1000); }},
    {"UpdateDailyTasks", Scenes::Core, nullptr,
     [](DeveloperTest& game) {
         // Once the curtain has closed over the board.
         game.WaitUntil([&game] { return !game.Panel(); }, "the board to be loaded again");
         // The scene is Core before the reload too, so this wait would succeed at once if the
         // panel's disappearance had not been awaited first.
         game.WaitScene("Core");
     },
     true},
    {"AddEnergy", Scenes::Core, [](auto&) { EnergyCurrencyController::Instance()->SetValue(7); },
     [](auto&) { EXPECT_EQ(DeveloperTest::Energy(), 107); }},
    {"RemoveEnergy", Scenes::Meta, nullptr,
     [](DeveloperTest& game) {
         EXPECT_EQ(DeveloperTest::Energy(), 0);
         EXPECT_EQ(game.State()["window"].AsText(), "NoEnergyWindow");
     }},
    {"ClearField", Scenes::Core, nullptr, [](auto&) { EXPECT_EQ(DeveloperTest::OnBoard(), 0); }, true},
    {"SpamItems", Scenes::Core, nullptr,
     [](auto&) {
         EXPECT_TRUE(GameItemController::Instance()->IsFull());
         EXPECT_THAT(GameItemController::Instance()->FindItems(GIKey{1, "Tools"}), testing::Not(testing::IsEmpty()));
     },
     true},
    {"Spwan\u0421ompositionItems", Scenes::Core, nullptr,
     [](auto&) {
         for (const char* key : {"Toolbox1", "Baking1"}) {
             EXPECT_EQ(GameItemController::Instance()->FindItems(GIKey::Parse(key)).size(), 1u) << key;
         }
     },
     true},
    {"CompeteTasks", Scenes::Core, nullptr, ExpectOrdersReady, true},
    {"CompeteAllTasks", Scenes::Core, nullptr, ExpectOrdersReady, true},
    {"CompleteRoom", Scenes::Meta, nullptr,
     [](DeveloperTest& game) {
         // The button leads to the room scene being loaded again, so the record is read after the
         // new one has its data.
         game.WaitRecords();
         const RoomTasksData* room = TasksMirrorController::Instance()->Data().GetRoomData(0);
         ASSERT_TRUE(room);
         for (const auto& task : room->Tasks) EXPECT_TRUE(task->IsCompleted);
     },
     true},
    {"ResetData", Scenes::Meta, nullptr,
     [](DeveloperTest& game) { EXPECT_TRUE(game.FindNode("ConfirmPopup/Card/Delete")); }},
    {"AdvertisingNetw", Scenes::Meta, nullptr,
     [](DeveloperTest& game) {
         EXPECT_TRUE(World::Find<MediationDebugger>());
         EXPECT_TRUE(game.Shows("Rewarded: unit"));
     }},
    {"ShowAds", Scenes::Core, nullptr, [](auto&) { EXPECT_TRUE(World::Find<PlaceholderAd>()); }},
    {"Changelog", Scenes::Meta, nullptr,
     [](DeveloperTest& game) {
         ASSERT_TRUE(ChangeLogPanel::Instance());
         EXPECT_TRUE(game.Shows("ERROR: ")) << "no address is set for the sheet";
     }},
    {"TestingRoom", Scenes::Meta, nullptr,
     [](DeveloperTest& game) { EXPECT_TRUE(game.FindNode("RoomBundles/Card/List")); }},
    {"Analytics", Scenes::Core, nullptr, [](auto&) { EXPECT_TRUE(World::Find<AnalyticTestPanel>()); }},
    {"UpdateEventShop", Scenes::Core, nullptr,
     [](DeveloperTest& game) {
         EXPECT_TRUE(game.Panel());
         EXPECT_FALSE(ShopEventController::Instance()->GetConfig()) << "no plain event runs, and nothing is drawn";
     }},
    {"CollectBattlePassRewards", Scenes::Core, nullptr, [](DeveloperTest& game) { EXPECT_TRUE(game.Panel()); }},
};

std::vector<ActionCase> SceneChecked() {
    std::vector<ActionCase> checked;
    // The pointer to member serves as the predicate: a row is copied when its flag is true.
    // UpdateDailyTasks passes, AddSoft does not.
    std::ranges::copy_if(kActions, std::back_inserter(checked), &ActionCase::isSceneChecked);
    return checked;
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeveloperSceneCheckTest, testing::ValuesIn(SceneChecked()),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             // The index keeps the names unique, since AddSoft occurs twice in one
                             // table, and the button is left out because GoogleTest accepts only
                             // ASCII letters, digits and underscores here. The index counts within
                             // this shorter list: UpdateDailyTasks is number 0 here and number 4
                             // in the full suite.
                             return fmt::format("{}{}", info.index, EnumName(info.param.scene));
                         });

INSTANTIATE_TEST_SUITE_P(Buttons, DeveloperActionTest, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             std::string name = fmt::format("{}{}", info.index, EnumName(info.param.scene));
                             return name;
                         });

TEST_F(DeveloperTest, AButtonWithoutAnActionDoesNothing) {
    Unlock();
    EnterRoom();
    OpenPanel();
    OpenTab("Actions");
    // A copy of a working button under a name one letter longer. An action chosen by the beginning
    // of the name would still grant coins.
    const auto stray = Instantiate(FindNode("Actions/AddSoft"), FindNode("Actions"));
    stray->SetName("AddSofts");
    const int soft = Soft();
    Tap("Actions/AddSofts");
    Play(0.3);
    EXPECT_EQ(Soft(), soft);
}

TEST_F(DeveloperTest, SpamItemsStopsAtTheFirstCreationThatFails) {
    // Content whose tools are called spanners: the tools that it spawns are unknown, so every creation fails.
    const std::pair<const char*, const char*> sheets[] = {
        {"balance", "QB Balance - Items"},      {"balance", "QB Balance - BubbleList"},
        {"balance", "QB Balance - DailyTasks"}, {"balance", "QB Balance - DefaultField"},
        {"balance", "QB Balance - FindMe"},     {"story0", "TasksCSV"}};
    for (const auto& [bundle, sheet] : sheets) {
        // The pattern needs a digit or a comma after Tools and puts it back through $1: Tools4
        // becomes Spanners4 and "Tools,1" becomes "Spanners,1", while Toolbox1 stays. The sheets
        // are changed together so that they still agree with one another, and before Unlock, so
        // that the game starts with them.
        const std::string renamed =
            std::regex_replace(content.Read(bundle, sheet), std::regex(R"(\bTools(\d|,))"), "Spanners$1");
        content.Replace(bundle, sheet, renamed);
    }
    AllowError("Tools1");
    // A tree, because Tools1 no longer exists in this content. It leaves plenty of free cells, so
    // an unchanged count comes from the failed creation and not from a full board.
    BoardHand::SetBoard(*this, {"Tree1"});
    Unlock();
    EnterBoard();
    OpenPanel();
    const int before = OnBoard();
    Act("SpamItems");
    EXPECT_EQ(OnBoard(), before);
}

TEST_F(DeveloperTest, ASpawnButtonInTheRoomQueuesIntoThePocket) {
    Unlock();
    EnterRoom();
    OpenPanel();
    // Compared as a difference, so items that already wait in the pocket do not disturb the test.
    const int waiting = Waiting();
    OpenTab("Items");
    Tap("Content/GroupRow/Header");
    Tap("Items/Button");
    Play(0.3);
    EXPECT_EQ(Waiting(), waiting + 1);
}

TEST_F(DeveloperTest, OrderItemsForAFullBoardGoToThePocketOfThePlayType) {
    BoardHand::SetBoard(*this, {"Tree1"});
    Unlock();
    EnterBoard();
    // With no free cell left, the items made for the orders have nowhere to go but the pocket.
    FillFreeCells("Tree8");
    OpenPanel();
    Act("CompeteTasks");
    // Adds up the pieces that the orders on screen want: needs of 1 and 2 make 3. The total is
    // compared with the whole queue, so the pocket has to be empty before the press.
    int asked = 0;
    const Value orders = State()["orders"];
    for (const Value& order : orders.AsList()) {
        for (const Value& need : order["needs"].AsList()) asked += static_cast<int>(need["count"].AsInteger());
    }
    // Without this, orders that ask for nothing would match an empty pocket, 0 against 0.
    EXPECT_GT(asked, 0);
    EXPECT_EQ(Waiting(), asked);
}

TEST_F(DeveloperTest, CompleteRoomFindsTheRoomByItsNumber) {
    Unlock();
    EnterRoom();
    OpenPanel();
    // A jump leaves the room list out of order: the second entry is room 2.
    OpenTab("Rooms");
    Tap("Grid/Room2");
    WaitScene("Meta");
    Play(2);
    // Stops here if the jump did not happen, because the rest would then test the first room and
    // say nothing about the lookup.
    ASSERT_EQ(SelectRoomController::ActiveRoomID(), 2);
    OpenPanel();
    Act("CompleteRoom");
    WaitRecords();
    // The reference is taken after WaitRecords, so it belongs to the controller of the reloaded
    // scene and not to one from before the load.
    const TasksBigData& record = TasksMirrorController::Instance()->Data();
    ASSERT_TRUE(record.GetRoomData(2));
    for (const auto& task : record.GetRoomData(2)->Tasks) EXPECT_TRUE(task->IsCompleted);
    EXPECT_EQ(CountCompleted(*record.GetRoomData(0)), 0) << "the first room's entry stays as it was";
}

TEST_F(DeveloperTest, TheClockTabShiftsTheGameClockAndReloadsTheRoom) {
    Unlock();
    EnterRoom();
    OpenPanel();
    OpenTab("Clock");
    for (int i = 0; i < 3; ++i) Tap("Hours/Minus");
    // With Control held, one tap on the minutes counts as 10. Three hours back and ten minutes on
    // give -10800 + 600 = -10200 seconds. The key is released straight after, so later taps are
    // plain ones.
    Input::SetHeld(Key::LeftControl, true);
    Tap("Minutes/Plus");
    Input::SetHeld(Key::LeftControl, false);
    EXPECT_TRUE(Shows("-3 h"));
    Tap("Clock/Append");
    WaitScene("Meta");
    EXPECT_DOUBLE_EQ(TimeMaster::GetOffset().TotalSeconds(), -3 * 3600 + 10 * 60);

    // The rows start at 0 again after the reload. Append adds to the stored offset: if it replaced
    // it, this second press would bring the clock back to 0.
    OpenPanel();
    OpenTab("Clock");
    Tap("Clock/Append");
    WaitScene("Meta");
    EXPECT_DOUBLE_EQ(TimeMaster::GetOffset().TotalSeconds(), -3 * 3600 + 10 * 60) << "rows at 0 add nothing";
    OpenPanel();
    OpenTab("Clock");
    Tap("Clock/Clear");
    WaitScene("Meta");
    EXPECT_FALSE(TimeMaster::HasOffset());
    OpenPanel();
    OpenTab("Clock");
    EXPECT_TRUE(Shows("No time offset"));
    // The button to clear is there only while an offset exists.
    EXPECT_FALSE(FindNode("Clock/Clear"));
}

TEST_F(DeveloperTest, TheLevelSetterTakesOnlyAWholeNumber) {
    AllowError("ВВеден не верный формат уровня 3x");
    Unlock();
    EnterRoom();
    OpenPanel();
    OpenTab("Tools");
    // The malformed entry goes first, so the level reaches 4 only if the field still accepts input
    // after refusing it.
    for (const char* input : {"3x", "4"}) {
        Tap("Level/Input");
        // Four presses empty the field as long as its text is no longer than that. A frame after
        // each lets it count as a separate key press.
        for (int i = 0; i < 4; ++i) {
            Input::PressKey(Key::Backspace);
            Frames(1);
        }
        Type(input);
        Tap("Level/Ok");
        Frames(2);
    }
    EXPECT_EQ(State()["level"].AsInteger(), 4);
}

TEST_F(DeveloperTest, ResetDataBeginsANewRunThatKeepsOnlyTheUnlockAndTheFlags) {
    Unlock();
    EnterRoom();
    TestingFlags::SetValue("FastChests", true);
    // A sum that marks the old run, so that the last check can tell whether its records came back.
    SoftCurrencyController::Instance()->AddValue(5000);
    const int startSoft = 0;
    OpenPanel();
    Act("ResetData");
    // Dismisses the first request, to show that closing the popup ends it. The deletion itself
    // needs the second request below.
    Tap("ConfirmPopup/Card/Close");
    Frames(2);
    EXPECT_FALSE(FindNode("ConfirmPopup/Card/Delete"));
    Act("ResetData");
    Tap("ConfirmPopup/Card/Delete");
    Frames(3);
    WaitScene("Start");
    EXPECT_TRUE(TestingController::SecretKeyInserted());
    EXPECT_TRUE(TestingFlags::GetValue("FastChests"));
    // Quitting and starting reads the records from storage once more. Money still held in memory
    // and written on the way out would show up here.
    Quit();
    Start();
    EnterRoom();
    EXPECT_LT(Soft(), 5000 + startSoft) << "the erased records were not saved back";
}

TEST_F(DeveloperTest, TheChangeLogShowsThisVersionsRowsByPriority) {
    Unlock();
    EnterRoom();
    const auto panel = ChangeLogPanel::Show();
    // The text goes straight to Fill, so no server is needed. A row that begins with ## opens the
    // block of a version, and "Old", under 1.0.0, must stay out although it is marked as main.
    panel->Fill(
        "Description,Link,IsTesting,IsMain\n"
        "##1.0.0,,,\n"
        "Old,,FALSE,TRUE\n"
        "##1.7.0,,,\n"
        "Plain one,,FALSE,FALSE\n"
        "Linked,https://tracker.test/browse/QB-42,FALSE,FALSE\n"
        "Plain two,,FALSE,FALSE\n"
        "Tested,,TRUE,FALSE\n"
        "Main,,FALSE,TRUE\n");
    std::vector<std::string> labels;
    for (const auto& item : panel->Items()) labels.push_back(item->Label());
    // Main rows come first, then those for testing, then those with a link, then the rest. Between
    // the two plain rows, the later one in the sheet comes first.
    EXPECT_THAT(labels, testing::ElementsAre("Main", "Tested", "Linked", "Plain two", "Plain one"));
    // The number at the end of the linked row's address.
    EXPECT_TRUE(Shows("42"));
    EXPECT_TRUE(Shows("Change Log 1.7.0"));
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(DeveloperTest, TheMotionTabTunesTheLiveMergeAndStagesTheBoard) {
    BoardHand::SetBoard(*this, {"Tree1"});
    Unlock();
    EnterRoom();
    OpenPanel();
    OpenTab("Motion");
    EXPECT_TRUE(Shows("On the board only"));
    Tap("Frame/Close");
    Frames(2);
    SwitchScene();
    OpenPanel();
    ASSERT_TRUE(FindNode("Merge/Row0/Slider"));
    EXPECT_TRUE(Shows("0.18")) << "the merge's own shrinking time";
    const auto slider = FindNode("Merge/Row0/Slider")->GetComponent<Slider>();
    // The far end of the slider is four times the starting value: 4 * 0.18 = 0.72.
    slider->SetValue(slider->maxValue);
    EXPECT_TRUE(Shows("0.72"));
    const auto merge = World::Find<MergeCreateTweenBuilder>(Search::All);
    // Reads the field from the live object by its name, so the test sees the value that the merge
    // holds and not just the label. Renaming downScaleTime breaks this when the test runs, not
    // when it compiles.
    const Field* field = ClassInfo::Of(*merge)->FindField("downScaleTime", false);
    EXPECT_FLOAT_EQ(*static_cast<float*>(field->address(WholeObject(*merge))), 0.72f);

    Tap("Fly/Cheat");
    Play(0.5);
    // The board began with a Tree1, so a count of 1 together with Tools8 at {4, 3} means that the
    // board was emptied before the item was placed.
    EXPECT_EQ(OnBoard(), 1);
    const Point flyCell{4, 3};
    EXPECT_EQ(GameItemController::Instance()->GameItems()[flyCell]->Key(), GIKey::Parse("Tools8"));
    Tap("Merge/Cheat");
    Play(0.5);
    EXPECT_TRUE(GameItemController::Instance()->IsFull());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// Points the sheet addresses at a local server, so that a test decides what a download answers and
// can see whether one was asked for.
class DeveloperSheetsTest : public DeveloperTest {
protected:
    test::TestServer server;

    // Call it before Unlock, so that the game starts with the addresses.
    void UseSheets(test::ServerReply items, test::ServerReply flags) {
        server.On("/items", std::move(items));
        server.On("/flags", std::move(flags));
        options.setup.settings.sheetUrls = {{"QB Balance - Items", server.Url("/items")},
                                            {"QB Balance - Flags", server.Url("/flags")}};
    }
    // Reads the configuration in use at this moment, so it tells whether a downloaded sheet has
    // replaced the shipped one. A missing Tools1 makes the comparison fail instead of
    // dereferencing null.
    static std::string ToolName() {
        const auto config = GIConfigProvider::GetConfig(GIKey::Parse("Tools1"));
        return config ? config->gameItemName : "";
    }
    // The leading line break ties the match to the row of Tools level 1, and the part before the
    // name cannot cross into another row. "Tools,1,5,Bolt," would become "Tools,1,5,Spanner,".
    std::string RenamedItems() {
        const std::string sheet = content.Read("balance", "QB Balance - Items");
        // The first tool's name, whatever its prices.
        return std::regex_replace(sheet, std::regex("(\nTools,1,[^\n]*?),Bolt,"), "$1,Spanner,");
    }
};

TEST_F(DeveloperSheetsTest, UpdateCsvSwitchesToTheSheetsOnceTheLastHasAnswered) {
    AllowError("[CSVDownloader]");
    // The items are answered at once and the flags not at all, which holds the update between its
    // first and its last answer.
    UseSheets({RenamedItems()}, {"", 200, test::ServerReply::Fault::NeverAnswers});
    Unlock();
    EnterRoom();
    OpenPanel();
    Act("UpdateCSV");
    Play(3);
    EXPECT_FALSE(Shows("CSV Updated"));
    EXPECT_EQ(ToolName(), "Bolt") << "a sheet is still on its way";
    // Stopping the server ends the open request. That failure counts as the last answer, and the
    // items that did arrive are then put to use.
    server.Stop();
    WaitUntil([this] { return Shows("CSV Updated"); });
    EXPECT_EQ(ToolName(), "Spanner");
}

TEST_F(DeveloperSheetsTest, UpdateCsvWithoutAnAddressSaysSoAndAsksNothing) {
    // The server is running but no sheet points to it, so its empty request list shows that
    // nothing was asked.
    options.setup.settings.sheetUrls = {};
    Unlock();
    EnterRoom();
    OpenPanel();
    Act("UpdateCSV");
    Play(0.5);
    EXPECT_TRUE(Shows("No sheet has an address"));
    EXPECT_FALSE(Shows("Updating"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DeveloperSheetsTest, AnUnreadableItemsSheetLeavesTheOneInUse) {
    // The items address answers with a web page instead of a sheet. The update still reports its
    // end, but Tools1 must keep its shipped name.
    UseSheets({"<html>Gone</html>"}, {"Downloaded,1\n"});
    Unlock();
    EnterRoom();
    OpenPanel();
    Act("UpdateCSV");
    WaitUntil([this] { return Shows("CSV Updated"); });
    EXPECT_EQ(ToolName(), "Bolt");
}

TEST_F(DeveloperSheetsTest, TheChangeLogIsDownloadedForTheRunningVersion) {
    // The heading has to name the version that the game runs as, or the row below it would not be
    // listed.
    server.On("/log", {"Description,Link,IsTesting,IsMain\n##1.7.0,,,\nFaster merges,,FALSE,TRUE\n"});
    options.setup.settings.sheetUrls = {{"ChangeLog", server.Url("/log")}};
    Unlock();
    EnterRoom();
    OpenPanel();
    Act("Changelog");
    WaitUntil([this] { return Shows("Change Log 1.7.0"); });
    EXPECT_TRUE(Shows("Faster merges"));
    Tap("ChangeLogPanel/Frame/Close");
    Frames(2);
    EXPECT_FALSE(ChangeLogPanel::Instance());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

/// Inside the shipped Christmas, so that the room keeps a player in holiday play.
class DeveloperHolidayTest : public DeveloperTest {
protected:
    // Set in the constructor, so the clock already stands in the holiday when a test starts the
    // game.
    DeveloperHolidayTest() { now = DateTime::From({2026, 12, 20, 10}); }

    /// A holiday that borrows the first room's furniture and dialogs; its one order asks for a Tools1.
    void AddHoliday(const std::string& name) { AddBorrowedHoliday(content, name); }
    // The order matters: the content is added before the game starts, and the play type and the
    // holiday's room data are set before the room is loaded again, so that the scene is built for
    // holiday play.
    void EnterHoliday() {
        AddHoliday("xmas");
        Unlock();
        EnterRoom();
        PlayTypeMaster::SetCurrentHoliday(Holidays::xmas);
        PlayTypeMaster::SetHoliday();
        RoomObjectsController::Instance()->AddDataRoomHoliday(Holidays::xmas);
        World::Find<SceneController>()->LoadScene(Scenes::Meta);
        SkipDialog();
    }
    // Reads the board's pocket with no fallback to the mirror, so it belongs in the board scene,
    // unlike Waiting.
    static int Queued(PlayType playType) {
        return static_cast<int>(PocketController::Instance()->GetQueue(playType).size());
    }
};

TEST_F(DeveloperHolidayTest, OrderItemsForAFullHolidayBoardGoToTheHolidaysPocket) {
    EnterHoliday();
    SwitchScene();
    FillFreeCells("Tree8");
    OpenPanel();
    Act("CompeteTasks");
    // The holiday's single order wants one Tools1, which a full board cannot take, so one item
    // waits in the holiday's queue and none in the story's.
    EXPECT_EQ(Queued(PlayType::holiday), 1);
    EXPECT_EQ(Queued(PlayType::story), 0);
}

TEST_F(DeveloperHolidayTest, CompleteRoomInHolidayPlayCompletesTheHolidaysOrdersAndObjects) {
    EnterHoliday();
    OpenPanel();
    Act("CompleteRoom");
    WaitRecords();
    const TasksBigData& orders = TasksMirrorController::Instance()->Data();
    ASSERT_TRUE(orders.GetRoomHolidayData(Holidays::xmas));
    EXPECT_EQ(CountCompleted(*orders.GetRoomHolidayData(Holidays::xmas)), 1);
    EXPECT_EQ(CountCompleted(*orders.GetRoomData(0)), 0) << "the story room's orders stay as they were";
    const auto& objects = RoomObjectsController::Instance()->Data();
    for (const auto& room : objects.AllHolidayRooms) {
        for (const auto& object : room.AllObjects) EXPECT_TRUE(object->IsCompleted()) << object->RoomObjectName;
    }
    // The story room's furniture must stay unfinished, although the holiday borrows that room's
    // objects.
    for (const auto& object : objects.AllRooms.at(0).AllObjects) EXPECT_FALSE(object->IsCompleted());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(DeveloperTest, TheDailyGiftStepsOnAndStartsAgain) {
    SetConstant("GetDailyReward", "0");
    Unlock();
    // Enters by hand, so that the introduction and the gift can be dismissed in the order in which
    // they come.
    WaitUntil([this] { return CanTap("PlayButton"); });
    Tap("PlayButton");
    WaitScene("Meta");
    // The gift waits for the introduction.
    TapWhenOffered("SkipDialog");
    TapWhenOffered(kCloseGift);
    Play(1);
    // Reads the state afresh at each call, so the same lambda serves before and after a press.
    const auto day = [this] { return State()["bonus"]["day"].AsInteger(); };
    ASSERT_EQ(day(), 1);
    OpenPanel();
    Act("NextRewardDailyBonus");
    EXPECT_EQ(day(), 2);
    // Pressed on day 2, so that going back to day 1 is a visible change.
    Act("ResetDailyBonus");
    EXPECT_EQ(day(), 1);
}

} // namespace
} // namespace qb
