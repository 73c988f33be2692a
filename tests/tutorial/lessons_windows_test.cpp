#include <set>
#include <span>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/decoration/select_room_object_panel.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/dialogs/dialog_utils.hpp"
#include "support/screen_shapes.hpp"
#include "support/story_lessons.hpp"
#include "tutorial/engine/tutorial_block.hpp"
#include "tutorial/lessons_test.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hand.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/parts/tutorial_hinter.hpp"
#include "ui/windows/window.hpp"

namespace qb {
namespace {

/// A delivery's celebration, which opens only as the story goes on from the lesson, and whose close takes it on.
constexpr std::string_view kCelebration = "TaskCompleteWindow";

/// A step as the walk names it: its lesson, less the number that the festivals' copies of one lesson carry, and its
/// number.
std::string StepName(std::string_view lesson, int step) {
    while (!lesson.empty() && std::isdigit(static_cast<unsigned char>(lesson.back()))) lesson.remove_suffix(1);
    return fmt::format("{}/{}", lesson, step);
}

/// The ways to the steps, each with the steps that it walks. Together they walk every step that shows something.
struct Route {
    std::string_view name;
    std::vector<std::string_view> steps;
};
const Route kRoutes[] = {
    {"TheFirstLessons",
     {"Welcome/1", "FirstMerge/0", "FirstMerge/1", "FirstMerge/2", "FirstOrder/0", "FirstOrder/1", "FirstDelivery/1",
      "FirstDelivery/2", "FirstDelivery/4", "Rewards/0", "Rewards/1"}},
    {"TheCratesSign", {"FirstDelivery/5", "FirstDelivery/6"}},
    {"TheSecondOrderAndTheStorage", {"SecondTaskReady/1", "Storage/1", "Storage/2"}},
    {"TheFestivalsBoard", {"FestivalPagesOnBoard/1"}},
};

/// Walks every window of the scene, the dialog and the look chooser over each step of every lesson that shows a hand
/// or a hint: while one covers what the step points at, its hand and hint wait under it, and they come back when it
/// closes. The steps come from the lessons' own trees, and the windows from the scene's.
class LessonsUnderWindowsTest : public LessonsTest {
protected:
    /// The lesson's hand on the screen: the tapping one, the one that shows a merge, or the one that carries to a
    /// button.
    static bool HandShows() {
        const Ref<TutorialArrowClick> click = World::Find<TutorialArrowClick>();
        const Ref<TutorialArrowDrag> drag = World::Find<TutorialArrowDrag>();
        const bool gesture = std::ranges::any_of(World::FindAll<TutorialHand>(), [](const Ref<TutorialHand>& hand) {
            const Ref<Node> picture = hand->GetNode().Find("Hand");
            return picture && picture->IsActive();
        });
        return (click && click->View()->GetNode().IsActive()) || (drag && drag->View()->GetNode().IsActive()) ||
               gesture;
    }
    static bool HintShows() {
        const Ref<TutorialHint> hint = TutorialHintController::Instance().Hint();
        return hint && hint->IsShown() && !hint->IsCovered();
    }
    /// The first lesson that runs, its step's name and its node in the lesson's tree; the festivals' pages lessons,
    /// which wait for a pass, count once they show something.
    static std::pair<std::string, Ref<Node>> RunningStep() {
        const Ref<TutorialController> controller = TutorialController::Instance();
        if (!controller) return {};
        for (const Ref<TutorialBlock>& block : controller->Blocks()) {
            if (block->GetBlockState() != BlockState::InProgress) continue;
            for (const Ref<TutorialState>& state :
                 block->GetNode().GetComponentsInChildren<TutorialState>(Search::All)) {
                if (state->ID() == block->IdActiveState() && ShowsSomething(state->GetNode()))
                    return {StepName(block->BlockName(), state->ID()), Ref(state->GetNode())};
            }
        }
        return {};
    }
    static bool ShowsSomething(const Node& step) {
        return step.GetComponent<TutorialHinter>() || step.GetComponent<TutorialArrowClicker>() ||
               step.GetComponent<TutorialArrowClickerGI>() || step.GetComponent<TutorialArrowDraggerGIPair>() ||
               !step.GetComponentsInChildren<TutorialHand>(Search::All).empty();
    }
    /// Every step of the scene's lessons that shows a hand or a hint.
    static std::set<std::string> StepsThatShow() {
        std::set<std::string> steps;
        for (const Ref<TutorialBlock>& block : World::FindAll<TutorialBlock>(Search::All)) {
            for (const Ref<TutorialState>& state :
                 block->GetNode().GetComponentsInChildren<TutorialState>(Search::All)) {
                if (ShowsSomething(state->GetNode())) steps.insert(StepName(block->BlockName(), state->ID()));
            }
        }
        return steps;
    }

