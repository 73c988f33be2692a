/*
 * Drives interface widgets by taps, drags and passing time, and checks what they report, how they
 * are laid out and how they are drawn. A test opens a small scene from text, often inside a canvas
 * with a camera, finds the widget by type or name, and lets frames pass where layout or tweens
 * need them before it reads the result. Where a result would carry over from one case to the next,
 * the game is quit in between.
 */
#include "engine/render/screen.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "support/game_test.hpp"
#include "ui/effects/rotators.hpp"
#include "ui/widgets/container_blocks.hpp"
#include "ui/widgets/fill_bar.hpp"
#include "ui/widgets/game_toggle.hpp"
#include "ui/widgets/resolution_presets.hpp"
#include "ui/widgets/scroll_helpers.hpp"
#include "ui/widgets/tabs.hpp"
#include "ui/widgets/text_jitter.hpp"
#include "ui/widgets/text_on_circle.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

class WidgetsTest : public GameTest {
protected:
    // The nodes go in as an argument and not as part of the format string, so braces inside them
    // are left alone.
    void OpenCanvas(std::string_view nodes) {
        OpenScene(fmt::format("<Node name='Camera'><Camera/></Node><Node name='Canvas'><Canvas/>{}</Node>", nodes));
    }
};

TEST_F(WidgetsTest, ReopenedTabsAndArrowsAnswerOnceForATap) {
    OpenScene("<Include from='Scenes/Kit'/>");
    // The window is opened, closed and opened again before anyone listens, so a handler that is
    // added afresh at each opening would show below as a doubled answer.
    Script("tap More\nplay 1\ntap Frame/Close\nplay 1\ntap More\nplay 1");
    std::vector<int> pages, presses;
    World::Find<ContainerBlocks>()->OnChangePage.Subscribe(kNoOwner, [&](int page) { pages.push_back(page); });
    const Ref<Tab> last = World::FindAll<Tab>().at(2);
    last->TabPressed.Subscribe(kNoOwner, [&](int id) { presses.push_back(id); });

    Script("tap Pages/Next\nplay 0.6");
    Tap(PixelOf(last->GetNode().Position()));
    Play(0.6);
    // The arrow turns to page 1 and the tap on the third tab to page 2. Each change is reported
    // once, and the arrow's turn does not count as a press of that tab.
    EXPECT_THAT(pages, ElementsAre(1, 2));
    EXPECT_THAT(presses, ElementsAre(2));
    // Page 2 is the last, so there is no arrow onward to be found.
    EXPECT_FALSE(FindNode("Pages/Next"));
}

TEST_F(WidgetsTest, ASwipeTurnsThePageUnlessItIsShortTakenBackOrPastTheEnd) {
    OpenScene("<Include from='Scenes/Kit'/>");
    Script("tap More\nplay 1");
    int page = -1;
    World::Find<ContainerBlocks>()->OnChangePage.Subscribe(kNoOwner, [&](int index) { page = index; });
    // Steps in interface units, which the pages move by whatever the window's size.
    const float pixels = Screen::Size().y / Canvas::kHeight;
    const auto swipe = [&](std::vector<float> steps) {
        Vec2 pointer{760, 560};
        Press(pointer);
        for (const float step : steps) Move(pointer += Vec2{step * pixels, 0});
        Release();
        Play(0.6);
        // Handing out the page and putting -1 back keeps a swipe that reports nothing from being
        // taken for a repeat of the one before.
        return std::exchange(page, -1);
    };
    EXPECT_EQ(swipe({100, 100, 100}), 0);
    // A pull of 120 units is too short to turn the page, while the 155 of the last case are
    // enough.
    EXPECT_EQ(swipe({-60, -60}), 0);
    // Pulled 300 to the left and then 50 back, the swipe counts as withdrawn; in the next case 25
    // back is too little to cancel it.
    EXPECT_EQ(swipe({-150, -150, 10, 10, 10, 10, 10}), 0);
    EXPECT_EQ(swipe({-150, -150, 5, 5, 5, 5, 5}), 1);
    EXPECT_EQ(swipe({100, 100, 100}), 0);
    // The slip before the drag began counts too.
    EXPECT_EQ(swipe({-5, -5, -5, -140}), 1);
}

