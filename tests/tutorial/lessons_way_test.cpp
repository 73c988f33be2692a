#include "board/field/gi_master.hpp"
#include "board/tiles/tile_controller.hpp"
#include "drive/board_hand.hpp"
#include "engine/render/screen.hpp"
#include "framework/save/record_files.hpp"
#include "tutorial/lessons_test.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr std::string_view kSkip = "Canvas/Panels/Dialog/Shade/SkipDialog";
constexpr std::string_view kPlay = "Canvas/Hud/SwitchSceneButton";

enum class Leave { Restart, Kill };
DESCRIBE_ENUM(Leave, Restart, Kill)

struct ResumeCase {
    /// The stops of the way before the player leaves: those of kWay, then any of kByTheSign.
    int stops = 0;
    int bySign = 0;
    Leave leave = Leave::Restart;
};

std::string_view LastStop(const ResumeCase& row) {
    return row.bySign > 0 ? kByTheSign[row.bySign - 1].name : kWay[row.stops - 1].name;
}

void PrintTo(const ResumeCase& row, std::ostream* out) { *out << EnumName(row.leave) << " at " << LastStop(row); }

std::vector<ResumeCase> EveryStep() {
    std::vector<ResumeCase> rows;
    for (const Leave leave : {Leave::Restart, Leave::Kill}) {
        for (int stop = 1; stop <= std::ssize(kWay); ++stop) rows.push_back({stop, 0, leave});
        const int toTheLook = 9;
        for (int stop = 1; stop <= std::ssize(kByTheSign); ++stop) rows.push_back({toTheLook, stop, leave});
    }
    return rows;
}

class LessonsResumeTest : public GameTest, public testing::WithParamInterface<ResumeCase> {
protected:
    Value Lesson() { return State()["tutorial"]; }

    /// The items on the board, cell by cell; none outside the board.
    Value Items() {
        Value::List items;
        for (const Value& tile : State()["board"].IsList() ? State()["board"].AsList() : Value::List()) {
            items.push_back(tile["key"]);
        }
        return items;
    }

    /// Does what the lessons show, and goes to the board when the room shows nothing, until the lesson is done.
    void FollowTheLessonsUntilDone(std::string_view lesson) {
        for (int look = 0; look < 120; ++look) {
            const Value state = State();
            const Value& tutorial = state["tutorial"];
            if (!tutorial.IsNull() && std::ranges::count(tutorial["done"].AsList(), Value(std::string(lesson)))) return;
            if (CanTap("PlayButton")) {
                Tap("PlayButton");
            } else if (CanTap(kSkip)) {
                Tap(kSkip);
            } else if (!tutorial["drag"].IsNull()) {
                const Value& drag = tutorial["drag"];
                BoardHand::DragCell(*this, CellOf(drag.AsList().at(0)), CellOf(drag.AsList().at(1)));
            } else if (tutorial["arrow"].IsObject()) {
                BoardHand::TapCell(*this, CellOf(tutorial["arrow"]));
            } else if (tutorial["arrow"].IsText() && CanTap(tutorial["arrow"].AsText())) {
                Tap(tutorial["arrow"].AsText());
            } else if (state["scene"] == Value("Meta") && tutorial["lesson"].IsNull() && CanTap(kPlay)) {
                Tap(kPlay);
            }
            Play(0.5);
        }
        FAIL() << "the lessons were not followed to the end of " << lesson << ": " << WriteJson(Lesson());
    }

    static Point CellOf(const Value& cell) {
        return {static_cast<int>(cell["x"].AsInteger()), static_cast<int>(cell["y"].AsInteger())};
    }
};

// Wherever the player leaves a lesson, it resumes at its last checkpoint or is over; following it then finishes the
// first lessons with the first order delivered, and a graceful quit loses nothing on the board.
TEST_P(LessonsResumeTest, ALessonLeftAtAnyStepResumesOrEndsAndThePlayerFinishesItByItsArrows) {
    const ResumeCase& row = GetParam();
    lessonsDone = false;
    for (int stop = 0; stop < row.stops; ++stop) Script(kWay[stop].taps);
    for (int stop = 0; stop < row.bySign; ++stop) Script(kByTheSign[stop].taps);
    Play(0.5);
    const Value board = Items();
    const bool isOnBoard = State()["scene"] == Value("Core");
    if (row.leave == Leave::Kill) {
        Kill();
        Start();
    } else {
        Restart();
    }
    if (row.leave == Leave::Restart && isOnBoard) {
        Script(R"(until buttons.path has PlayButton
            tap PlayButton
            until scene == Meta
            until buttons.path has Canvas/Hud/SwitchSceneButton
            tap SwitchSceneButton
            until scene == Core
            play 1)");
        EXPECT_EQ(Items(), board) << "the board is as the player left it";
    }
    FollowTheLessonsUntilDone("Rewards");
    const Value tutorial = Lesson();
    EXPECT_EQ(tutorial["lesson"], Value("SecondTaskReady"));
    EXPECT_EQ(tutorial["held"], Value(false));
    for (const char* lesson : {"Welcome", "FirstMerge", "FirstOrder", "FirstDelivery"}) {
        EXPECT_TRUE(std::ranges::count(tutorial["done"].AsList(), Value(lesson))) << lesson;
    }
    EXPECT_EQ(State()["orders"].AsList().at(0)["id"], Value(1)) << "the first order was delivered once";
}

