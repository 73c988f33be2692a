/*
 * Opens and hides three probe windows in varied orders and at awkward moments of their animations,
 * then lets them settle and checks that the expected one, or none, is left. Showing a window
 * covers the one before it, and hiding it brings back the nearest covered window that may still
 * show; the background and the blocking of clicks have to follow along. Further tests cover the
 * interface hider, the warning bubble, the curtain between scenes and windows whose elements pop
 * up one after another.
 */
#include "engine/render/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "support/game_test.hpp"
#include "ui/windows/change_screen_roll.hpp"
#include "ui/windows/small_windows.hpp"
#include "ui/windows/ui_master.hpp"
#include "ui/windows/ui_warning.hpp"
#include "ui/windows/unbound_window_tweener.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

// A window without behaviour of its own, whose check before showing answers with a flag, so that a
// test can make it invalid while another covers it.
class ProbeWindow : public Window {
public:
    bool isValid = true;

private:
    bool IsValidateShowWindow() override { return isValid; }

    DESCRIBE(ProbeWindow, (Window))
};
REGISTER(ProbeWindow);

namespace {

class WindowsTest : public GameTest {
protected:
    void SetUp() override {
        OpenScene(R"(
            <Node name="Camera"><Camera/></Node>
            <Node name="Controllers"/>
            <Node name="Canvas">
              <Canvas/>
              <Node name="Hud" from="Ui/GreenButton" anchor="top-left" pos="200 -100"><UIHider/></Node>
              <Node name="Own"><UIHider isHudPart="false"/></Node>
              <Node name="Windows" anchor="stretch">
                <Node name="A" from="Ui/SmallWindow" active="false"><ProbeWindow/></Node>
                <Node name="B" from="Ui/SmallWindow" active="false">
                  <ProbeWindow><windowConfig backAlpha="0.4" allowBackClose="false"/></ProbeWindow>
                </Node>
                <Node name="C" from="Ui/SmallWindow" active="false"><ProbeWindow/></Node>
                <Node name="Confirmation" from="Windows/ConfirmationWindow"/>
              </Node>
            </Node>
            <Node name="Overlay"><Canvas sortingLayer="UIOverlay"/></Node>
            <Include from="Scenes/Core/Shell"/>)");
        for (const auto& controller : World::FindAll<BaseController>()) controller->Preload();
        stack = WindowsController::Instance();
        // The probes start out inactive, hence the search through all objects; the indices rely on
        // the result keeping the order of the scene.
        const auto windows = World::FindAll<ProbeWindow>(Search::All);
        a = windows.at(0), b = windows.at(1), c = windows.at(2);
    }

    // Long enough for one window to close and the one under it to come back.
    void Settle() { Play(0.7); }
    void Open(std::initializer_list<Ref<ProbeWindow>> windows) {
        for (const auto& window : windows) {
            window->Show();
            Settle();
        }
    }
    void TapBackground() {
        // A point near the left edge, beside the windows, so that the tap lands on the background.
        Tap(Vec2{20, 400});
        Settle();
    }
    float BackgroundAlpha() {
        const Ref<Node> background = FindNode("PublicBackground");
        // A background that cannot be found counts as fully transparent, so callers need not tell
        // the two apart.
        return background ? background->GetComponent<Image>()->color.a : 0;
    }
    // Waits for the animations, then checks that the stack, the blocking of clicks, the background
    // and the three probes all agree that this window alone is showing. An empty reference means
    // that nothing is open.
    void ExpectOnly(const Ref<ProbeWindow>& expected) {
        Settle();
        EXPECT_EQ(stack->ActiveWindow(), expected);
        EXPECT_EQ(stack->BlocksClick(), static_cast<bool>(expected));
        EXPECT_FLOAT_EQ(BackgroundAlpha(), expected ? expected->Config().backAlpha : 0);
        for (const auto& window : {a, b, c}) {
            // A test may have destroyed one of the probes, and its reference is then empty.
            if (window) {
                EXPECT_EQ(window->GetNode().IsActive(), window == expected) << window->Name();
            }
        }
        if (expected) {
            // Full scale shows that the window has finished appearing and is not just switched on.
            EXPECT_EQ(expected->GetNode().LocalScale(), Vec2{1});
        }
    }

