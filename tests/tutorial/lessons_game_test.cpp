/*
 * Plays the game's own lessons from the first room to the festivals, by tapping and dragging as a
 * player would. Scripts and checks follow the lesson through the game's reported state: its name,
 * step, arrow, hint, drag and whether it holds the player. Settings such as lessonsDone, the seed,
 * constants, orders and the board are given before the game enters a scene. Many tests then break
 * the flow with a covering window, a missing item, a kill or a restart, and check that the lesson
 * waits or picks up at the right step.
 */
#include "content/localization/localization.hpp"
#include "drive/players/bot.hpp"
#include "engine/ui/hit_test.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/save/record_files.hpp"
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/decoration/room_object_bord.hpp"
#include "support/story_lessons.hpp"
#include "tutorial/lessons_test.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {
namespace {

// One row of the orders table: order 0, which asks for a single Tools3. It ends in a newline so
// that a test can append a further row.
constexpr std::string_view kFirstOrder = "0,room0/task0,Crates,,,,,,Washtub1,XpStar2,,Tools3,1,,,,\n";
/// The first delivery's look and rewards, the story line after it, and the way back to the board.
constexpr std::string_view kFromTheLookToTheRewards = R"(until tutorial.arrow has Accept
        tap Accept
        until tutorial.arrow has Collect
        tap Collect
        until tutorial.step == 3
        tap SkipDialog
        until tutorial.arrow == Canvas/Hud/SwitchSceneButton
        tap SwitchSceneButton
        until tutorial.lesson == Rewards
        expect tutorial.done has FirstDelivery
        expect orders.0.id == 1)";

class LessonsGameTest : public LessonsTest {
protected:
    // Reads the state anew on each call. Keep the result in a local to compare several fields of
    // one moment; call again to see a change.
    Value Lesson() { return State()["tutorial"]; }
    /// The board as the test's own, with the lessons of a new player.
    void OpenBoardWithLessons(const std::vector<std::string>& rows) {
        // The board and the flag both have to be set before EnterBoard starts the game with them.
        BoardHand::SetBoard(*this, rows);
        lessonsDone = false;
        EnterBoard();
    }
    // Returns a reference into the loaded asset, so the tests run the migration with the game's
    // own list of lessons.
    static BinaryBrigeConfig& Migration() {
        return *Require(Resources().Load<AllBrigesConfig>("Migrations/Tutorial"), "the migration").binaryBrigeConfig;
    }
    // The result comes back as BaseData, so callers cast it to TutorData before reading its
    // lessons.
    std::shared_ptr<BaseData> Migrated(std::shared_ptr<TutorData> record) {
        return Migration().Brige(std::move(record));
    }
};

TEST_F(LessonsGameTest, ANewPlayerMeetsTheLessonsAndTheShopWaitsForTheSecondOrder) {
    lessonsDone = false;
    EnterRoom();
    EXPECT_EQ(Lesson()["lesson"], Value("Welcome"));
    EXPECT_EQ(Lesson()["arrow"], Value("Canvas/Hud/SwitchSceneButton"));
    // The shop's gate is still shut for a new player; a later test shows what opens it.
    EXPECT_FALSE(TutorialController::SecondTaskComplite());
    Tap("SwitchSceneButton");
    WaitScene("Core");
    // Gives the first merge lesson time to begin and to take hold of the board.
    Play(2);
    EXPECT_EQ(Lesson()["lesson"], Value("FirstMerge"));
    EXPECT_EQ(Lesson()["held"], Value(true));
    EXPECT_FALSE(CanTap("SwitchSceneButton")) << "the cover leaves only the caddy";
}

