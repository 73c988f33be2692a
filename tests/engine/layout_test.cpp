/*
 * Checks where layout groups, size fitters and scroll views put their content, and how a scroll
 * view answers the finger, the wheel and its scrollbar. Each test shows a small tree of nodes,
 * acts on it through the pointer fixture or by changing a node, lets frames pass and then reads
 * positions in canvas units. Layout and scrolling take effect as frames run, so the number of
 * frames between a change and a check is part of what is tested.
 */
#include "engine/pointer_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace engine {
namespace {

class LayoutTest : public PointerTest {
protected:
    /// "x y width height" of each active child, measured from the group's upper left corner.
    std::string Places(std::string_view path) const {
        const Ref<Node> group = root->Find(path);
        std::vector<std::string> places;
        for (const Ref<Node>& child : group->Children()) {
            if (!child->IsActive()) continue;
            // Positions refer to the pivot, so the rectangle's upper left corner is added to
            // compare children with different pivots. The y axis points up, hence the minus sign
            // when the result is printed.
            const Vec2 corner = child->LocalPosition() + child->LocalRect().At({0, 1}) - group->LocalRect().At({0, 1});
            places.push_back(fmt::format("{} {} {} {}", RoundToInt(corner.x), RoundToInt(-corner.y),
                                         RoundToInt(child->Size().x), RoundToInt(child->Size().y)));
        }
        return fmt::to_string(fmt::join(places, ", "));
    }
};

// In the first case the widths and gaps add up to 100 + 200 + 40 + 2 * 10 = 360 of 400, so the
// centred row starts at 20. With forced expansion, the 60 left over give each slot 20 more, and A
// sits 10 into its slot. With a spacing of 90 the row is 120 too wide: A stays at its minimum of
// 100, and B and C shrink to half.
TEST_F(LayoutTest, PlacesChildren) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<HorizontalLayoutGroup spacing="10"/>)", "20 70 100 60, 130 80 200 40, 340 90 40 20"},
        {R"(<HorizontalLayoutGroup childAlignment="BottomRight"><padding right="5" bottom="7"/></HorizontalLayoutGroup>)",
         "55 133 100 60, 155 153 200 40, 355 173 40 20"},
        {R"(<HorizontalLayoutGroup childForceExpandWidth="true"/>)", "10 70 100 60, 130 80 200 40, 350 90 40 20"},
        {R"(<HorizontalLayoutGroup childControlWidth="true"/><Node name="C" LayoutElement.flexible="1"/>)",
         "0 70 100 60, 100 80 200 40, 300 90 100 20"},
        {R"(<HorizontalLayoutGroup childControlWidth="true" spacing="90"/><Node name="A" LayoutElement.minSize="100 0"/>)",
         "0 70 100 60, 190 80 100 40, 380 90 20 20"},
        {R"(<VerticalLayoutGroup childAlignment="Top" childControlWidth="true" childForceExpandWidth="true" spacing="5"/>)",
         "0 0 400 60, 0 65 400 40, 0 110 400 20"},
        {R"(<VerticalLayoutGroup childAlignment="TopLeft"/><Node name="A" active="false"/>
            <Node name="B" LayoutElement.ignoreLayout="true"/>)",
         "200 60 200 40, 0 0 40 20"},
        {R"(<GridLayoutGroup cellSize="190 50" spacing="20 10"/>)", "0 45 190 50, 210 45 190 50, 0 105 190 50"},
        {R"(<GridLayoutGroup cellSize="50 50" rows="2" childAlignment="TopLeft"/>)",
         "0 0 50 50, 0 50 50 50, 50 0 50 50"},
    };
    // A node in the inserted markup that repeats the name A, B or C changes that child instead of
    // adding a fourth. B with ignoreLayout keeps its own place: its lower left pivot sits at the
    // group's middle, (200, 100), so its top is at 100 - 40 = 60.
    for (const auto& [group, places] : cases) {
        Show(fmt::format(R"(<Node name="Group" size="400 200">
                              <Node name="A" size="100 60"/><Node name="B" size="200 40" pivot="bottom-left"/>
                              <Node name="C" size="40 20" anchor="right"/>{}
                            </Node>)",
                         group));
        EXPECT_EQ(Places("Group"), places) << group;
    }
}