TEST_F(WidgetsTest, TabsStayInOrderAsTheBarShrinksAndGrows) {
    OpenCanvas("<Node name='Bar' from='Ui/TabBar'/>");
    const auto creator = World::Find<TabsCreator>();
    creator->Init();
    // The number of tabs is kept within limits: 7 comes back as 5, and 1 as 2.
    EXPECT_EQ(creator->CreateTabs(7).size(), 5u);
    EXPECT_EQ(creator->CreateTabs(1).size(), 2u);
    // Growing again after shrinking must not leave the new tabs ahead of the ones that stayed.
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
    // The tap switches on and is reported; SetValue then switches off without a report, though the
    // knob still travels to its Off place.
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_EQ(FindNode("Knob")->Position(), FindNode("Off")->Position());
}

TEST_F(WidgetsTest, AFillBarWithoutAMaximumIsEmpty) {
    OpenCanvas("<Node name='Bar' from='Ui/FillBar'/>");
    // The label cuts 7.9 down to 7 instead of rounding it, while the fill keeps the exact share,
    // 0.79.
    World::Find<FillBar>()->UpdateIndicator(7.9f, 10);
    EXPECT_TRUE(Shows("7/10"));
    EXPECT_FLOAT_EQ(FindNode("Fill")->AnchorMax().x, 0.79f);
    // Dividing by this maximum would give no usable share, so the bar has to show empty.
    World::Find<FillBar>()->UpdateIndicator(3, 0);
    EXPECT_EQ(FindNode("Fill")->AnchorMax().x, 0);
}

TEST_F(WidgetsTest, ListItemsShrinkTowardsTheEnds) {
    OpenScene(
        "<Node name='A' pos='-4 0'/><Node name='B' pos='-2 0'/><Node name='C' pos='2 0'/>"
        "<Node name='D' pos='4 0'/><Node name='Item'/>");
    // On each side the outer anchor comes first and the inner one second, so D is passed before C.
    // The last argument is the scale at and beyond the outer anchors; between the inner ones it is
    // 1.
    const HorScaleAnchors anchors{FindNode("A"), FindNode("B"), FindNode("D"), FindNode("C"), 0.5f};
    Node& item = *FindNode("Item");
    // Each pair is a position and the scale expected there. At -3, halfway from A to B, that is
    // 0.5 + 0.5 * 0.5 = 0.75; at 3.5, a quarter of the way in from D to C, it is 0.5 + 0.25 * 0.5
    // = 0.625.
    for (const Vec2& expected : {Vec2{-9, 0.5f}, Vec2{-3, 0.75f}, Vec2{0, 1}, Vec2{3.5f, 0.625f}, Vec2{9, 0.5f}}) {
        item.SetPosition({expected.x, 0});
        anchors.ValidateItem(item);
        EXPECT_FLOAT_EQ(item.LocalScale().x, expected.y) << expected.x;
    }
}