// A hint speaks of what was on screen when it came: a window opened over that hides it, and lets taps through to the
// window, until it closes; a window that it came over leaves it in sight.
TEST_F(LessonsGameTest, AWindowOpenedOverALessonCoversItsHintUntilItCloses) {
    lessonsDone = false;
    EnterRoom();
    Script(kToTheFirstMergeDrag);
    Script("play 1");
    const std::string_view line = "Drag one bolt onto the other";
    ASSERT_TRUE(Shows(line));
    // Taken while the hint is in sight, so that the same pixel can be probed again once a window
    // lies over it.
    const Vec2 onTheHint = PixelOf(TutorialHintController::Instance().Hint()->GetNode().WorldRect().Center());

    Tap("Counters/Xp");
    Wait("LevelUpWindow");
    Play(1);
    EXPECT_FALSE(Shows(line));
    // The topmost graphic at that pixel has to exist and must not belong to the hint; finding
    // nothing there would fail as well.
    const Ref<Graphic> tapped = GraphicAt(onTheHint);
    EXPECT_TRUE(tapped && tapped->GetNode().GetComponentInParent<TutorialHint>() == nullptr)
        << "the covered hint still takes taps";
    Tap("LevelUpWindow/Frame/Close");
    WaitGone("LevelUpWindow");
    Play(0.1);
    EXPECT_TRUE(Shows(line));

    // The other half of the rule: here the orders window is open first and the hint comes over it,
    // so the hint must stay visible. The two drags are the merges that end the first merge lesson.
    Script(R"(dragcell 5 2 4 3
        until tutorial.step == 2
        dragcell 4 3 3 1
        until tutorial.lesson == FirstOrder
        play 1
        tap OrdersButton
        until tutorial.arrow has Deliver
        play 1)");
    EXPECT_TRUE(Shows("Deliver the order to fix up the room."));
}

// The wrench can leave the board between the lessons that send it to the room: they wait for another, showing and
// holding nothing, and lead on from where they stopped once it is there.
TEST_F(LessonsGameTest, TheFirstOrdersLessonsWaitWhileItsWrenchIsGoneAndLeadOnOnceItIsBack) {
    SetOrders(std::string(kFirstOrder) + "1,room0/task1,Window,,0,,,,Coin1,,,Tools2,1,,,,\n");
    // With a Tools3 already on the board there is nothing left to merge for the order, so the test
    // begins at FirstOrder.
    OpenBoardWithLessons({"Tools3,Tools1,Tools1"});
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton");
    EXPECT_EQ(Lesson()["lesson"], Value("FirstOrder"));
    // Needs a Tools3 on the board each time, because at(0) throws when none is found.
    const auto removeTheWrench = [] {
        GIMaster::Field()->RemoveItem(GIMaster::Field()->FindItems(GIKey::Parse("Tools3"), true).at(0));
    };
    // Plays a second so that a late arrow or hint would show, then checks a single snapshot. An
    // empty Value means that there is no arrow or no hint.
    const auto expectWaiting = [this](std::string_view where) {
        Play(1);
        const Value lesson = Lesson();
        EXPECT_EQ(lesson["arrow"], Value()) << where;
        EXPECT_EQ(lesson["hint"], Value()) << where;
        EXPECT_EQ(lesson["held"], Value(false)) << where;
    };
    removeTheWrench();
    expectWaiting("the wrench is sold before the orders open");
    // Any free cell will do, as the lesson looks for the item and not for its place.
    Put("Tools3", GIMaster::Field()->GetAllEmptyPoint().at(0));
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton\n tap OrdersButton\n until tutorial.arrow has Deliver");
    // The second gap comes after the arrow has reached Deliver. Reopening the orders without the
    // wrench must not bring that arrow back.
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");
    removeTheWrench();
    Script("tap OrdersButton");
    expectWaiting("the orders open without the wrench");
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");
    Put("Tools3", GIMaster::Field()->GetAllEmptyPoint().at(0));
    // Cancelling the look takes the delivery back: the wrench is still on the board for the next
    // removal, and the lesson goes to step 5, where its arrow points at the sign in the room.
    Script(R"(until tutorial.arrow == Canvas/Hud/OrdersButton
        tap OrdersButton
        until tutorial.arrow has Deliver
        tap Deliver
        until tutorial.lesson == FirstDelivery
        until tutorial.arrow has Accept
        tap LookChooser/Frame/Cancel
        until tutorial.step == 5
        until tutorial.arrow != null
        tap SwitchSceneButton
        until scene == Core
        play 2)");
    removeTheWrench();
    SwitchScene();
    Script("until tutorial.lesson == FirstDelivery");
    expectWaiting("the room, with the wrench gone");
    // The player has to get back to the board to make another wrench, so a waiting lesson must not
    // block this button.
    EXPECT_TRUE(CanTap("SwitchSceneButton")) << "the way to the board is open";
    SwitchScene();
    Play(2);
    Put("Tools3", GIMaster::Field()->GetAllEmptyPoint().at(0));
    SwitchScene();
    Script("until tutorial.step == 5\n until tutorial.arrow != null");
    // The arrow's value is the path of the node it points at, so it can be tapped as it is.
    Tap(Lesson()["arrow"].AsText());
    Script("until tutorial.arrow has Deliver\n tap Deliver");
    Script(kFromTheLookToTheRewards);
}