    Ref<WindowsController> stack;
    Ref<ProbeWindow> a, b, c;
};

TEST_F(WindowsTest, ACoveredWindowComesBackAndTheBackgroundClosesOnlyWhatAllowsIt) {
    Open({a, b});
    // The config of b forbids closing by the background, so the tap changes nothing. Window a
    // allows it, and further down it is just the switch on the stack that keeps it open.
    TapBackground();
    ExpectOnly(b);
    b->Hide();
    ExpectOnly(a);

    stack->SetCloseByBackgroundEnabled(false);
    TapBackground();
    ExpectOnly(a);
    stack->SetCloseByBackgroundEnabled(true);
    TapBackground();
    ExpectOnly({});
}

TEST_F(WindowsTest, AHideWhileOpeningClosesOnceOpenAndInputStaysBlockedWhileClosing) {
    int shown = 0, closed = 0;
    a->OnShowComplete.Subscribe(kNoOwner, [&] { ++shown; });
    a->OnHideComplete.Subscribe(kNoOwner, [&] { ++closed; });
    a->Show();
    Frames(3);
    // The window is still opening, so the hide has to wait for the end of that. The repeated call
    // must not lead to a second close, which the count at the end would show.
    a->Hide();
    a->Hide();
    EXPECT_TRUE(a->GetNode().IsActive());
    Play(0.25);
    EXPECT_EQ(shown, 1) << "it has appeared";
    // The opening is over and the delayed close is under way; clicks stay blocked until that has
    // finished too.
    EXPECT_TRUE(stack->BlocksClick());
    ExpectOnly({});
    EXPECT_EQ(closed, 1);
}

// Asked to hide, a window that has not yet appeared never does, and one that another covers does not come back; the
// window under it returns, and each hears of its close once.
TEST_F(WindowsTest, AWindowAskedToHideBehindAnotherNeverAppearsOrComesBack) {
    // With isWaiting set, the window asked to hide is b, which has not yet had its turn; otherwise
    // it is a, which b covers. The hide comes `after` seconds from b's Show: 0.05 falls while a is
    // still leaving, 0.7 when b is fully open.
    struct Case {
        std::string_view when;
        bool isWaiting;
        bool staysActive;
        double after;
    };
    std::map<std::string, int> shown, closed;
    for (const auto& window : {a, b}) {
        window->OnEndShow.Subscribe(kNoOwner, [&](const Ref<Window>& sender) { ++shown[sender->Name()]; });
        // The name is copied into the handler, because the loop's reference to the window is gone
        // by the time the handler runs.
        window->OnHideComplete.Subscribe(kNoOwner, [&, name = window->Name()] { ++closed[name]; });
    }
    for (const auto& [when, isWaiting, staysActive, after] :
         {Case{"waiting", true, false, 0.05}, Case{"waiting, active", true, true, 0.05},
          Case{"being covered", false, false, 0.05}, Case{"covered", false, false, 0.7}}) {
        SCOPED_TRACE(when);
        Open({a});
        b->Show(staysActive);
        const Ref<ProbeWindow> asked = isWaiting ? b : a;
        // Opening a has been counted already; clearing here leaves just what follows the hide.
        shown.clear(), closed.clear();
        Play(after);
        asked->Hide();
        bool appeared = false;
        for (int frame = 0; frame < 40; ++frame, Frames()) {
            // Being active is not enough to count as having appeared, since a waiting window may
            // be switched on while its scale is still zero.
            appeared |= isWaiting && b->GetNode().IsActive() && b->GetNode().LocalScale().x > 0;
        }
        EXPECT_FALSE(appeared);
        if (isWaiting) {
            ExpectOnly(a);
            EXPECT_EQ(shown[b->Name()], 0);
        } else {
            ExpectOnly(b);
            b->Hide();
            ExpectOnly({});
        }
        EXPECT_EQ(closed[asked->Name()], 1);
        // In the waiting cases a is still open here and has to go before the next case starts.
        if (stack->ActiveWindow()) stack->ActiveWindow()->Hide();
        ExpectOnly({});
    }
}

// A covered window asked to hide while the one over it closes is dropped at the end of that close; nothing comes back,
// so the background goes too.
TEST_F(WindowsTest, AWindowAskedToHideWhileTheOneOverItClosesTakesTheBackgroundAlong) {
    // Once in the same frame as b's hide, and once partway through its close.
    for (const double after : {0.0, 0.1}) {
        SCOPED_TRACE(after);
        Open({a, b});
        b->Hide();
        Play(after);
        a->Hide();
        ExpectOnly({});
        TapBackground();
        EXPECT_FALSE(FindNode("PublicBackground")) << "the background takes no more taps";
    }
}

// A window shown again while it waits behind another goes on waiting, and appears once, when that one has gone.
TEST_F(WindowsTest, AWindowShownTwiceWhileItWaitsAppearsOnceTheOneUnderItHasGone) {
    int shown = 0;
    b->OnShowComplete.Subscribe(kNoOwner, [&] { ++shown; });
    Open({a});
    b->Show();
    Frames(2);
    b->Show();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(b->FullVisible());
    bool appearedEarly = false;
    for (; a->GetNode().IsActive(); Frames())
        appearedEarly |= b->GetNode().IsActive() && b->GetNode().LocalScale().x > 0;
    EXPECT_FALSE(appearedEarly) << "it appeared while the window under it still showed";
    ExpectOnly(b);
    EXPECT_EQ(shown, 1);
    // One hide is enough to get back to a, so the second Show left no further entry for b.
    b->Hide();
    ExpectOnly(a);
    a->Hide();
    ExpectOnly({});
}

TEST_F(WindowsTest, AWindowAskedToHideAsItComesBackClosesOnceBack) {
    Open({a, b});
    b->Hide();
    Play(0.25);
    // These two checks pin down the moment: b has gone and a is on its way back. Were the timing
    // different, the hide below would test something else.
    ASSERT_EQ(stack->ActiveWindow(), a);
    ASSERT_TRUE(a->IsPlayingShowTween());
    a->Hide();
    ExpectOnly({});
}

TEST_F(WindowsTest, AWindowThatAskedNotToBeStackedStaysAway) {
    Open({a});
    // The second argument asks for b not to be kept once it is covered, so when c closes, a
    // returns and b is passed over.
    b->Show(false, true);
    Settle();
    Open({c});
    c->Hide();
    ExpectOnly(a);
}

TEST_F(WindowsTest, ShowingTheActiveWindowAgainLeavesTheStackAlone) {
    // If the second Show of b added an entry, hiding b would uncover b again instead of a.
    Open({a, b, b});
    ExpectOnly(b);
    b->Hide();
    ExpectOnly(a);
}

TEST_F(WindowsTest, ACoveredWindowShownAgainComesToTheTopAndTheOtherReturnsAfterIt) {
    // Showing a again moves it up from under b. Had it been added a second time, it would come
    // back once more after b had gone.
    Open({a, b, a});
    ExpectOnly(a);
    a->Hide();
    ExpectOnly(b);
    b->Hide();
    ExpectOnly({});
}

TEST_F(WindowsTest, AnInvalidCoveredWindowIsDroppedAndTheOneBelowItReturns) {
    Open({a, b, c});
    int notices = 0;
    b->OnHideComplete.Subscribe(kNoOwner, [&] { ++notices; });
    // The window turns invalid while covered, which is found out when c closes. It is passed over
    // in favour of a, yet its listeners still hear once that it has closed.
    b->isValid = false;
    c->Hide();
    ExpectOnly(a);
    EXPECT_EQ(notices, 1);
}

TEST_F(WindowsTest, ADestroyedCoveredWindowIsSkipped) {
    Open({a, b, c});
    b->GetNode().Destroy();
    Frames();
    c->Hide();
    ExpectOnly(a);
}

TEST_F(WindowsTest, OpeningDuringACloseCoversTheWindowThatTheCloseUncovers) {
    Open({a, b});
    b->Hide();
    Frames(2);
    // Window b is two frames into its close, so c has to go on top of a, which b was about to
    // uncover.
    c->Show();
    ExpectOnly(c);
    c->Hide();
    ExpectOnly(a);
    a->Hide();
    // Shown in the same frame as a's hide: a must still go for good, and nothing may be left under
    // b.
    b->Show();
    ExpectOnly(b);
    b->Hide();
    ExpectOnly({});
}

TEST_F(WindowsTest, WindowsOpenedInOneFrameUnwindInOrder) {
    // No frame passes between the calls, so a and b have no time to finish opening before they are
    // covered; they still have to come back in turn.
    for (const auto& window : {a, b, c}) window->Show();
    for (const auto& window : {c, b, a}) {
        ExpectOnly(window);
        window->Hide();
    }
    ExpectOnly({});
}

TEST_F(WindowsTest, AWindowMayOpenAnotherAsItFinishesClosing) {
    // The second window is shown from inside the notice of the first one's close, so the stack
    // must cope with a new window at that very moment.
    a->OnHideComplete.Subscribe(b, [this] { b->Show(); });
    Open({a});
    a->Hide();
    Settle();
    ExpectOnly(b);
}

TEST_F(WindowsTest, ConfirmationIsGivenOnceForAShowing) {
    const auto window = stack->TryGetWindow<ConfirmationWindow>();
    int confirmations = 0;
    window->Init();
    window->OnConfirmClick.Subscribe(kNoOwner, [&] { ++confirmations; });
    window->SetWindow(2500, {}).Show();
    const Ref<Button> yes = FindNode("Body/Yes")->GetComponent<Button>();
    // Clicked while the window is still opening, which must not count as a confirmation.
    yes->OnClick();
    EXPECT_EQ(confirmations, 0);

    Settle();
    EXPECT_TRUE(Shows("2500"));
    Tap("Body/Yes");
    // This click comes while the window is closing after the tap, and must not confirm a second
    // time.
    yes->OnClick();
    Settle();
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(stack->HasActiveWindow());
}

TEST_F(WindowsTest, TheHiderFindsTheDisplaysPartsByItself) {
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
    // Taps are refused at once, while the fading out takes until the end of the wait below.
    EXPECT_FALSE(CanTap("Hud"));
    Settle();
    EXPECT_EQ(FindNode("Hud")->GetComponent<CanvasGroup>()->alpha, 0);
    // This one is marked as no part of the display, so hiding the interface leaves it visible.
    EXPECT_TRUE(FindNode("Own")->GetComponent<UIHider>()->IsVisible());
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
    Settle();
    EXPECT_TRUE(CanTap("Hud"));

    UIWarning::Show("No room", {});
    UIMaster::Instance()->StartRoutine(UIMaster::Instance()->HideObjects());
    Frames();
    EXPECT_FALSE(FindNode("Warning/Bubble"));
}

TEST_F(WindowsTest, TheWarningIsReadableAndOnScreenInEveryCorner) {
    // The points lie 3 and 5 percent away from the edges, where a bubble simply centred on them
    // would stick out.
    for (const Vec2& corner : {Vec2{0.03f, 0.05f}, Vec2{0.97f, 0.05f}, Vec2{0.03f, 0.95f}, Vec2{0.97f, 0.95f}}) {
        UIWarning::Show("No room", Screen::ViewportToWorld(corner));
        Play(1);
        const Rect bubble = FindNode("Warning/Bubble")->WorldRect();
        // The slight enlargement keeps rounding from failing a bubble that lies exactly on the
        // edge.
        const Rect screen = Rect::FromCenter({}, Screen::WorldRect().Size() + 0.01f);
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << corner.x << " " << corner.y;
        // Should the bubble be mirrored to fit a corner, the text in it still has to read the
        // right way round.
        const Vec2 scale = FindNode("Bubble/Label")->WorldScale();
        EXPECT_TRUE(scale.x > 0 && scale.y > 0);
    }
    Play(1);
    EXPECT_FALSE(FindNode("Warning/Bubble"));
}

TEST_F(WindowsTest, TheWarningGrowsByTheSizeItIsGivenAndKeepsItsOwnWithoutOne) {
    // The bubble and the text in it.
    const auto sizes = [&] {
        Play(0.5);
        return std::pair{FindNode("Warning/Bubble")->Size(), FindNode("Bubble/Label")->Size()};
    };
    UIWarning::Show("No room", {});
    const auto own = sizes();
    UIWarning::Show("No room", {}, {100, 50});
    const auto small = sizes();
    UIWarning::Show("No room", 0, 0, 200, 200);
    const auto large = sizes();
    // The difference between two given sizes, 200 by 200 and 100 by 50, has to reach both the
    // bubble and its text in full. Comparing differences leaves out whatever either adds around
    // the given size.
    EXPECT_EQ(large.first - small.first, Vec2(100, 150));
    EXPECT_EQ(large.second - small.second, Vec2(100, 150));
    EXPECT_NE(large.first, own.first);
    UIWarning::Show("No room", {});
    EXPECT_EQ(sizes(), own) << "a message without a size is not left in the last one's";

    // Enlarged, it still stays on the screen in the far corner.
    UIWarning::Show("No room", Screen::ViewportToWorld({0.97f, 0.95f}), UIWarning::kBoardWarningSize);
    Play(1);
    const Rect bubble = FindNode("Warning/Bubble")->WorldRect();
    const Rect screen = Rect::FromCenter({}, Screen::WorldRect().Size() + 0.01f);
    EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max));
}

