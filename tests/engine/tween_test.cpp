/*
 * Checks the timing of tweens, sequences and animators. A test builds tweens, mostly over the
 * shared value, lets the fixture's frames drive the world, and compares the value reached and the
 * order of the words that callbacks added to trace.
 */
#include "engine/tween/tween.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/assets.hpp"
#include "engine/scene/templates.hpp"
#include "engine/world_fixture.hpp"

namespace engine {
namespace {

class TweenTest : public WorldTest {
protected:
    // The tween reads its start through the getter, and linear easing keeps the expected numbers
    // easy to work out.
    Tween MoveTo(float end, double duration) {
        const auto get = [this] { return value; };
        const auto set = [this](float next) { value = next; };
        return Tweens::To(kNoOwner, get, set, end, duration).SetEase(Ease::Linear);
    }
    Callback<> Note(std::string word) {
        return {kNoOwner, [this, word] { trace += word; }};
    }
    static void Pass(double seconds) { Frames(1, seconds); }

    float value = 0;
    std::string trace;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne) {
    for (int index = 0; index <= static_cast<int>(Ease::Flash); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, EmptyTweensCompleteAtTheNextUpdate) {
    Tweens::NewSequence().OnComplete(Note("a"));
    MoveTo(5, -1).OnComplete(Note("b")).OnComplete(Note("c"));
    EXPECT_EQ(trace, "");
    Pass(0);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(value, 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ChildrenReadTheirStartValueInTurn) {
    Tweens::NewSequence()
        .Append(MoveTo(10, 1).OnComplete(Note("a")))
        .AppendCallback(Note("b"))
        .Append(MoveTo(30, 2))
        .Join(Tweens::DelayedCall(0.5, Note("c")))
        .OnComplete(Note("d"));
    // The second move starts at 1 s from 10, where the first ended, and is halfway to 30 at 2 s.
    // Had it read its start when built, the value would be 15. The joined call starts with it and
    // fires at 1.5 s.
    Pass(2);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(trace, "abc");
    Pass(1);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(TweenTest, SequencesLoopBothWays) {
    const auto build = [this] {
        return Tweens::NewSequence().Append(MoveTo(10, 1)).AppendCallback(Note("x")).Append(MoveTo(20, 1));
    };
    const Tween restarting = build().SetLoops(Tween::kForever);
    Pass(4.5);
    // One loop lasts 2 s, so 4.5 s make two loops and half of the third's first move, with x
    // passed at 1 s and 3 s.
    EXPECT_EQ(value, 5);
    EXPECT_EQ(trace, "xx");
    restarting.Kill();

    // The next sequence takes its start from here. It reaches 20 at 2 s and is back at 15 after
    // 2.5 s.
    value = 0;
    build().SetLoops(2, LoopType::Yoyo);
    Pass(2.5);
    EXPECT_EQ(value, 15);
    Pass(5);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, OnlyAKillWithCompletionRunsTheCallbacks) {
    const auto build = [this] {
        return Tweens::NewSequence()
            .Append(MoveTo(10, 1))
            .AppendCallback(Note("a"))
            .OnComplete(Note("b"))
            .OnKill(Note("k"));
    };
    build().Kill();
    EXPECT_EQ(trace, "k");

    const Tween endless = build().SetLoops(Tween::kForever).Pause();
    // Completing an endless sequence plays through one pass, even while it is paused, and the
    // second Kill finds nothing left to do.
    endless.Kill(true);
    endless.Kill(true);
    EXPECT_EQ(trace, "kabk");
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ATweenMayKillAndReplaceItselfFromItsCallbacks) {
    Tween tween = MoveTo(10, 1);
    tween.OnUpdate({kNoOwner, [&] { tween.Kill(true); }}).OnComplete({kNoOwner, [&] {
                                                                          trace +=
                                                                              tween.IsPlaying() ? "playing" : "done";
                                                                          // Runs inside the completion that Kill(true) set
                                                                          // off. The callback must not be entered again, and
                                                                          // the new tween first moves in the next frame.
                                                                          Tweens::KillAll(true);
                                                                          tween = MoveTo(0, 1);
                                                                      }});
    Pass(0.25);
    EXPECT_EQ(trace, "done");
    EXPECT_EQ(value, 10);
    Pass(0.5);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, ACountdownOfDaysEndsOnItsFrame) {
    Tweens::DelayedCall(3 * 86'400, Note("done"));
    Pass(3 * 86'400 - 1);
    // In single precision, times just below 259,200 s move in steps of 1/64 s, so sixty frames
    // would add only 0.9375 s and the call would come late.
    Frames(59);
    EXPECT_EQ(trace, "");
    Frames(1);
    EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, APathEndsWithItsNode) {
    const auto node = NewNode();
    Tweens::Path(node, {{{0, 0}, {0, 0}, {8, 0}}}, 1).SetEase(Ease::Linear).OnComplete(Note("done"));
    Pass(0.5);
    EXPECT_NEAR(node->Position().x, 4, 1e-4);
    node->Destroy();
    Frames(3, 0.4);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, AnAnimatorPlaysOnThroughAKillOfAllTweens) {
    Resources().Override("Puff", R"(<Node><Node name="Icon"/><Animator defaultState="Grow"><clips>
        <Clip name="Grow" next="Vanish">
          <tracks><Track node="Icon" property="pos" keys="0: 0, 1: 10 20 Linear"/></tracks>
          <events><Event time="1" name="Grown"/></events>
        </Clip>
        <Clip name="Vanish"><events><Event time="0.5" name="Destroy"/></events></Clip></clips></Animator></Node>)");
    const auto animator = Instantiate<Animator>("Puff");
    animator->OnEvent.Subscribe(kNoOwner, [this](const std::string& name) { trace += name; });
    Tweens::KillAll();
    Pass(0.5);
    EXPECT_EQ(animator->GetNode().Find("Icon")->Position(), Vec2(5, 10));
    // The first frame reaches Grown at 1 s. The second goes 0.5 s into Vanish, whose Destroy event
    // also removes the node, so the reference turns false.
    Frames(2, 0.5);
    EXPECT_EQ(trace, "GrownDestroy");
    EXPECT_FALSE(animator);
}

} // namespace
} // namespace engine