// The sign leads on to the orders only when the room takes the tap: one that a window above refuses opens no orders,
// and the lesson stays at the sign, whose next tap goes on to Deliver.
TEST_F(LessonsGameTest, ATapOnTheSignThatTheRoomRefusesLeavesTheLessonAtTheSign) {
    SetOrders(std::string(kFirstOrder));
    OpenBoardWithLessons({"Tools3"});
    Script(R"(until tutorial.arrow == Canvas/Hud/OrdersButton
        tap OrdersButton
        until tutorial.arrow has Deliver
        tap Deliver
        until tutorial.arrow has Accept
        tap LookChooser/Frame/Cancel
        until tutorial.step == 5
        until tutorial.arrow != null)");
    // Kept from before the window opens, to compare with the arrow after it has closed.
    const std::string sign = Lesson()["arrow"].AsText();
    Tap("Counters/Xp");
    Wait("LevelUpWindow");
    Play(1);
    // A normal tap would land on the window, so the click is handed straight to the sign to show
    // that the room refuses it while the window is open.
    Require(FindNode(sign), "the sign").GetComponent<RoomObjectBord>()->AtRayClick();
    Tap("LevelUpWindow/Frame/Close");
    WaitGone("LevelUpWindow");
    Play(1);
    // Still step 5 with the same arrow: the refused click has not moved the lesson on.
    EXPECT_EQ(Lesson()["step"], Value(5));
    EXPECT_EQ(Lesson()["arrow"], Value(sign));
    // The same sign tapped with nothing above it opens the orders, which shows that the lesson was
    // not stuck.
    Tap(sign);
    Script("until tutorial.arrow has Deliver");
}

// The caddy mostly gives bolts, and a screwdriver on this seed: the hints name what comes out and what the hand drags,
// whichever it is.
TEST_F(LessonsGameTest, TheFirstMergesHintsSayWhatTheCaddyGaveAndWhatTheHandDrags) {
    // The seed decides what the caddy gives, so it has to be set before the game starts. Another
    // seed may give bolts and fail the hint's text below.
    seed = 3;
    lessonsDone = false;
    EnterRoom();
    Script("tap SwitchSceneButton\n until tutorial.lesson == FirstMerge\n play 1");
    EXPECT_TRUE(Shows("Tap it twice to take out a tool."));
    // A screwdriver made is the bolts' step done: the lesson goes straight on to the wrench.
    Script(R"(tapcell 4 2
        tapcell 4 2
        until tutorial.step == 2
        play 1
        expect tutorial.hint.text == Now drag one screwdriver onto another: two screwdrivers make the wrench for the crates.)");
    // Confirms what this seed put on the board before the drag is compared with it.
    ASSERT_EQ(KeyAt({5, 2}), "Tools2");
    const Value lesson = Lesson();
    ASSERT_TRUE(lesson["drag"].IsList());
    // The drag lists the cells that the hand moves between, and each of them must hold the same
    // tool that the hint names.
    for (const Value& cell : lesson["drag"].AsList()) {
        EXPECT_EQ(KeyAt({static_cast<int>(cell["x"].AsInteger()), static_cast<int>(cell["y"].AsInteger())}), "Tools2");
    }
}

