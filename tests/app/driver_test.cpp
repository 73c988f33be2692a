/*
 * Plays the game the way a script or a player would, by taps, drags, skipped time and restarts,
 * and checks what the driver does as well as what it refuses. A test opens a small scene or a real
 * one through the fixture's base, runs a script with one command to a line, then compares the
 * driver's state, the saved values or the settings. A command that cannot be carried out throws an
 * Error, which is how the refusals are tested. Scene markup counts in canvas units, while taps and
 * the state's `px` and `py` are screen pixels.
 */
#include "content/resources/game_constants_config.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/settings.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class DriverTest : public GameTest {
protected:
    // Cover comes after Covered and is larger (300 by 200 against 200 by 100), so it hides that
    // button completely. Top stands clear of both, 300 units above the centre, which is pixel row
    // 160 in the tests below.
    void OpenButtons() {
        OpenScene(R"(<Node name="Canvas"><Canvas/>
                       <Node name="Top" pos="0 300" size="200 100"><Image/><Button/>
                         <Node name="Label" size="200 100"><Text text="&lt;b>Жми&lt;/b> 5"/></Node>
                       </Node>
                       <Node name="Covered" size="200 100"><Image/><Button/></Node>
                       <Node name="Cover" size="300 200"><Image/></Node>
                     </Node>)");
    }
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldReach) {
    OpenButtons();
    std::string clicked;
    for (const auto& button : World::FindAll<Button>()) {
        button->OnClick.Subscribe(kNoOwner, [&clicked, name = button->Name()] { clicked += name; });
    }
    // The path and the pixel 640 160 both reach Top. The pixel 640 360 lands on Cover, which has
    // no button, so the clicks stay at two.
    Script("tap Canvas/Top\ntap 640 160\ntap 640 360");
    EXPECT_THROW(Tap("Covered"), Error);
    // Part of a name finds no node, although Top ends in these letters.
    EXPECT_THROW(Tap("op"), Error);
    EXPECT_EQ(clicked, "TopTop");
}

TEST_F(DriverTest, RevealDragsTheListsThatHoldANodeUntilItIsInView) {
    std::string rows;
    // Row0 is centred at 550 and Row11 at 550 - 1100 = -550, so the twelve rows fill the 1200
    // units of content, of which the list shows 300 at a time.
    for (int row = 0; row < 12; ++row)
        rows += fmt::format(R"(<Node name="Row{}" pos="0 {}" size="400 100"><Image/><Button/></Node>)", row,
                            550 - 100 * row);
    OpenScene(fmt::format(R"(<Node name="Canvas"><Canvas/>
                               <Node name="List" size="400 300"><Image/><ScrollRect content="@Rows" vertical="true"/>
                                 <Node name="Rows" size="400 1200">{}
                                   <Node name="Astray" pos="0 -1500" size="100 100"/></Node></Node>
                               <Node name="Outside" pos="0 300" size="100 100"/></Node>)",
                          rows));
    int drags = 0;
    World::Find<ScrollRect>()->OnDragBegan.Subscribe(kNoOwner, [&drags] { ++drags; });
    const Rect view = FindNode("List")->WorldRect();
    for (const char* row : {"Row11", "Row0", "Row6"}) {
        Script(fmt::format("reveal {}", row));
        const Rect shown = FindNode(row)->WorldRect();
        // The upper corner is drawn in by 0.01, so that a row flush with the list's edge still
        // counts as inside.
        EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max - Vec2{0.01f})) << row;
    }
    EXPECT_GE(drags, 2);
    // Astray lies at -1500, far below the content's lower edge at -600, so scrolling within the
    // content cannot show it.
    EXPECT_THROW(Script("reveal Astray"), Error);
    EXPECT_THROW(Script("reveal Outside"), Error);
}

TEST_F(DriverTest, ExpectationsHoldAndFail) {
    OpenButtons();
    // The label is read without its bold tags, and Covered is left out of the buttons because it
    // cannot be reached.
    Script(R"(expect scene == Test
              expect texts.0 == Жми 5
              expect buttons.count <= 1
              expect buttons.0.py == 160
              until buttons.path has Top
              expect buttons.path lacks Covered)");
    // Besides false comparisons, these try an index past the end, an unknown name (an error even
    // under !=), an unknown operator, an `until` that does not come true and an argument too many.
    for (const auto line : {"expect scene != Test", "expect buttons.count > 1", "expect buttons.5.py >= 0",
                            "expect scenery != x", "expect errors ~ 0", "until texts lacks Жми", "frames 1 2"}) {
        EXPECT_THROW(Script(line), Error) << line;
    }
}