TEST_F(WindowsTest, TheCurtainWaitsForItsSceneButOpensByItselfForARoom) {
    ChangeScreenRoll::DoRollIn();
    // With its tween killed on the way, the curtain still has to block taps, and to open when it
    // is asked to.
    Tweens::KillAll();
    Play(2);
    EXPECT_FALSE(CanTap("Hud"));
    ChangeScreenRoll::DoRollOut();
    Settle();
    EXPECT_FALSE(FindNode("ChangeScreenRoll/Root"));

    for (int change = 0; change < 6; ++change) {
        const bool isRoom = change % 2 == 0;
        ChangeScreenRoll::DoRollIn(isRoom);
        // Even changes are rooms and open unaided. The odd ones are asked to open straight after
        // being told to close, and that request must not be lost.
        if (!isRoom) ChangeScreenRoll::DoRollOut();
        EXPECT_FALSE(CanTap("Hud"));
        Play(1.2);
        EXPECT_TRUE(CanTap("Hud"));
    }
}

TEST_F(GameTest, LargeWindowElementsPopByPriorityAndLeaveInReverse) {
    // The items are listed out of order on purpose, so that the result can come from their
    // priorities and not from their places in the list.
    OpenScene(R"(<Node name="Window">
        <UnboundWindowTweener popItems="@C, @A, @B" time="0.9" popCurve="0 0, 1 0.6"/>
        <Node name="A"><UnboundWindowPopItem priority="0"/></Node>
        <Node name="B"><UnboundWindowPopItem priority="1"/></Node>
        <Node name="C"><UnboundWindowPopItem priority="2"/></Node></Node>)");
    const auto tweener = World::Find<UnboundWindowTweener>();
    // Steps through the tween frame by frame and adds an item's name when its scale first differs
    // from the starting one, so the string gives the order in which the items began to move.
    const auto orderOfLeaving = [&](float scale, const Tween& tween) {
        std::string order;
        for (; tween.IsActive(); Frames()) {
            for (const auto& item : tweener->PopItems()) {
                // The exact comparison works because an item keeps its starting scale untouched
                // until its turn comes: 0 when the window opens and 1 when it closes.
                const bool hasMoved = item->GetNode().LocalScale().x != scale;
                if (hasMoved && order.find(item->Name()) == order.npos) order += item->Name();
            }
        }
        return order;
    };
    EXPECT_EQ(orderOfLeaving(0, tweener->DoShowTween()), "ABC");
    EXPECT_EQ(orderOfLeaving(1, tweener->DoHideTween()), "CBA");
}

} // namespace
} // namespace qb