TEST_F(LessonsGameTest, ACaddyThatCannotGiveHoldsNothingAndLeavesNoCover) {
    // Rows of tea fill every cell but the caddy's own, so a tool taken out has nowhere to go.
    const std::string full = "Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1";
    OpenBoardWithLessons({full, full, full, full, full, "Toolbox1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1,Tea1"});
    Play(2);
    EXPECT_EQ(Lesson()["lesson"], Value("FirstMerge"));
    EXPECT_EQ(Lesson()["step"], Value(1));
    // Holding the player here would lock the game: the one thing the cover leaves free cannot be
    // done.
    EXPECT_EQ(Lesson()["held"], Value(false));
    EXPECT_FALSE(FindNode("Hole")) << "no cover is left over the board";
    EXPECT_TRUE(CanTap("SwitchSceneButton"));
}

TEST_F(LessonsGameTest, ABoardSetByTheDriveToolMeansTheLessonsWereSeenAlsoInAGameThatItHasStarted) {
    lessonsDone = false;
    // The game has started but has not run a frame yet, so setboard is still accepted. After
    // EnterRoom the same command throws, as the last check shows.
    Start();
    Script("setboard Tools1,Tools1,Toolbox1");
    EnterRoom();
    // An empty lesson and arrow mean that no lesson runs, and the shop's gate is open as well.
    EXPECT_EQ(Lesson()["lesson"], Value());
    EXPECT_EQ(Lesson()["arrow"], Value());
    EXPECT_TRUE(TutorialController::SecondTaskComplite());
    EXPECT_THROW(Script("setboard Tools1"), Error) << "the board is set before the first frame";
}

TEST_F(LessonsGameTest, AnOrderDeliveredBeforeTheLessonsExistedMeansTheyWereAllSeen) {
    SetOrders(kFirstOrder);
    OpenBoard({"Tools3"});
    // The same empty record is migrated twice, before and after the delivery. Here it stays empty,
    // and after Deliver it is filled, so the result depends on the orders and not on the record
    // alone.
    EXPECT_TRUE(std::dynamic_pointer_cast<TutorData>(Migrated(std::make_shared<TutorData>()))->Nodes.empty())
        << "a new player is shown the lessons";
    Deliver();
    const auto record = std::dynamic_pointer_cast<TutorData>(Migrated(std::make_shared<TutorData>()));
    // The migration lists every lesson of both scenes, as the content check holds it to.
    const auto& lessons = dynamic_cast<TutorialBrige&>(Migration()).blocks;
    // The equal size rules out extra entries, and the loop rules out missing ones.
    ASSERT_EQ(record->Nodes.size(), lessons.size());
    for (const std::string& lesson : lessons) {
        ASSERT_TRUE(record->GetBlock(lesson)) << lesson;
        EXPECT_TRUE(record->GetBlock(lesson)->IsCompleted) << lesson;
    }
    EXPECT_TRUE(record->IsCompleted());
    EXPECT_TRUE(record->GetBlock("SecondTaskReady")->IsCompleted);

    // One begun lesson is enough for the migration to leave the record alone, even though an order
    // has been delivered: the size stays 1 and is not filled up.
    const auto begun = std::make_shared<TutorData>();
    begun->Bind("Welcome");
    EXPECT_EQ(std::dynamic_pointer_cast<TutorData>(Migrated(begun))->Nodes.size(), 1u) << "a record of lessons stays";
}

