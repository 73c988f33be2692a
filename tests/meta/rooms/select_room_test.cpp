/*
 * Drives the room selection as a player would, by taps, drags and scripts, and compares the
 * outcome with the saved room data and the decoration on screen. Tests enter a room, may finish it
 * with the fixture's helper, then choose another room or restart to see what was kept. Selection
 * data is read from the running game, so a state is checked after the step that should change it.
 */
#include "framework/save/data_manager.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "support/room_test.hpp"

namespace qb {
namespace {

using enum RoomState;
using testing::ElementsAre;

class SelectRoomTest : public RoomTest {
protected:
    // Rooms come in list order, so an `ElementsAre` on the result pins both their states and their
    // number.
    static std::vector<RoomState> States() {
        std::vector<RoomState> states;
        for (const RoomData& room : Selection().Data().Rooms.At(PlayType::story)) states.push_back(room.State);
        return states;
    }
    // The config names the last id, counted from zero: 3 rooms give `lastRoomId='2'`. The same
    // text goes to the content and to the resource, so both agree on the count.
    void SetRoomsCount(int count) {
        const std::string config = fmt::format("<SelectRoomBigConfig lastRoomId='{}'/>", count - 1);
        content.Replace("common", "SelectRoomBigConfig", config);
        SetResource("Configs/SelectRoom/SelectRoomBigConfig", config);
    }
    /// As the delivery of the room's last order ends.
    void FinishRoom() {
        // Order matters: the task is completed first, then its dialog is shown and skipped, then
        // the outro, and only after that can "Continue" be tapped. Waiting for the window to go
        // leaves the screen free for the caller's next tap.
        TasksMirrorController::Instance()->OnLastTaskComplete();
        DialogController::Instance()->ShowDialog(SelectRoomController::ActiveRoomID(), "Task0Complete");
        SkipDialog("Task0Complete");
        SkipDialog("Outro");
        Play(4);
        Tap("Continue");
        WaitGone("CompliteRoom");
    }
};

TEST_F(SelectRoomTest, ANewGameTellsItsIntroductionOnceWithTheBoardsPutAway) {
    Script(
        "until buttons.path has PlayButton\n tap PlayButton\n until decor.dialog == Intro\n play 1\n expect "
        "decor.boards.count == 0");
    SkipDialog("Intro");
    Script("expect decor.boards has Crates");
    EXPECT_THAT(States(), ElementsAre(Active, Locked, Locked));
    // The introduction has been skipped by now, so a reloaded scene must open with no dialog.
    ReloadScene();
    EXPECT_EQ(Dialog(), "");
}

TEST_F(SelectRoomTest, AFinishedRoomOpensTheNextAndCanBeVisitedAgain) {
    EnterRoom();
    Tap("RoomsButton");
    Play(1);
    EXPECT_FALSE(CanTap("Room1/Enter"));
    EXPECT_TRUE(Shows("Opens after the room before")) << "nothing says how a locked room opens";
    Tap("Room0/Enter");
    Play(1);
    // Entering the room that is already active must not count as a new selection.
    EXPECT_EQ(Logged("Selected in window"), 0);

    FinishRoom();
    EXPECT_THAT(States(), ElementsAre(Completed, Active, Locked));
    EXPECT_TRUE(FindNode("Rooms/Glow"));
    ChooseRoom(1);
    EXPECT_TRUE(Shows("Hazel") && !Shows("room1/"));
    SkipDialog("Intro");
    EXPECT_TRUE(Decoration().GetRoomObject("Bookcase") && !Decoration().GetRoomObject("Crates"));
    EXPECT_FALSE(FindNode("Rooms/Glow"));

    // Going back to room 0 changes the room shown, not the progress: after the restart Crates
    // stand again while the last active room is still 1.
    ChooseRoom(0);
    Restart();
    EnterRoom();
    EXPECT_TRUE(Decoration().GetRoomObject("Crates"));
    EXPECT_EQ(SelectRoomController::LastActiveRoomID(), 1);
}

TEST_F(SelectRoomTest, ALaterRoomsIntroductionCutShortByAQuitIsToldAgainAtTheNextStart) {
    EnterRoom();
    FinishRoom();
    ChooseRoom(1);
    // The restart must come while the introduction is open, otherwise it would not be cut short.
    WaitUntil([] { return Dialog() == "Intro"; }, "the second room's introduction");
    Restart();
    Script("until buttons.path has PlayButton\n tap PlayButton\n until decor.dialog == Intro");
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 1);
    Script("play 1\n expect decor.boards.count == 0");
    SkipDialog("Intro");
    Restart();
    EnterRoom();
    EXPECT_EQ(Dialog(), "");
}

TEST_F(SelectRoomTest, TheRowOpensOnTheUnfinishedRoomAndSnapsToACard) {
    EnterRoom();
    Selection().OpenRoomAfter(0);
    Tap("RoomsButton");
    Play(1);
    EXPECT_NEAR(FindNode("Content/Room1")->Position().x, 0, 0.05);
    // The drag moves 270 to the left and may settle on either neighbour, so the smaller of the two
    // distances from the centre is checked.
    Drag({800, 300}, {530, 300});
    Play(2);
    EXPECT_NEAR(
        std::min(std::abs(FindNode("Content/Room2")->Position().x), std::abs(FindNode("ComingSoon")->Position().x)), 0,
        0.05);
}

TEST_F(SelectRoomTest, AfterTheLastRoomAnUpdateOpensTheFirstNewOne) {
    SetRoomsCount(1);
    EnterRoom();
    FinishRoom();
    EXPECT_THAT(States(), ElementsAre(Completed));

    // The game is closed before the count grows from 1 to 3, so the next start meets a finished
    // room 0 with new rooms after it.
    Quit();
    SetRoomsCount(3);
    EnterRoom();
    EXPECT_THAT(States(), ElementsAre(Completed, Active, Locked));
    EXPECT_EQ(SelectRoomController::LastActiveRoomID(), 1);
    EXPECT_EQ(Selection().Data().ActiveRoomID, 1);
}

TEST_F(SelectRoomTest, TheDevelopersLoaderStopsAtTheRoomAskedFor) {
    EnterRoom();
    Selection().DEV_LoadNeededRoom(1);
    WaitForNewScene();
    EXPECT_THAT(States(), ElementsAre(Completed, Active, Locked));
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 1);
    EXPECT_TRUE(Decoration().GetRoomObject("Bookcase"));
}

TEST_F(SelectRoomTest, AnOlderRecordKeepsItsProgressAndRubbishIsRefused) {
    EnterRoom();
    // The record has no holiday rooms and selects room 1, yet the result must hold one holiday
    // room and a selection of 0, with room 1 still active.
    const auto record = std::dynamic_pointer_cast<SelectRoom::GeneralData_1_10_0>(Selection().ParseData(
        R"({"SelectedRoomID":1,"ActiveRoomID":1,"Rooms":[{"RoomId":0,"State":0},{"RoomId":1,"State":1}]})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Rooms.At(PlayType::story).at(1).State, Active);
    EXPECT_EQ(record->Rooms.At(PlayType::holiday).size(), 1);
    EXPECT_EQ(record->SelectedRoomID, 0);

    AllowError("SelectRoomController");
    EXPECT_FALSE(Selection().ParseData(R"({"Rooms":7})"));
}

} // namespace
} // namespace qb