TEST_F(WidgetsTest, TheScreenIsClassifiedOnceForARun) {
    using enum ResolutionType;
    // With a height of 1000 the widths stand for proportions: 2.22 is Wide, 2.1 and 1.778 are Old,
    // 1.7 and 1.333 are IPad.
    for (const auto& [width, type] : {std::pair(2220, Wide), {2100, Old}, {1778, Old}, {1700, IPad}, {1333, IPad}}) {
        OpenScene("<Node name='Master'/>");
        // The second size would be Wide if it were judged by itself, but the answer from the first
        // must hold for the rest of the run.
        for (const int present : {width, 2500}) {
            Screen::SetSize({present, 1000});
            FindNode("Master")->AddComponent<ResolutionAdapterMaster>();
            EXPECT_EQ(ResolutionAdapterMaster::Resolution(), type) << width;
        }
        // Quitting ends the run, so that the next width is classified afresh.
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
    // With usePosition off, the preset changes the scale and leaves the node where the scene put
    // it.
    EXPECT_EQ(list->LocalPosition().x, 7);
    // The preset gives just a spacing, and the horizontal group makes way for a vertical one that
    // carries it.
    EXPECT_FALSE(list->GetComponent<HorizontalLayoutGroup>());
    EXPECT_EQ(list->GetComponent<VerticalLayoutGroup>()->spacing, 12);
}

TEST_F(WidgetsTest, AdaptersReshapeRectanglesLabelsAndPicturesUnlessTheyLackThePreset) {
    OpenCanvas(R"(
        <Node name="Label"><Text text="a"/>
          <RectTransformResolutionAdapter><presets>
            <Preset type="Old" anchPosition="10 -20" sizeDelta="300 80" pivot="0 1" anchMin="0 1" anchMax="0 1"/>
          </presets></RectTransformResolutionAdapter>
          <TextResolutionAdapter><presets><Preset type="Old" fontSize="31"/></presets></TextResolutionAdapter></Node>
        <Node name="Picture" size="50 50"><Image sprite="Ui/Art/Star"/>
          <RectTransformResolutionAdapter><presets><Preset type="Wide"/></presets></RectTransformResolutionAdapter>
          <ImageResoulutionAdapter><presets>
            <Preset type="Old" pixelsPerUnitMul="2"/><Preset type="Wide" overrideSprite="Ui/Art/Close"/>
          </presets></ImageResoulutionAdapter></Node>)");
    Frames();
    // The label hangs from the top left corner by its own top left corner, at 10 across and 20
    // down. Being 300 wide, it has its top right corner at (310, 20) in canvas units, 1.5 of which
    // make a pixel here.
    EXPECT_NEAR(glm::distance(PixelOf(FindNode("Label")->WorldRect().max), Vec2(310, 20) / 1.5f), 0, 0.01);
    EXPECT_EQ(World::Find<Text>()->fontSize, 31);
    const auto picture = World::Find<Image>();
    // This adapter has a preset for Wide alone, so on an Old screen the size stays as it was.
    EXPECT_EQ(picture->GetNode().Size(), Vec2{50});
    // Twice the pixels to a unit means that the sprite is drawn at half its scale.
    EXPECT_EQ(picture->spriteScale, 0.5f);
    // The Old preset names no sprite, which must leave the picture its own and not clear it.
    EXPECT_EQ(picture->sprite, Resources().Load<Sprite>("Ui/Art/Star"));
    World::Find<ImageResoulutionAdapter>()->Adaptate(ResolutionType::Wide);
    EXPECT_EQ(picture->sprite, Resources().Load<Sprite>("Ui/Art/Close"));
}

TEST_F(WidgetsTest, AButtonsDecorationsFollowItsStateAndThePlayersSettings) {
    OpenCanvas(R"(<Node name="Buy" size="300 100"><Image/><Button/><VibrateButton/>
        <Node name="Label"><Text text="Buy"/><ButtonTextCorrector><preset>
          <normalState textColor="#ff0000" outlineStrange="2 -3"/><lockedState textColor="#0000ff"/>
        </preset></ButtonTextCorrector></Node></Node>)");
    Tap("Buy");
    Prefs::SetInt("Vibration", 0);
    Tap("Buy");
    // One entry for two taps: the second came after the setting was switched off.
    EXPECT_THAT(device->vibrations, ElementsAre(40));

    const auto label = World::Find<Text>();
    EXPECT_EQ(label->color, (Color{1, 0, 0}));
    // The outline is given as 2 by -3 but comes out as a single width, 3, with the sign dropped.
    EXPECT_EQ(label->outlineWidth, 3);
    World::Find<Button>()->interactable = false;
    // The label picks up the button's new state on the next frame, not at the moment it is set.
    Frames();
    EXPECT_EQ(label->color, (Color{0, 0, 1}));
}

TEST_F(WidgetsTest, AFrameAndARotatorMoveOnlyWhileSwitchedOn) {
    OpenScene(R"(<Node name="Frame"><SpriteRenderer/><Frame tr="@" sr="@" size="2" alpha="0" time="0.5"/></Node>
                 <Node name="Rays"><Rotator duration="4"/></Node>)");
    const Ref<Node> frame = FindNode("Frame"), rays = FindNode("Rays");
    World::Find<Rotator>()->Activate();
    Play(0.5);
    // The frame is at its full size of 2 after 0.5 s and back near 1 after another 0.5 s. The
    // rotator needs 4 s for a turn, so one second takes it a quarter round, in the negative
    // direction.
    EXPECT_NEAR(frame->LocalScale().x, 2, 0.05);
    Play(0.5);
    EXPECT_NEAR(frame->LocalScale().x, 1, 0.2);
    EXPECT_NEAR(std::remainder(rays->Rotation(), 360.0f), -90, 2);

    World::Find<Rotator>()->Deactivate();
    frame->SetActive(false);
    Frames();
    // A count of zero shows that both ways of switching off end the tween, instead of leaving it
    // to run unseen.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(WidgetsTest, ASpinnerTurnsAboutTheAxesItIsGiven) {
    struct Case {
        std::string_view axes;
        float rotation;
        Vec2 scale;
    };
    // A quarter turn, then half a turn: about X or Y the picture goes edge-on, then shows its back.
    for (const auto& [axes, rotation, scale] :
         {Case{"", 0, {2, 2}}, {"Z", 90, {2, 2}}, {"X", 0, {2, 0}}, {"Y", 0, {0, 2}}}) {
        const auto turns = [&](char axis) { return axes.find(axis) != axes.npos; };
        OpenScene(
            fmt::format("<Node name='Coin' scale='2 2'><QBRotator XRotation='{}' YRotation='{}' ZRotation='{}' "
                        "XAngularSpeed='180' YAngularSpeed='180' ZAngularSpeed='180'/></Node>",
                        turns('X'), turns('Y'), turns('Z')));
        const Ref<Node> coin = FindNode("Coin");
        Play(0.5);
        EXPECT_NEAR(std::remainder(coin->Rotation() - rotation, 360.0f), 0, 4) << axes;
        EXPECT_NEAR(glm::distance(coin->LocalScale(), scale), 0, 0.2) << axes;
        Play(0.5);
        // Seen from behind, the picture is mirrored along one axis, so the product of its scales
        // is 2 * -2 = -4. Without X or Y it stays at 4.
        EXPECT_NEAR(coin->LocalScale().x * coin->LocalScale().y, scale == Vec2{2} ? 4 : -4, 0.2) << axes;
        Quit();
    }
}

TEST_F(WidgetsTest, ATitleTakesThePlaceAndTheArcOfItsWording) {
    AllowError("logoPosition was not found");
    OpenCanvas(R"(<Node name="Title" size="900 100"><Text text="Well done"/><TextOnCircle/>
        <TitleAdapter><starPositions><Title wordType="Long" position="0 -400" radius="400"/></starPositions></TitleAdapter>
        </Node>)");
    const auto adapter = World::Find<TitleAdapter>();
    // There is no entry for Short, which is logged once and must not keep the later Long from
    // being applied.
    adapter->Adaptate(WordType::Short, World::Find<TextOnCircle>());
    EXPECT_EQ(Logged("logoPosition was not found"), 1);
    adapter->Adaptate(WordType::Long, World::Find<TextOnCircle>());
    EXPECT_EQ(adapter->GetNode().AnchoredPosition(), Vec2(0, -400));
}

TEST_F(WidgetsTest, ADescriptionScrollsOnlyWhenLongAndItsHandleStaysShort) {
    OpenCanvas(R"(<Node name="View" size="400 300">
        <SizeControlVerticalScrollRect content="@Text" vertical="true" verticalScrollbar="@Bar"/>
        <DescriptionScrollSelector scroll="@" description="@Text" maxValue="2000"/>
        <Node name="Text" size="400 400"><Text fontSize="30"/></Node>
        <Node name="Bar" size="20 300"><Scrollbar handle="@Handle"/><Node name="Handle"/></Node></Node>)");
    const auto scroll = World::Find<ScrollRect>(Search::All);
    // The two lengths lie on either side of the point where the text outgrows the view. Below it,
    // both the scrolling and the bar have to go.
    for (const auto& [length, scrolls] : {std::pair{60, false}, {70, true}}) {
        World::Find<Text>()->text = std::string(length, 'a');
        World::Find<DescriptionScrollSelector>()->Init();
        Frames();
        EXPECT_EQ(scroll->IsEnabled(), scrolls);
        EXPECT_EQ(static_cast<bool>(FindNode("Bar")), scrolls);
    }
    EXPECT_EQ(scroll->verticalScrollbar->Size(), 0.45f);
}

TEST_F(WidgetsTest, ValidatorsSettleAListAtOnceOrAFrameAfterItAppears) {
    OpenCanvas(R"(<Node name="List" size="400 300" active="false">
        <ScrollRect content="@Rows" vertical="true"/><ScrollValidator/>
        <Node name="Rows" size="100 400"><VerticalLayoutGroup/><ForceLayoutRebuilder/><LayoutValidator/>
          <Node name="A" size="100 50"/><Node name="B" size="100 50"/></Node>
        <Node name="Copy"><RichDropdownValidator validateOnEnable="true" dropdownRoot="@.." originalName="Rows"/></Node>
        </Node>)");
    // The list starts out inactive, hence the search through all objects.
    const auto scroll = World::Find<ScrollRect>(Search::All);
    // The second round shows that the validators do their work at each appearance and not just at
    // the first.
    for (int showing = 0; showing < 2; ++showing) {
        scroll->SetActive(true);
        EXPECT_FALSE(scroll->IsEnabled());
        // The rows are already in order within the call that shows the list, while the scrolling
        // and the size of Copy come with the following frames.
        EXPECT_GT(FindNode("A")->Position().y, FindNode("B")->Position().y);
        Frames(2);
        EXPECT_TRUE(scroll->IsEnabled());
        EXPECT_EQ(FindNode("Copy")->Size(), Vec2(100, 400));
        scroll->SetActive(false);
    }
}

TEST(JitterUtilsTest, RangesCountLettersRatherThanBytesOrMarkup) {
    const auto ends = [](IntFromTo range) { return std::pair(range.From, range.To); };
    // The five letters of the first word and the space make 6, so the match covers 6 up to but not
    // including 8. Counting the tags, or the two bytes that each Cyrillic letter takes in UTF-8,
    // would push it further along.
    EXPECT_EQ(ends(JitterUtils::GetCertainStringRangeInText("он", "<b>Ручей</b> он")), std::pair(6, 8));
    // A string that is not found gives an empty range at 0, whereas a tag that is never closed, as
    // in the last check, gives no range at all.
    EXPECT_EQ(ends(JitterUtils::GetCertainStringRangeInText("no", "yes")), std::pair(0, 0));
    EXPECT_EQ(ends(*JitterUtils::GetTaggedStringRangeInText("ах<wave>ох</wave>", "wave")), std::pair(2, 4));
    EXPECT_FALSE(JitterUtils::GetTaggedStringRangeInText("a<wave>b", "wave"));
}

TEST_F(WidgetsTest, JittersOutliveATextThatGetsShorter) {
    // The angle brackets of the tag are escaped so that they reach the label as text and are not
    // read as a node of the scene.
    OpenCanvas(
        R"(<Node name="Label" from="Ui/WaveText" size="900 80" text="Down by the &lt;wave>rippling brook&lt;/wave>">
        <ScaryJitter textToJit="brook"/></Node>)");
    Play(0.3);
    // "Down by the " has 12 letters and "rippling brook" 14, which puts the end at 26.
    EXPECT_EQ(Logged("Tag found from:12 to:26"), 1);
    // Both jitters now hold ranges far beyond the two letters that are left, and must not reach
    // for letters that no longer exist.
    World::Find<Text>()->text = "Hi";
    Play(0.3);
    EXPECT_TRUE(Shows("Hi"));
}

} // namespace
} // namespace qb