TEST_F(LessonsGameTest, AKillResumesEachLessonAtItsLastCheckpoint) {
    lessonsDone = false;
    // Waiting for Welcome among the finished lessons also proves that its completion outlived the
    // kill. The script is used after the first two kills, since both lead back to the board.
    constexpr std::string_view kToTheBoard = R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta
        until tutorial.done has Welcome
        until buttons.path has Canvas/Hud/SwitchSceneButton
        tap SwitchSceneButton
        until scene == Core
        play 1)";
    Script(R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta
        tap SkipDialog
        until tutorial.step == 1
        tap SwitchSceneButton
        until scene == Core
        until tutorial.lesson == FirstMerge
        play 1
        tapcell 4 2
        tapcell 4 2
        until tutorial.step == 1)");
    // Killed at step 1, after two tools have come out of the caddy. The script after the restart
    // drags one of them from cell 5 2, so the board has to be saved along with the lesson.
    Kill();
    Script(kToTheBoard);
    Script(R"(expect tutorial.lesson == FirstMerge
        expect tutorial.step == 1
        expect tutorial.held == false
        dragcell 5 2 4 3
        until tutorial.step == 2
        dragcell 4 3 3 1
        until tutorial.lesson == FirstOrder
        tap OrdersButton
        until tutorial.arrow has Deliver)");
    // Killed while the arrow was on Deliver. The lesson comes back at step 0 and points at
    // OrdersButton again, because the orders window is closed after a start.
    Kill();
    Script(kToTheBoard);
    Script(R"(until tutorial.arrow == Canvas/Hud/OrdersButton
        expect tutorial.lesson == FirstOrder
        expect tutorial.step == 0
        tap OrdersButton
        until tutorial.arrow has Deliver
        tap Deliver
        until scene == Meta
        until tutorial.arrow has Accept
        tap Accept
        until tutorial.arrow has Collect)");
    // The delivery was not saved yet: the lesson comes back by way of the crates' sign.
    Kill();
    // The room opens with the lesson at step 5, so the delivery has to be made once more from the
    // sign before the rewards can be collected.
    Script(R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta
        until tutorial.step == 5
        until tutorial.arrow != null)");
    Tap(Lesson()["arrow"].AsText());
    Script(R"(until tutorial.arrow has Deliver
        tap Deliver)");
    Script(kFromTheLookToTheRewards);
}

TEST_F(LessonsGameTest, AQuitAndAStartResumeEachLessonAtItsLastCheckpoint) {
    lessonsDone = false;
    constexpr std::string_view kToTheRoom = R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta)";
    // Unlike the script of the kill test, this one does not wait for Welcome to be finished. It is
    // a std::string because it is joined from two pieces at run time.
    const std::string toTheBoard = std::string(kToTheRoom) + R"(
        until buttons.path has Canvas/Hud/SwitchSceneButton
        tap SwitchSceneButton
        until scene == Core
        play 1)";
    Script(std::string(kToTheRoom) + R"(
        tap SkipDialog
        until tutorial.arrow == Canvas/Hud/SwitchSceneButton)");
    // Quits with the arrow already shown. The next script has no SkipDialog, so the dialog must
    // not play again and Welcome must go on at its arrow.
    Restart();
    Script(std::string(kToTheRoom) + R"(
        until tutorial.arrow == Canvas/Hud/SwitchSceneButton
        expect tutorial.lesson == Welcome
        tap SwitchSceneButton
        until scene == Core
        until tutorial.lesson == FirstMerge
        play 1
        tapcell 4 2
        tapcell 4 2
        until tutorial.step == 1
        dragcell 5 2 4 3
        until tutorial.step == 2)");
    // Quits between the two merges. Afterwards the lesson must offer the second drag without
    // holding the player, and the merged tool must still be at cell 4 3.
    Restart();
    Script(toTheBoard + R"(
        expect tutorial.lesson == FirstMerge
        expect tutorial.held == false
        until tutorial.drag != null
        dragcell 4 3 3 1
        until tutorial.lesson == FirstOrder)");
    // Quits just as FirstOrder begins, so its arrow has to appear again after the start.
    Restart();
    Script(toTheBoard + R"(
        until tutorial.arrow == Canvas/Hud/OrdersButton
        tap OrdersButton
        until tutorial.arrow has Deliver
        tap Deliver
        until scene == Meta)");
    // The ending is the one the kill test uses, so both ways of leaving the game must lead to the
    // same place.
    Script(kFromTheLookToTheRewards);
}