TEST_F(LayoutTest, NestedFittersFollowATextInTheSameFrameAndThenRest) {
    Show(R"(<Node name="Column" size="300 0">
              <VerticalLayoutGroup childControlWidth="true" childForceExpandWidth="true"/><ContentSizeFitter fitHeight="true"/>
              <Node name="Text"><Text text="One" fontSize="50"/><ContentSizeFitter fitHeight="true"/></Node>
              <Node name="Footer" size="0 10"/>
            </Node>)");
    EXPECT_EQ(Places("Column"), "0 0 300 60, 0 60 300 10");
    Get<Text>("Column/Text")->text = "Wrapping happens";
    // A single frame must carry the change all the way up: the text wraps to two lines, its fitter
    // grows from 60 to 120, the footer moves down and the column becomes 130 high.
    Frames(1);
    EXPECT_EQ(Places("Column"), "0 0 300 120, 0 120 300 10");
    EXPECT_NEAR(root->Find("Column")->Size().y, 130, 0.01);

    const Ref<Node> footer = root->Find("Column/Footer");
    // Moving the footer by hand leaves a mark that any layout run would wipe out. The forced
    // rebuild below does just that.
    footer->SetAnchoredPosition({});
    Frames(3);
    EXPECT_EQ(footer->AnchoredPosition(), Vec2()) << "nothing changed, so no layout may run";
    RebuildLayoutNow(*root);
    EXPECT_EQ(Places("Column"), "0 0 300 120, 0 120 300 10");
}

// The card is 2960 wide and the view shows 960 of it, so the offset runs from 0 at the start to
// -2000 at the end.
class ScrollTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Show(R"(<Node name="Row" from="Ui/HorizontalScroll">
                  <Node name="Content/Card" size="2960 300"><Image/><Button/></Node>
                </Node>)");
        scroll = Get<ScrollRect>("Row");
    }
    float Offset() const { return scroll->content->AnchoredPosition().x; }

    Ref<ScrollRect> scroll;
};

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingButASlipStillClicks) {
    int clicks = 0;
    Get<Button>("Row/Content/Card")->OnClick.Subscribe(kNoOwner, [&] { ++clicks; });
    // Ten units are two pixels on this screen, little enough to count as a tap.
    Drag({0, 0}, {-10, 0});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Offset(), 0);

    Drag({0, 0}, {-300, 100});
    // The finger rests before it lifts, so the speed of the drag has died away by the release.
    Frames(30);
    Release();
    Frames(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Offset(), -300, 1) << "a finger that had stopped flings nothing";
    EXPECT_EQ(scroll->content->AnchoredPosition().y, 0);
}

TEST_F(ScrollTest, TheContentKeepsToTheFingerFromThePressThroughTheSlipThatWasStillATap) {
    Press({0, 0});
    // The first moves are no larger than a slip. Once the drag starts, the content must catch up
    // on them too and end at -100, not at the distance since the drag began.
    for (const float x : {-5.0f, -10.0f, -15.0f, -100.0f}) MoveTo({x, 0});
    EXPECT_NEAR(Offset(), -100, 0.5f);
    Release();
}

TEST_F(ScrollTest, CoastsAfterAFlingAndSpringsBackFromItsEnds) {
    Drag({0, 0}, {-300, 0});
    Release();
    Frames(200);
    // The drag itself covers 300, so at least as much again comes from coasting.
    EXPECT_LT(Offset(), -600);
    EXPECT_EQ(scroll->velocity, Vec2());

    scroll->SetHorizontalNormalizedPosition(1);
    Drag({0, 0}, {-400, 0});
    // Beyond the end the content follows at about half the finger's distance: 400 units of drag
    // move it some 200 past -2000.
    EXPECT_NEAR(Offset(), -2200, 100);
    Release();
    Frames(90);
    EXPECT_EQ(Offset(), -2000);

    // Content narrower than the view has no room to scroll, so it must return to the start.
    root->Find("Row/Content/Card")->SetSize({100, 300});
    Frames(90);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, AColumnFollowsTheWheelAndItsScrollbar) {
    Show(R"(<Node name="List" from="Ui/VerticalScroll"><Node name="Content/Page" size="0 1968"/></Node>)");
    scroll = Get<ScrollRect>("List");
    MoveTo({0, 0});
    Input::TurnWheel(-2);
    Frames(200);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 240, 10);
    EXPECT_FLOAT_EQ(scroll->verticalScrollbar->Size(), 0.25f);
    // A size of 0.25 and a range of 1500 mean a view of 500 on content of 2000. The value is 1 at
    // the top and 0 at the bottom, so an offset of 240 gives 1 - 240 / 1500 = 0.84.
    EXPECT_NEAR(scroll->verticalScrollbar->Value(), 0.84f, 0.01f);

    scroll->verticalScrollbar->SetValue(0);
    EXPECT_EQ(scroll->content->AnchoredPosition().y, 1500);
}

} // namespace
} // namespace engine
