#include "engine/ui/text.hpp"
#include "support/screen_shapes.hpp"
#include "tutorial/lessons_test.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "ui/windows/window.hpp"

namespace qb {
namespace {

/// A delivery's celebration, which opens only as the story goes on from the lesson, and whose close takes it on.
constexpr std::string_view kCelebration = "TaskCompleteWindow";

class LessonsUnderWindowsTest : public LessonsTest {
protected:
    /// The lesson's hand on the screen: the tapping one, or the one that shows a merge.
    static bool HandShows() {
        const Ref<TutorialArrowClick> click = World::Find<TutorialArrowClick>();
        const Ref<TutorialArrowDrag> drag = World::Find<TutorialArrowDrag>();
        return (click && click->View()->GetNode().IsActive()) || (drag && drag->View()->GetNode().IsActive());
    }
    static bool HintShows() {
        const Ref<TutorialHint> hint = TutorialHintController::Instance().Hint();
        return hint && hint->IsShown() && !hint->IsCovered();
    }

    /// Opens each window of the scene over the lesson's step: its hand and hint go while the window shows, and come
    /// back once it has closed. Answers the windows that they stayed over, or did not come back from.
    std::vector<std::string> WalkTheWindows(bool hasHint) {
        std::vector<std::string> faults;
        EXPECT_TRUE(HandShows());
        EXPECT_EQ(HintShows(), hasHint);
        for (const Ref<Node>& node : FindNode("Canvas/Windows")->Children()) {
            const Ref<Window> window = node->GetComponent<Window>();
            if (!window || node->Name() == kCelebration) continue;
            window->Show();
            Play(1);
            if (!node->IsActive()) continue;
            if (HandShows()) faults.push_back("the hand over " + node->Name());
            if (HintShows()) faults.push_back("the hint over " + node->Name());
            window->Hide();
            Play(1.5);
            if (!HandShows()) faults.push_back("no hand after " + node->Name());
            if (HintShows() != hasHint) faults.push_back("no hint after " + node->Name());
        }
        return faults;
    }
};

// The hand and the hint point at what a window now covers: they wait under it and come back when it closes, for the
// tapping hand in the room and on the board and for the hand that shows a merge, over every window of the scene.
TEST_F(LessonsUnderWindowsTest, EveryWindowOverALessonHidesItsHandAndHintUntilItCloses) {
    lessonsDone = false;
    EnterRoom();
    Script("until tutorial.arrow == Canvas/Hud/SwitchSceneButton\n play 1");
    EXPECT_THAT(WalkTheWindows(true), testing::IsEmpty());
}

TEST_F(LessonsUnderWindowsTest, EveryWindowOverTheFirstMergeHidesItsHandAndHintUntilItCloses) {
    lessonsDone = false;
    EnterRoom();
    Script(kToTheFirstMergeDrag);
    Script("play 1");
    EXPECT_THAT(WalkTheWindows(true), testing::IsEmpty());
}

TEST_F(LessonsUnderWindowsTest, EveryWindowOverTheWayToTheOrdersHidesItsHandAndHintUntilItCloses) {
    SetOrders(std::string(kFirstOrder));
    BoardHand::SetBoard(*this, {"Tools3"});
    lessonsDone = false;
    EnterBoard();
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton\n play 1");
    EXPECT_THAT(WalkTheWindows(true), testing::IsEmpty());
}

class LessonHandLabelTest : public LessonsTest, public testing::WithParamInterface<test::WindowShape> {
protected:
    /// The labels of the hand's target, and the lines of its window, that the hand lies over.
    std::vector<std::string> CoveredLabels() {
        Play(1);
        const Ref<TutorialArrowClick> click = World::Find<TutorialArrowClick>();
        if (!click || !click->Target()) return {"no hand"};
        const Rect hand = click->View()->GetNode().WorldRect();
        std::vector<std::string> covered;
        const Ref<Window> window = click->Target()->GetComponentInParent<Window>();
        const Node& around = window ? window->GetNode() : *click->Target();
        for (const auto& label : around.GetComponentsInChildren<Text>()) {
            if (label->GetNode().IsActive() && !label->text.empty() && hand.Overlaps(Tutorial::InkOf(*label)))
                covered.push_back(label->text);
        }
        return covered;
    }
};

// The hand's fingertip is on the button and the rest of it clear of the button's label and of its window's lines, at
// every shape and in both languages: Play in the room, Orders on the board and Deliver in the orders window.
TEST_P(LessonHandLabelTest, TheHandLeavesTheLabelOfPlayInSight) {
    test::UseShape(*this, GetParam());
    lessonsDone = false;
    EnterRoom();
    Script("until tutorial.arrow == Canvas/Hud/SwitchSceneButton");
    EXPECT_THAT(CoveredLabels(), testing::IsEmpty());
}

TEST_P(LessonHandLabelTest, TheHandLeavesTheLabelsOfOrdersAndDeliverInSight) {
    test::UseShape(*this, GetParam());
    SetOrders(std::string(kFirstOrder));
    BoardHand::SetBoard(*this, {"Tools3"});
    lessonsDone = false;
    EnterBoard();
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton");
    EXPECT_THAT(CoveredLabels(), testing::IsEmpty()) << "Orders";
    Script("tap OrdersButton\n until tutorial.arrow has Deliver");
    EXPECT_THAT(CoveredLabels(), testing::IsEmpty()) << "Deliver";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonHandLabelTest, test::EveryShapeInBothLanguages(), test::ShapeName);

} // namespace
} // namespace qb