TEST_F(LessonsGameTest, ASecondReadyOrderOpensTheShopAndTheFirstFullBoardShowsTheStorage) {
    DeliverPastTheFirstLessons();
    // The lesson is already current but waits without an arrow until a second order can be
    // delivered.
    EXPECT_EQ(Lesson()["lesson"], Value("SecondTaskReady"));
    EXPECT_EQ(Lesson()["arrow"], Value());
    // This merge makes what the second order needs, and so brings the arrow to the orders.
    DragCell({1, 0}, {2, 0});
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton");
    // A ready order is not enough for the shop: the gate opens when the player opens the orders,
    // right after the tap below.
    EXPECT_FALSE(TutorialController::SecondTaskComplite());
    Tap("OrdersButton");
    EXPECT_TRUE(TutorialController::SecondTaskComplite());
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");
    EXPECT_EQ(Lesson()["lesson"], Value("Storage"));
    // Storage is current but idle until the board is full, so every free cell gets a tea.
    FillFreeCells("Tea1");
    Script("until tutorial.arrow == Canvas/Hud/Storage/StorageButton");
    Tap("StorageButton");
    // Waits until the hint can be closed by the player before the window is shut.
    Script("until tutorial.hint.closes == true");
    Tap("InventoryWindow/Close");
    Script("until tutorial.done has Storage");
}

TEST_F(LessonsGameTest, AFestivalsPassOpensOnItsPagesUntilTheyHaveBeenReadToTheEndInEachScene) {
    // At 0 the festivals no longer wait for delivered orders. The constant must be set before
    // Start.
    SetConstant("StartEventsAfterTasksSum", "0");
    lessonsDone = false;
    Start();
    // The story's lessons are finished after Start and before the room opens, so that they do not
    // stand in the way of the festival's.
    test::FinishTheStoryLessons();
    // Opens the pass, turns all pages and ends at the pass window. An ASSERT in here leaves the
    // lambda and not the test, which then goes on with its own checks.
    const auto readThePages = [this] {
        Tap("PassButton");
        Play(0.6);
        ASSERT_EQ(State()["window"], Value("BattlePassInfoWindow"));
        auto& info = *World::Find<BattlePassInfoWindow>();
        // Next is tapped once less than there are pages: with three pages, twice. The last page is
        // left by Continue.
        for (int page = 1; page < info.PageCount(); ++page) {
            Tap("Pages/Next");
            Play(0.6);
        }
        Tap("Continue");
        Play(1);
        ASSERT_EQ(State()["window"], Value("WindowBattlePass"));
    };
    EnterRoom();
    Wait("PassButton");
    EXPECT_FALSE(TutorialController::IsBlockCompleted("FestivalPages0"));
    Tap("PassButton");
    Play(0.6);
    EXPECT_EQ(State()["window"], Value("BattlePassInfoWindow"));
    // Leaving by Close does not count as reading, so the pages must come up again at the next tap.
    Tap("BattlePassInfoWindow/Close");
    Play(1);
    EXPECT_FALSE(TutorialController::IsBlockCompleted("FestivalPages0")) << "the pages were left unread";
    readThePages();
    EXPECT_TRUE(TutorialController::IsBlockCompleted("FestivalPages0"));
    Tap("WindowBattlePass/Close");
    Play(1);
    // Now the button leads straight to the pass, without the pages.
    Tap("PassButton");
    Play(1);
    EXPECT_EQ(State()["window"], Value("WindowBattlePass")) << "the pages were read";
    Tap("WindowBattlePass/Close");
    Play(1);

    // The board has a lesson of its own for the pages, so they show again there although they were
    // read in the room.
    Tap("EventButton");
    WaitScene("Core");
    Play(2);
    readThePages();
    EXPECT_TRUE(TutorialController::IsBlockCompleted("FestivalPagesOnBoard0"));
    EXPECT_FALSE(TutorialController::IsBlockCompleted("FestivalPages1")) << "each festival has pages of its own";
}

