/*
 * Checks where the tutorial draws its pictures against their targets, and how a hand placed in a
 * scene plays its gesture. The tests write small scenes as inline XML and find nodes by path, so a
 * renamed node must be renamed in both places. The first compares the layer and order that
 * Tutorial reports with a table, then moves nodes in front of targets. The parameterised one
 * starts a one-step lesson through the controller and measures its hand and glow, while the last
 * needs no lesson and follows the gesture by play time.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "support/game_test.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hand.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {
namespace {

// Layer and order are compared together, so the right order in the wrong layer still fails.
struct Drawn {
    SortingLayer layer;
    int order;

    bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Drawn;
// without it a failed comparison prints raw bytes.
void PrintTo(const Drawn& drawn, std::ostream* out) { *out << EnumName(drawn.layer) << " " << drawn.order; }

Drawn DrawnAs(const Node& node) {
    return {Tutorial::GetObjectSortingLayer(node), Tutorial::GetObjectSortingOrder(node)};
}

class LessonsDrawingTest : public GameTest {};

TEST_F(LessonsDrawingTest, ATargetIsDrawnByItsSpriteItsCanvasOrTheSpritesAroundIt) {
    // Inner's order of 40 must not count, because its canvas does not set overrideSorting: the
    // button under it is drawn at the outer canvas's 3. That button also has a sprite below it at
    // 9, which must lose to the canvas that draws its Image.
    OpenScene(R"(<Node name="Camera"><Camera/></Node>
        <Node name="Ui"><Canvas sortingLayer="UI" sortingOrder="3"/>
          <Node name="Inner"><Canvas sortingOrder="40"/>
            <Node name="Button"><Image/><Node name="Icon"><SpriteRenderer sortingLayer="Game" sortingOrder="9"/></Node></Node>
          </Node>
          <Node name="Popup"><Canvas overrideSorting="true" sortingLayer="UIOverlay" sortingOrder="5"/>
            <Node name="Button"><Image/></Node>
          </Node>
          <Node name="Own"><SpriteRenderer sortingLayer="Game" sortingOrder="7"/></Node>
        </Node>
        <Node name="Room"><SpriteRenderer sortingLayer="GameOverlay" sortingOrder="4"/><Node name="Sign"/></Node>
        <Node name="Item"><Node name="Fitter"><Node name="Icon"><SpriteRenderer sortingLayer="Game" sortingOrder="2"/></Node></Node></Node>
        <Node name="Nothing"/>)");
    // Own sits under a canvas but answers with its own sprite, Sign takes the sprite of its
    // parent, and Item finds one two levels down. Nothing has neither sprite nor canvas around it
    // and falls back to Default at 0.
    const std::pair<const char*, Drawn> rows[] = {
        {"Ui/Inner/Button", {SortingLayer::UI, 3}}, {"Ui/Popup/Button", {SortingLayer::UIOverlay, 5}},
        {"Ui/Own", {SortingLayer::Game, 7}},        {"Room/Sign", {SortingLayer::GameOverlay, 4}},
        {"Item", {SortingLayer::Game, 2}},          {"Nothing", {SortingLayer::Default, 0}},
    };
    for (const auto& [path, drawn] : rows) EXPECT_EQ(DrawnAs(*FindNode(path)), drawn) << path;

    // A picture of the interface gets a canvas of its own; a sprite keeps its renderer.
    const Ref<Node> hand = FindNode("Nothing");
    // The offset is added to the target's order: Popup is at 5, so 5 + 2 puts the hand at 7 in the
    // same layer.
    Tutorial::ValidateOrder(*hand, *FindNode("Ui/Popup/Button"), 2);
    EXPECT_EQ(DrawnAs(*hand), (Drawn{SortingLayer::UIOverlay, 7}));
    EXPECT_TRUE(hand->GetComponent<Canvas>()->overrideSorting);
    // Item is drawn at 2 through its icon, so Room's sprite moves from GameOverlay 4 to Game 3.
    Tutorial::ValidateOrder(*FindNode("Room"), *FindNode("Item"), 1);
    EXPECT_EQ(DrawnAs(*FindNode("Room")), (Drawn{SortingLayer::Game, 3}));
    EXPECT_FALSE(FindNode("Room")->GetComponent<Canvas>());
}

// The settings are pasted as attributes into the TutorialArrowClicker element, so they must be
// valid XML there; an empty string leaves the defaults.
struct ClickerRow {
    const char* settings;
    Drawn hand;
};

class LessonArrowDrawingTest : public LessonsDrawingTest, public testing::WithParamInterface<ClickerRow> {};

TEST_P(LessonArrowDrawingTest, TheTappingHandStandsInFrontOfItsTargetAndItsGlowsJustBehindIt) {
    lessonsDone = false;
    OpenScene(fmt::format(R"(<Node name="Camera"><Camera/></Node>
        <Node name="Canvas"><Canvas sortingOrder="10"/><Node name="Button" size="100 100"><Image/></Node></Node>
        <Node name="Tutorial"><TutorialController/>
          <Node name="L"><TutorialBlock/><TutorialBlockActivatorFirstRun/>
            <Node name="S0"><TutorialState id="0"/><TutorialArrowClicker target="@/Canvas/Button" {}/></Node>
          </Node>
        </Node>)",
                          GetParam().settings));
    // The controller is started by hand in this order. The empty record makes the lesson begin at
    // step 0, and the second of play lets the arrow appear and press before it is examined.
    const auto controller = World::Find<TutorialController>();
    controller->Preload();
    controller->Load(std::make_shared<TutorData>());
    controller->Init();
    Play(1);
    const Ref<TutorialArrowClick> arrow = World::Find<TutorialArrowClicker>()->Arrow();
    ASSERT_TRUE(arrow);
    const Node& hand = arrow->View()->GetNode();
    EXPECT_EQ(DrawnAs(hand), GetParam().hand);
    ASSERT_FALSE(arrow->Glows().empty());
    // Glows stay in the list while inactive, so the lit one has to be searched for.
    const auto lit = std::ranges::find_if(arrow->Glows(), [](const auto& glow) { return glow->GetNode().IsActive(); });
    ASSERT_NE(lit, arrow->Glows().end()) << "a press lights a glow";
    EXPECT_EQ(DrawnAs((*lit)->GetNode()), (Drawn{GetParam().hand.layer, GetParam().hand.order - 1}));
}

// The button's canvas has order 10. An offset of 5 gives 16 for the hand and 15 for the glow, so
// the hand stands one above the offset. With certainLayer the canvas's order drops out: an offset
// of 3 gives 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, LessonArrowDrawingTest,
    testing::Values(ClickerRow{"", {SortingLayer::UI, 12}}, ClickerRow{R"(orderOffset="5")", {SortingLayer::UI, 16}},
                    ClickerRow{R"(certainLayer="UIOverlay" orderOffset="3")", {SortingLayer::UIOverlay, 3}}));

TEST_F(LessonsDrawingTest, AScenesHandShowsItsGestureOnceWhenFirstSwitchedOn) {
    OpenScene(R"(<Node name="Camera"><Camera/></Node>
        <Node name="Canvas"><Canvas/><Node name="Target" pos="300 -200" size="10 10"/>
          <Node name="Gesture" active="false">
            <TutorialHand hand="@Hand" ellipse="@Ring" target="@/Canvas/Target" handsr="@Hand" ellipsesr="@Ring"
                          time="0.2" timeFly="0.5"/>
            <Node name="Ring" size="50 50"><Image/></Node>
            <Node name="Hand" size="50 50"><Image/></Node>
          </Node>
        </Node>)");
    // The gesture starts switched off, so the search has to include inactive nodes.
    const Ref<Node> gesture(World::Find<TutorialHand>(Search::All)->GetNode());
    const Ref<Node> hand = gesture->Find("Hand");
    // Read before switching on, because the gesture moves the hand away from here.
    const Vec2 start = hand->Position();
    gesture->SetActive(true);
    Play(0.5);
    EXPECT_GT(hand->GetComponent<Image>()->color.a, 0.9f) << "it has appeared";
    EXPECT_NEAR(hand->LocalScale().x, 0.7f, 0.05f) << "and presses";
    // Two seconds in all, well past the 0.2 and 0.5 set in the scene, so the flight and the fade
    // are over.
    Play(1.5);
    const Vec2 goal = FindNode("Canvas/Target")->WorldRect().Center();
    EXPECT_NEAR(glm::distance(hand->Position(), goal), 0, 0.01f);
    EXPECT_NEAR(glm::distance(gesture->Find("Ring")->Position(), goal), 0, 0.01f);
    EXPECT_EQ(hand->GetComponent<Image>()->color.a, 0) << "it has let go and gone";

    // Putting the hand back makes a second run visible: it would fly to the target again within
    // the same two seconds.
    hand->SetPosition(start);
    gesture->SetActive(false);
    gesture->SetActive(true);
    Play(2);
    EXPECT_EQ(hand->Position(), start) << "it plays only once";
}

} // namespace
} // namespace qb