    /// What covers the step in turn: each window of the scene that is not open already, and in the room the dialog
    /// and the look chooser. Each opens, then closes with its `close`.
    struct Cover {
        std::string name;
        std::function<void()> open, close;
        Ref<Node> node;
    };
    std::vector<Cover> Covers() {
        std::vector<Cover> covers;
        for (const Ref<Node>& node : FindNode("Canvas/Windows")->Children()) {
            const Ref<Window> window = node->GetComponent<Window>();
            if (!window || node->IsActive() || node->Name() == kCelebration) continue;
            covers.push_back({node->Name(), [window] { window->Show(); }, [window] { window->Hide(); }, node});
        }
        if (World::SceneName() != "Meta") return covers;
        const auto skip = [this] { FindNode("Panels/Dialog/Shade/SkipDialog")->GetComponent<Button>()->OnClick(); };
        covers.push_back({"the dialog",
                          [] {
                              DialogConfig dialog = DialogUtils::GetRoomDialogsConfig(0)->dialogs.at(0);
                              dialog.dialogName = "Cover";
                              DialogController::Instance()->ShowDialog(dialog);
                          },
                          skip, Ref(World::Find<DialogPanel>(Search::All)->GetNode())});
        // The chooser opens for a finished decoration that the player taps, once there is one.
        const Ref<Node> chooser = FindNode("Panels/LookChooser");
        for (const auto& [name, object] : RoomObjectsController::Instance()->AllRoomObjects()) {
            if (!object->Data().IsCompleted() || (chooser && chooser->IsActive())) continue;
            const auto cancel = [this] { FindNode("LookChooser/Frame/Cancel")->GetComponent<Button>()->OnClick(); };
            covers.push_back({"the look chooser", [object] { object->OnSwitchClick(object); }, cancel,
                              Ref(RoomObjectsController::Instance()->SelectObjectPanel()->GetNode())});
            break;
        }
        return covers;
    }

    /// Walks the covers over the step running now, leaving the game's chance as it found it, so that the way goes on
    /// as it would have.
    void WalkTheCovers() {
        const RandomStream chance = Random::Stream();
        Play(1);
        const auto [name, step] = RunningStep();
        ASSERT_TRUE(step) << WriteJson(State()["tutorial"]);
        const bool hand = HandShows(), hint = HintShows();
        EXPECT_TRUE(hand || hint) << name << " shows nothing";
        for (const Cover& cover : Covers()) {
            cover.open();
            Play(1);
            // What did not open cannot open then; what takes the lesson on is its way, not a cover.
            SCOPED_TRACE(name + " under " + cover.name);
            if (!cover.node->IsActive() || RunningStep().first != name) {
                if (cover.node->IsActive()) cover.close();
                Play(1.5);
                continue;
            }
            if (HandShows()) m_Faults.push_back(fmt::format("{}: the hand over {}", name, cover.name));
            if (HintShows()) m_Faults.push_back(fmt::format("{}: the hint over {}", name, cover.name));
            cover.close();
            Play(1.5);
            if (HandShows() != hand) m_Faults.push_back(fmt::format("{}: no hand after {}", name, cover.name));
            if (HintShows() != hint) m_Faults.push_back(fmt::format("{}: no hint after {}", name, cover.name));
        }
        m_Walked.push_back(name);
        Random::Stream() = chance;
    }

    /// The steps that the route walked, and, for the first, that the routes together walk every step of the lessons.
    void ExpectWalked(const Route& route) {
        EXPECT_THAT(m_Faults, testing::IsEmpty());
        EXPECT_THAT(m_Walked, testing::ElementsAreArray(route.steps));
    }

    std::vector<std::string> m_Faults;
    std::vector<std::string> m_Walked;
};

TEST_F(LessonsUnderWindowsTest, TheFirstLessons) {
    lessonsDone = false;
    std::set<std::string> steps;
    for (const Stop& stop : kWay) {
        Script(stop.taps);
        const std::set<std::string> here = StepsThatShow();
        steps.insert(here.begin(), here.end());
        if (RunningStep().second) WalkTheCovers();
    }
    ExpectWalked(kRoutes[0]);
    for (const Route& route : kRoutes) {
        for (const std::string_view walked : route.steps) steps.erase(std::string(walked));
    }
    EXPECT_THAT(steps, testing::IsEmpty()) << "steps that no route walks";
}

TEST_F(LessonsUnderWindowsTest, TheCratesSign) {
    lessonsDone = false;
    for (const Stop& stop : std::span(kWay).first(9)) Script(stop.taps);
    Script(kByTheSign[0].taps);
    WalkTheCovers();
    Tap(State()["tutorial"]["arrow"].AsText());
    Script("until tutorial.step == 6\n until tutorial.arrow has Deliver");
    WalkTheCovers();
    ExpectWalked(kRoutes[1]);
}

TEST_F(LessonsUnderWindowsTest, TheSecondOrderAndTheStorage) {
    DeliverPastTheFirstLessons();
    DragCell({1, 0}, {2, 0});
    Script("until tutorial.arrow == Canvas/Hud/OrdersButton");
    WalkTheCovers();
    Tap("OrdersButton");
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");
    FillFreeCells("Tea1");
    Script("until tutorial.arrow == Canvas/Hud/Storage/StorageButton");
    WalkTheCovers();
    Tap("StorageButton");
    Script("until tutorial.hint.closes == true");
    WalkTheCovers();
    ExpectWalked(kRoutes[2]);
}

TEST_F(LessonsUnderWindowsTest, TheFestivalsBoard) {
    SetConstant("StartEventsAfterTasksSum", "0");
    lessonsDone = false;
    Start();
    test::FinishTheStoryLessons();
    EnterRoom();
    Tap("EventButton");
    WaitScene("Core");
    Script("until tutorial.hint != null");
    WalkTheCovers();
    ExpectWalked(kRoutes[3]);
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