TEST_F(LessonsGameTest, AFestivalsFirstBoardSaysWhatItIsAndSendsThePlayerToThePagesBehindPrizes) {
    SetConstant("StartEventsAfterTasksSum", "0");
    lessonsDone = false;
    Start();
    test::FinishTheStoryLessons();
    EnterRoom();
    Tap("EventButton");
    WaitScene("Core");
    Play(2);
    // One snapshot for both the hint and the hold, so the two checks speak of the same moment.
    const Value lesson = State()["tutorial"];
    // Compared with the localized text by its key, so rewording the line does not break the test.
    EXPECT_EQ(lesson["hint"]["text"], Value(Localize("tutorial/FestivalBoard/0"))) << "it says what the festival is";
    EXPECT_FALSE(lesson["held"].AsBool()) << "the board stays free to play";
    // Following the hint must open the pages first, since they have not been read yet.
    Tap("PassButton");
    Play(0.6);
    EXPECT_EQ(State()["window"], Value("BattlePassInfoWindow"));
}

TEST_F(LessonsGameTest, ASaveOfThirteenOrdersThatLostItsLessonsRecordShowsNone) {
    lessonsDone = false;
    EnterRoom();
    EXPECT_FALSE(TutorialController::SecondTaskComplite()) << "a new game";
    // The bot plays with the lessons switched on, so a record of them exists to be lost.
    Bot(*this).Play(13);
    Kill();
    // Removed between Kill and Start, so that the running game can neither write it again nor read
    // it first. The ASSERT makes sure that there was a file to lose.
    ASSERT_TRUE(Data().Subfolder("Data").Remove("Tutorial.data"));
    Start();
    EnterRoom();
    // With the record gone, the delivered orders are all that can tell that this player is past
    // the lessons. The room and the board must both stay quiet.
    EXPECT_EQ(Lesson()["lesson"], Value());
    EXPECT_TRUE(TutorialController::SecondTaskComplite());
    SwitchScene();
    EXPECT_EQ(Lesson()["lesson"], Value());
    EXPECT_EQ(Lesson()["arrow"], Value());
    EXPECT_EQ(Lesson()["hint"], Value());
}

TEST_F(LessonsGameTest, MarkingALessonThatNeverStartedDoneKeepsItDone) {
    lessonsDone = false;
    EnterRoom();
    EXPECT_FALSE(TutorialController::IsBlockCompleted("Storage"));
    // Despite its name, this marks the lesson as done, even one that has never begun.
    TutorialController::ClearEventData("Storage");
    EXPECT_TRUE(TutorialController::IsBlockCompleted("Storage"));
    // No frame is played between the call and the kill, so the mark must not depend on a later
    // save.
    Kill();
    Start();
    EnterRoom();
    EXPECT_TRUE(TutorialController::IsBlockCompleted("Storage"));
}

// A festival closes its own lessons, and only those.
TEST_F(LessonsGameTest, AFestivalClosesItsOwnLessonsAlone) {
    // The map keeps its keys sorted, so the festivals are closed in the order 0, 1, 2. The
    // comparison event <= closed below relies on that; an unordered map would break it.
    const std::map<EventNumber, std::vector<std::string_view>> lessons{
        {EventNumber::event0, {"0Event"}},
        {EventNumber::event1, {"1EventGetMarble", "1EventGetSculpture", "1EventGetPicture"}},
        {EventNumber::event2, {"2Event"}},
    };
    Start();
    EnterRoom();
    for (const auto& [closed, _] : lessons) {
        EventsController::OFFTutorEvent(closed);
        // Every lesson is checked again after each closing. Once event1 has closed, the one lesson
        // of event0 and the three of event1 are done, while 2Event must still be open.
        for (const auto& [event, names] : lessons) {
            for (const std::string_view name : names)
                EXPECT_EQ(TutorialController::IsBlockCompleted(name), event <= closed)
                    << name << " once " << EnumName(closed) << " closed";
        }
    }
}

} // namespace
} // namespace qb
