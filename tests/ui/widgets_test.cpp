#include "engine/render/screen.hpp"
#include "support/game_test.hpp"
#include "ui/widgets/container_blocks.hpp"
#include "ui/widgets/fill_bar.hpp"
#include "ui/widgets/game_toggle.hpp"
#include "ui/widgets/resolution_presets.hpp"
#include "ui/widgets/scroll_helpers.hpp"
#include "ui/widgets/tabs.hpp"
#include "ui/widgets/text_jitter.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

class WidgetsTest : public GameTest {
protected:
    void OpenCanvas(std::string_view nodes) {
        OpenScene(fmt::format("<Node name='Camera'><Camera/></Node><Node name='Canvas'><Canvas/>{}</Node>", nodes));
    }
};

TEST_F(WidgetsTest, ReopenedTabsAndArrowsAnswerOnceForATap) {
    OpenScene("<Include from='Scenes/Kit'/>");
    Script("tap More\nplay 1\ntap Frame/Close\nplay 1\ntap More\nplay 1");
    std::vector<int> pages, presses;
    World::Find<ContainerBlocks>()->OnChangePage.Subscribe(kNoOwner, [&](int page) { pages.push_back(page); });
    const Ref<Tab> last = World::FindAll<Tab>().at(2);
    last->TabPressed.Subscribe(kNoOwner, [&](int id) { presses.push_back(id); });

    Script("tap Pages/Next\nplay 0.6");
    Tap(PixelOf(last->GetNode().Position()));
    Play(0.6);
    EXPECT_THAT(pages, ElementsAre(1, 2));
    EXPECT_THAT(presses, ElementsAre(2));
    EXPECT_FALSE(FindNode("Pages/Next"));
}

TEST_F(WidgetsTest, ASwipeTurnsThePageUnlessItIsShortTakenBackOrPastTheEnd) {
    OpenScene("<Include from='Scenes/Kit'/>");
    Script("tap More\nplay 1");
    int page = -1;
    World::Find<ContainerBlocks>()->OnChangePage.Subscribe(kNoOwner, [&](int index) { page = index; });
    const auto swipe = [&](std::vector<float> steps) {
        Vec2 pointer{760, 560};
        Press(pointer);
        for (const float step : steps) Move(pointer += Vec2{step, 0});
        Release();
        Play(0.6);
        return std::exchange(page, -1);
    };
    EXPECT_EQ(swipe({100, 100, 100}), 0);
    EXPECT_EQ(swipe({-60, -60}), 0);
    EXPECT_EQ(swipe({-150, -150, 10, 10, 10, 10, 10}), 0);
    EXPECT_EQ(swipe({-150, -150, 5, 5, 5, 5, 5}), 1);
    EXPECT_EQ(swipe({100, 100, 100}), 0);
}

TEST_F(WidgetsTest, TabsStayInOrderAsTheBarShrinksAndGrows) {
    OpenCanvas("<Node name='Bar' from='Ui/TabBar'/>");
    const auto creator = World::Find<TabsCreator>();
    creator->Init();
    EXPECT_EQ(creator->CreateTabs(7).size(), 5u);
    EXPECT_EQ(creator->CreateTabs(1).size(), 2u);
    creator->CreateTabs(4);
    EXPECT_THAT(Texts(), ElementsAre("I", "II", "III", "IV"));
}

TEST_F(WidgetsTest, TheSwitchReportsTapsButNotSetValues) {
    OpenCanvas("<Node name='Switch' from='Ui/Switch'/>");
    const auto toggle = World::Find<GameToggle>();
    std::vector<bool> changes;
    toggle->OnValueChange.Subscribe(kNoOwner, [&](bool value) { changes.push_back(value); });
    Tap("Switch");
    toggle->SetValue(false);
    Play(0.5);
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_EQ(FindNode("Knob")->Position(), FindNode("Off")->Position());
}

