/*
 * Steps simulated time and reads what nodes look like at chosen moments of their tweens. Most of
 * the tests share one sprite node, made anew before each of them; they move it, or hang
 * short-lived effects on it as children, so that its child count tells whether those effects have
 * removed themselves. Endless decorations are checked through the number of running tweens
 * instead.
 */
#include "engine/render/sprite_renderer.hpp"
#include "support/game_test.hpp"
#include "ui/effects/fade_frame.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

class TweensTest : public GameTest {
protected:
    void SetUp() override {
        OpenScene("<Node name='Thing'><SpriteRenderer/></Node>");
        thing = FindNode("Thing");
    }

    Ref<Node> thing;
};

TEST_F(TweensTest, ATweenOutlivesItsTargetAndCompletesOnTime) {
    AllowError("опять SpriteRenderer");
    bool isComplete = false;
    TweenDOFade(thing->GetComponent<SpriteRenderer>(), 0, 1).OnComplete({kNoOwner, [&] { isComplete = true; }});
    Play(0.5);
    thing->Destroy();
    Play(0.4);
    EXPECT_FALSE(isComplete);
    Play(0.2);
    EXPECT_TRUE(isComplete);
    // The target is gone for the second half of a one-second tween, which at 60 frames a second
    // makes about 30 reports, one a frame.
    EXPECT_NEAR(Logged("опять SpriteRenderer"), 30, 2);
}

TEST_F(TweensTest, TweensOfTwoAxesDoNotFight) {
    TweenDOMoveX(thing, 4, 0.2f);
    TweenDOMoveY(thing, 3, 0.4f);
    Play(0.5);
    EXPECT_EQ(thing->Position(), Vec2(4, 3));
}

TEST_F(TweensTest, RotationsTakeTheWayThatTheirModeAsks) {
    using enum RotateMode;
    // From 10 to 310 the shortest way is 60 back, so halfway is 10 - 30 = -20. Beyond360 goes 300
    // forward and is at 160 by then, while Add turns by 310 from where it stands, which gives 10 +
    // 155 = 165.
    for (const auto& [mode, halfway] : {std::pair(Shortest, -20.0f), {Beyond360, 160.0f}, {Add, 165.0f}}) {
        thing->SetRotation(10);
        const Tween turn = TweenDORotate(thing, 310, 1, mode).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(std::remainder(thing->Rotation() - halfway, 360), 0, 0.1);
        // The turn is only half done here; left running, it would go on setting the rotation
        // during the next case.
        turn.Kill();
    }
}

TEST_F(TweensTest, AFlightBendsToTheSideAskedFor) {
    struct Case {
        float fromX, toX;
        int direction;
        float bulge;
    };
    // The bulge of 2 is a fifth of the 10 units flown. Direction 0 lets the side follow the way of
    // travel, up when flying right and down when flying left, while 1 and -1 fix it. The last case
    // flies nowhere and must not bend at all.
    for (const Case& flight : {Case{0, 10, 0, 2}, {10, 0, 0, -2}, {10, 0, 1, 2}, {0, 10, -1, -2}, {5, 5, 1, 0}}) {
        EasyBezierTweener::DoBezier(thing, {flight.fromX, 0}, {flight.toX, 0}, 1, 0.2f, 0.5f, flight.direction)
            .SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(thing->Position().y, flight.bulge, 0.05);
        // One frame more than the remaining half, so that the flight has surely ended.
        Frames(31);
        EXPECT_NEAR(glm::distance(thing->Position(), {flight.toX, 0}), 0, 0.001);
    }
}

TEST_F(TweensTest, AQueueShowsEachItemOnlyForItsOwnFlight) {
    QueueFlyTweener::DoQueueFly([&] { return thing->AddChild("Coin"); },
                                [](const Ref<Node>& coin) {
                                    return TweenDOMove(coin, {1, 1}, 0.2f);
                                },
                                2);
    Play(0.1);
    EXPECT_TRUE(thing->Child(0)->IsActive());
    EXPECT_FALSE(thing->Child(1)->IsActive());
    // At 0.6 s the first coin has been removed and the second is showing; by 0.8 s that one has
    // gone too.
    Play(0.5);
    EXPECT_EQ(thing->ChildCount(), 1);
    EXPECT_TRUE(thing->Child(0)->IsActive());
    Play(0.2);
    EXPECT_EQ(thing->ChildCount(), 0);
}

TEST_F(GameTest, EndlessDecorationsStopWithTheirNodes) {
    OpenScene(R"(<Node name="All">
        <Node name="Dot"/><Node name="Top" pos="0 1"/><Node name="Bottom"/>
        <RedDot2 dot="@Dot" target="@Top" target2="@Bottom" time="0.1" time2="0.1"/>
        <OpenWindow1 items="@Top, @Bottom" time="0.1"/>
        <Node name="Badge" from="Ui/HoppingBadge"/>
        <Node name="Frame" from="Effects/FadeFrame" FadeFrameSR.glowAtStart="true"/></Node>)");
    Play(1);
    const int running = Tweens::ActiveCount();
    FindNode("All")->Destroy();
    Frames(3);
    // The four decorations hold four tweens between them, and these must end without being stopped
    // by hand.
    EXPECT_EQ(Tweens::ActiveCount(), running - 4);
}

TEST_F(TweensTest, BurstsAndCountedBlinksRemoveThemselves) {
    for (const char* path : {"Effects/MergeSparkle", "Effects/Smoke", "Effects/Soap"}) {
        Instantiate(LoadTemplate(path), thing);
    }
    Instantiate<FadeFrameSR>("Effects/FadeFrame", thing)->StartGlow(2);
    Play(0.3);
    // Three bursts and the blinking frame make four children.
    EXPECT_EQ(thing->ChildCount(), 4);
    Play(1.5);
    EXPECT_EQ(thing->ChildCount(), 0);
}

TEST_F(TweensTest, SetPiecesPlayUntilAllIsClearedAway) {
    const Ref<Node> glow = Instantiate(LoadTemplate("Effects/Glow"));
    Instantiate(LoadTemplate("Effects/CleanUp"));
    Play(4);
    EXPECT_NEAR(glm::distance(glow->Find("Gift")->Position(), glow->Find("Play")->Position()), 0, 0.001);
    for (const auto& sprite : World::FindAll<SpriteRenderer>()) {
        if (sprite->sprite) {
            EXPECT_EQ(sprite->color.a, sprite->Name() == "Play" ? 1 : 0) << sprite->Name();
        }
    }
}

TEST_F(TweensTest, TheSimpleCurtainCallsBackWhenClosedAndGoesWhenOpen) {
    const auto roll = Instantiate<RollEffect>("Misc/RollEffect");
    // The callback fires once the curtain is closed and starts the way out, so the single
    // PlayRollIn below leads through both halves.
    roll->ChangeSceneCallback = {roll, &RollEffect::PlayRollOut};
    roll->PlayRollIn();
    Play(0.6);
    EXPECT_TRUE(roll->GetNode().IsActive());
    Play(0.4);
    EXPECT_FALSE(roll->GetNode().IsActive());
}

} // namespace
} // namespace qb
