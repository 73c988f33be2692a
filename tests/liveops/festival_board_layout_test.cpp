#include "framework/save/record_files.hpp"
#include "liveops/events/events_controller.hpp"
#include "support/game_test.hpp"
#include "support/labels_fit.hpp"
#include "support/screen_shapes.hpp"
#include "support/story_lessons.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_data.hpp"

namespace qb {
namespace {

using test::WindowShape;

/// A festival's board as a player who knows the story's lessons first meets it: the greeting over the board and the
/// panel under it.
class FestivalBoardLayoutTest : public GameTest, public testing::WithParamInterface<WindowShape> {
protected:
    FestivalBoardLayoutTest() {
        test::UseShape(*this, GetParam());
        SetConstant("StartEventsAfterTasksSum", "0");
        lessonsDone = false;
    }
};

// On each festival's board in turn, the greeting is set at the size of type that its box is made for, and the panel
// holds what it says of the board and of each item on it.
TEST_P(FestivalBoardLayoutTest, TheGreetingAndThePanelOfEveryItemFitTheirFrames) {
    Start();
    test::FinishTheStoryLessons();
    // Each festival follows the last after its three days and a day of results.
    for (const double daysAway : {0.0, 5.5, 4.0}) {
        if (daysAway > 0) Restart(daysAway * 24 * 3600);
        EnterRoom();
        Tap("EventButton");
        WaitScene("Core");
        Play(2);
        const std::string festival(EnumName(EventsController::Instance()->CurrentEvent()));
        SCOPED_TRACE(festival);
        const auto& hint = TutorialHintController::Instance().Hint();
        ASSERT_TRUE(hint && hint->IsShown()) << "the greeting";
        EXPECT_EQ(test::LabelsOutsideTheirFrames(hint->GetNode()), std::vector<std::string>{});
        const Text& greeting = *hint->Label();
        const auto lines = static_cast<std::size_t>(greeting.GetNode().Size().y / (1.2f * greeting.fontSize));
        EXPECT_LE(greeting.Layout().lines.size(), lines)
            << "\"" << greeting.text << "\" takes more lines than its box holds at its size of type";

        const Node& panel = *Wait("Canvas/Hud/InfoPanel");
        EXPECT_EQ(test::LabelsOutsideTheirFrames(panel), std::vector<std::string>{}) << "with nothing selected";
        int tapped = 0;
        const Value board = State()["board"];
        for (const Value& tile : board.AsList()) {
            if (tile["key"].IsNull()) continue;
            Script(fmt::format("tapcell {} {}", tile["x"].AsInteger(), tile["y"].AsInteger()));
            Play(0.3);
            ++tapped;
            EXPECT_EQ(test::LabelsOutsideTheirFrames(panel), std::vector<std::string>{}) << tile["key"].AsText();
        }
        EXPECT_GT(tapped, 10);
        SwitchScene();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FestivalBoardLayoutTest, test::EveryShapeInBothLanguages(), test::ShapeName);

} // namespace
} // namespace qb