TEST_F(WidgetsTest, AFillBarWithoutAMaximumIsEmpty) {
    OpenCanvas("<Node name='Bar' from='Ui/FillBar'/>");
    World::Find<FillBar>()->UpdateIndicator(7.9f, 10);
    EXPECT_TRUE(Shows("7/10"));
    EXPECT_FLOAT_EQ(FindNode("Fill")->AnchorMax().x, 0.79f);
    World::Find<FillBar>()->UpdateIndicator(3, 0);
    EXPECT_EQ(FindNode("Fill")->AnchorMax().x, 0);
}

TEST_F(WidgetsTest, ListItemsShrinkTowardsTheEnds) {
    OpenScene("<Node name='A' pos='-4 0'/><Node name='B' pos='-2 0'/><Node name='C' pos='2 0'/>"
              "<Node name='D' pos='4 0'/><Node name='Item'/>");
    const HorScaleAnchors anchors{FindNode("A"), FindNode("B"), FindNode("D"), FindNode("C"), 0.5f};
    Node& item = *FindNode("Item");
    for (const Vec2& expected : {Vec2{-9, 0.5f}, Vec2{-3, 0.75f}, Vec2{0, 1}, Vec2{3.5f, 0.625f}, Vec2{9, 0.5f}}) {
        item.SetPosition({expected.x, 0});
        anchors.ValidateItem(item);
        EXPECT_FLOAT_EQ(item.LocalScale().x, expected.y) << expected.x;
    }
}

TEST_F(WidgetsTest, TheScreenIsClassifiedOnceForARun) {
    using enum ResolutionType;
    for (const auto& [width, type] : {std::pair(2220, Wide), {2100, Old}, {1778, Old}, {1700, IPad}, {1333, IPad}}) {
        OpenScene("<Node name='Master'/>");
        for (const int present : {width, 2500}) {
            Screen::SetSize({present, 1000});
            FindNode("Master")->AddComponent<ResolutionAdapterMaster>();
            EXPECT_EQ(ResolutionAdapterMaster::Resolution(), type) << width;
        }
        Quit();
    }
}

TEST_F(WidgetsTest, AdaptersApplyThePresetOfTheScreensShape) {
    OpenCanvas(R"(<Node name="List" pos="7 0">
        <HorizontalLayoutGroup/>
        <LayoutGroupResolutionAdapter><presets><Preset type="Old" spacing="12"/></presets></LayoutGroupResolutionAdapter>
        <TransformResolutionAdapter usePosition="false">
          <presets><Preset type="Wide" localScale="3 3"/><Preset type="Old" localScale="2 2"/></presets>
        </TransformResolutionAdapter></Node>)");
    Frames(2);
    const Ref<Node> list = FindNode("List");
    EXPECT_EQ(list->LocalScale(), Vec2{2});
    EXPECT_EQ(list->LocalPosition().x, 7);
    EXPECT_FALSE(list->GetComponent<HorizontalLayoutGroup>());
    EXPECT_EQ(list->GetComponent<VerticalLayoutGroup>()->spacing, 12);
}

TEST(JitterUtilsTest, RangesCountLettersRatherThanBytesOrMarkup) {
    const auto ends = [](IntFromTo range) { return std::pair(range.From, range.To); };
    EXPECT_EQ(ends(JitterUtils::GetCertainStringRangeInText("он", "<b>Ручей</b> он")), std::pair(6, 8));
    EXPECT_EQ(ends(JitterUtils::GetCertainStringRangeInText("no", "yes")), std::pair(0, 0));
    EXPECT_EQ(ends(*JitterUtils::GetTaggedStringRangeInText("ах<wave>ох</wave>", "wave")), std::pair(2, 4));
    EXPECT_FALSE(JitterUtils::GetTaggedStringRangeInText("a<wave>b", "wave"));
}

TEST_F(WidgetsTest, JittersOutliveATextThatGetsShorter) {
    OpenCanvas(R"(<Node name="Label" from="Ui/WaveText" size="900 80" text="Down by the &lt;wave>rippling brook&lt;/wave>">
        <ScaryJitter textToJit="brook"/></Node>)");
    Play(0.3);
    EXPECT_EQ(Logged("Tag found from:12 to:26"), 1);
    World::Find<Text>()->text = "Hi";
    Play(0.3);
    EXPECT_TRUE(Shows("Hi"));
}

} // namespace
} // namespace qb