using LessonsQuitTest = LessonsResumeTest;

// The festivals' pages lessons wait in the room for a pass; they are no lesson that comes back and never ends.
TEST_F(LessonsQuitTest, AQuitDuringTheFirstDeliverysDialogLeavesTheRoomWithNoLessonAndTheBoardWithTheNext) {
    lessonsDone = false;
    for (const Stop& stop : kWay) {
        Script(stop.taps);
        if (stop.name == "FirstDeliveryDialog") break;
    }
    Restart();
    Script(R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta
        play 5
        expect tutorial.lesson == null
        expect tutorial.arrow == null
        expect tutorial.done has FirstDelivery
        tap SwitchSceneButton
        until scene == Core
        until tutorial.arrow == Canvas/Hud/Pocket/PocketButton
        expect tutorial.lesson == Rewards)");
}

// A lesson that points at an item ends when the item goes: nothing is left to tap.
TEST_F(LessonsQuitTest, TheBasinsLessonEndsWhenTheBasinIsSold) {
    lessonsDone = false;
    for (const Stop& stop : kWay) Script(stop.taps);
    Script("expect tutorial.lesson == Rewards\n expect tutorial.step == 1");
    GIMaster::Field()->RemoveItem(GIMaster::Field()->FindItems(GIKey::Parse("Washtub1"), true).at(0));
    Script(R"(play 1
        expect tutorial.done has Rewards
        expect tutorial.arrow == null
        expect tutorial.hint == null)");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, LessonsResumeTest, testing::ValuesIn(EveryStep()),
                         [](const testing::TestParamInfo<ResumeCase>& info) {
                             return fmt::format("{}At{}", EnumName(info.param.leave), LastStop(info.param));
                         });

/// The shapes of screen that the lessons are laid out for: 4:3, 16:9 and 21:9.
constexpr Point kScreens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};

class LessonsLayoutTest : public LessonsTest, public testing::WithParamInterface<Point> {
protected:
    void SetUp() override {
        LessonsTest::SetUp();
        options.width = GetParam().x;
        options.height = GetParam().y;
        lessonsDone = false;
    }

    /// The hint stands wholly on the screen, and over none of the hand, what the hand points at and, while no window
    /// covers the board, its info panel, which names what the player has just tapped, the counters, and the rows below
    /// the top row, where the player may select an item.
    void ExpectClearHint(std::string_view where) {
        Play(1);
        const auto& hint = TutorialHintController::Instance().Hint();
        if (!hint || !hint->IsShown()) return;
        const Rect bubble = hint->GetNode().WorldRect();
        const Rect screen = Screen::WorldRect();
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max - Vec2(0.01f, 0.01f)))
            << where << ": the hint leaves the screen";
        const Ref<Node> panel = FindNode("Canvas/Hud/InfoPanel");
        if (panel && !WindowsController::Instance()->HasActiveWindow()) {
            EXPECT_FALSE(bubble.Overlaps(panel->WorldRect())) << where << ": the hint hides the info panel";
            EXPECT_FALSE(bubble.Overlaps(FindNode("Canvas/Hud/Counters")->WorldRect()))
                << where << ": the hint hides the counters";
            const TileController& tiles = *TileController::Instance();
            const float secondRowTop = tiles.GetMinPositonByPoint({0, tiles.Size().y - 2}).y + tiles.TileSize();
            EXPECT_GE(bubble.min.y + 0.5f, secondRowTop) << where << ": the hint hides the second row";
        }
        const auto& arrow = TutorialController::Instance()->CurrentArrow();
        if (!arrow || !arrow->Target()) return;
        EXPECT_FALSE(bubble.Contains(arrow->Target()->WorldRect().Center())) << where << ": the hint hides the target";
        if (const Ref<Node> hand = arrow->GetNode().Find("Hand")) {
            EXPECT_FALSE(bubble.Overlaps(hand->WorldRect())) << where << ": the hint hides the hand";
        }
    }
};

TEST_P(LessonsLayoutTest, OnTheFirstLessonsWayEveryHintStandsOnTheScreenClearOfTheHandAndItsTarget) {
    for (const Stop& stop : kWay) {
        Script(stop.taps);
        ExpectClearHint(stop.name);
    }
}

TEST_P(LessonsLayoutTest, TheSecondReadyOrdersAndTheStoragesHintsStandOnTheScreenClearOfTheHand) {
    DeliverPastTheFirstLessons();
    DragCell({1, 0}, {2, 0});
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton");
    ExpectClearHint("the second ready order");
    Tap("OrdersButton");
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");
    FillFreeCells("Tea1");
    Script("until tutorial.arrow == Canvas/Hud/Storage/StorageButton");
    ExpectClearHint("the full board");
    Tap("StorageButton");
    Script("until tutorial.hint.closes == true");
    ExpectClearHint("the storage window");
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonsLayoutTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Point>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace qb