TEST_F(DriverTest, TimeAndSavedValuesCarryOverARestartButNotAKill) {
    OpenScene("");
    const DateTime start = Clock::LocalNow();
    Prefs::SetInt("saved", 1);
    Skip(90.5);
    Restart(3600);
    // The 90.5 seconds skipped and the 3600 spent away add up to 3690.5.
    EXPECT_NEAR((Clock::LocalNow() - start).TotalSeconds(), 3690.5, 0.01);
    Prefs::SetInt("in the background", 1);
    Focus(false);
    // Set after the loss of focus has saved the values, and Kill saves nothing more, so this one
    // is gone at the next start.
    Prefs::SetInt("lost", 1);
    Kill();
    Start();
    EXPECT_TRUE(Prefs::HasKey("saved") && Prefs::HasKey("in the background"));
    EXPECT_FALSE(Prefs::HasKey("lost"));
}

TEST_F(DriverTest, AReplyAfterItsSceneReachesNobody) {
    test::TestServer server;
    server.On("/", {"late"});
    SetResource("Scenes/Other", "<Node name='Other'/>");
    OpenButtons();
    const auto request = HttpRequest::Get(server.Url("/"), 5);
    // The button owns this subscription and goes with its scene, so the reply must not call it,
    // though the request itself still completes and keeps its body.
    request->OnDone.Subscribe(World::Find<Button>(), [] { ADD_FAILURE(); });
    World::LoadScene("Other");
    WaitUntil([&] { return request->IsDone(); });
    EXPECT_EQ(request->Body(), "late");
}

TEST_F(DriverTest, TheStateListsEveryTileAndWhatTheOrdersNeed) {
    // Commas part the cells, so the gap leaves cell 1 empty, and the braces put a module on the
    // item in cell 2.
    Script("setboard Toolbox1,,Tools1{#Locked}");
    EnterBoard();
    Script(R"(expect room == 0
              expect pocket == 0
              expect board.count == 60
              expect board.0.modules has ClickSpawn
              expect board.1.key == null
              expect board.1.modules == []
              expect board.2.key == Tools1
              expect board.2.modules has Locked
              expect board.59.y == 5
              expect orders.0.needs.0.key == Tools3
              expect orders.0.needs.0.count == 1)");
    // The pixels that the state gives can be handed straight to Tap.
    const Value tile = State()["board"].AsList().at(2);
    Tap(Vec2(tile["px"].AsInteger(), tile["py"].AsInteger()));
    Script("expect selected == Tools1");
}

// Each feature's part of the state is read while its scene is half built or half gone, and under the curtain.
TEST_F(DriverTest, TheStateAnswersInEveryFrame) {
    std::set<std::string> scenes;
    afterEachFrame = [&] {
        // The answer is dropped, since the call only has to succeed in whatever frame it falls.
        State();
        scenes.insert(World::SceneName());
    };
    EnterRoom();
    Script("tap ShopButton\nuntil shop.open == true\nplay 1\ntap ShopWindow/Frame/Close\nuntil shop.open == false");
    SwitchScene();
    Script("tap OrdersButton\nplay 1\ntap TasksWindow/Board/Close\nuntil window == null");
    SwitchScene();
    EXPECT_THAT(scenes, testing::IsSupersetOf({"Start", "Meta", "Core"}));
}

TEST_F(DriverTest, ASettingTakesANumberAMapOrTextAsItsMemberDoes) {
    // The member's type decides how its text is read: 0 becomes an enum value here, while 12345
    // stays text.
    Script(R"(setting reachability 0
              setting language ru
              setting deviceId 12345
              setting keys {"adsAppId":"x"})");
    const Settings& settings = options.setup.settings;
    EXPECT_EQ(settings.reachability, NetworkReachability::NotReachable);
    EXPECT_EQ(settings.language, "ru");
    EXPECT_EQ(settings.deviceId, "12345");
    EXPECT_EQ(settings.Key("adsAppId"), "x");
    EXPECT_THROW(Script("setting reachability sometimes"), Error);
}

TEST_F(DriverTest, ChangesOneValueOfASheet) {
    // Parses the sheet anew at each call, so it sees the changes made in between.
    const auto read = [this] { return GameConstantsConfig(content.Read("balance", "QB Balance - Const")); };
    const int startSoft = read().GetInt("StartSoft", -1);
    for (const auto value : {"1", "2"}) SetConstant("MaxEnergy", value);
    SetConstant("New", "[a,\"b\"]");
    EXPECT_EQ(read().GetInt("MaxEnergy"), 2);
    EXPECT_EQ(read().GetString("New"), "[a,\"b\"]");
    // The two defaults differ, -1 and -2, so a missing StartSoft cannot pass for an unchanged one.
    EXPECT_EQ(read().GetInt("StartSoft", -2), startSoft);
}

} // namespace
} // namespace qb
