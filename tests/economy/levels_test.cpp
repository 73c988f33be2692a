/*
 * Checks how experience turns into levels, what each level pays and how the bar and the level-up
 * show present it. The fixture swaps in a small sheet of four levels before the board opens. Tests
 * then add experience, open the window from the counter, confirm levels one at a time, and look
 * for the rewards in the pocket's queue.
 */
#include "economy/economy_test.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

class LevelTest : public EconomyTest {
protected:
    // The columns are level, experience to the next level, total so far and three rewards. Level 4
    // needs 0, which marks it as the last.
    LevelTest() { SetLevels("1,10,0,Coin1,Coin2,Coin3\n2,20,10,,Energy1,\n3,30,30,,,\n4,0,60,,,\n"); }

    void SetLevels(const std::string& rows) {
        content.Replace("balance", "QB Balance - Levels",
                        "##Header{Columns:2|Start:3}!##,,,,,\nLevel,XpDelta,XpTotal,Reward1,Reward2,Reward3\n" + rows);
    }
    // Confirms one level and waits for its show to end, because the next confirmation has to come
    // after it. The window must already be open.
    void LevelUp() {
        Tap("Body/LevelUp");
        WaitGone("LevelUpShow/Show");
    }
    // Joins the keys in the order of the queue, so a comparison checks order and number as well as
    // kind.
    static std::string Waiting() {
        std::string keys;
        for (const auto& item : PocketController::Instance()->GetQueue(PlayType::story)) keys += item->key.ToString();
        return keys;
    }
};

TEST_F(LevelTest, EachConfirmedLevelPaysItsRewardsUpToTheLast) {
    Open();
    Xp().AddValue(9);
    Play(0.5);
    EXPECT_FALSE(FindNode("LevelUpHint"));
    EXPECT_EQ(Label("Xp/Progress"), "9 / 10");
    // 9 + 56 = 65, enough for every level at once, yet the level stays at 1 until the player
    // confirms. The three confirmations take 10, 20 and 30 and leave 55, 35 and 5.
    Xp().AddValue(56);
    EXPECT_TRUE(FindNode("LevelUpHint"));
    EXPECT_EQ(Xp().Level(), 1);
    const Rect bar = FindNode("Counters/Xp")->WorldRect();
    EXPECT_FALSE(FindNode("LevelUpHint/Badge")->WorldRect().Overlaps(FindNode("LevelUpHint/Label")->WorldRect()));
    const Rect arrow = FindNode("LevelUpHint/Arrow")->WorldRect();
    EXPECT_TRUE(arrow.min.x >= bar.min.x && arrow.max.x <= bar.max.x) << "the arrow hangs off the bar";

    Tap("Counters/Xp");
    Play(0.4);
    LevelUp();
    EXPECT_EQ(Label("Bar/Progress"), "55 / 20");
    LevelUp();
    // The empty first cell of level 2 is skipped and its Energy1 still arrives.
    EXPECT_EQ(Waiting(), "Coin1Coin2Coin3Energy1");
    LevelUp();
    WaitGone("LevelUpWindow");
    EXPECT_EQ(Xp().Level(), 4);
    EXPECT_EQ(Xp().Value(), 5);
    EXPECT_EQ(Sent("lvl_up"), 3);
    EXPECT_FALSE(FindNode("LevelUpHint"));

    Tap("Counters/Xp");
    Wait("Body/TopLevel");
    EXPECT_FALSE(FindNode("Body/LevelUp"));
}

TEST_F(LevelTest, ASecondClickDuringTheShowEarnsNothing) {
    Open();
    Xp().AddValue(10);
    Tap("Counters/Xp");
    Play(0.4);
    Tap("Body/LevelUp");
    // Calls the handler directly, so the guard against a second click cannot rest on the button
    // being out of reach of a tap.
    Wait("Body/LevelUp")->GetComponent<Button>()->OnClick();
    Play(7);
    EXPECT_EQ(Xp().Level(), 2);
    EXPECT_EQ(Xp().Value(), 0);
    EXPECT_FALSE(CanTap("Body/LevelUp"));
}

TEST_F(LevelTest, TheShowsFireworksBurstOverTheNewLevel) {
    Open();
    Xp().AddValue(10);
    Tap("Counters/Xp");
    Play(0.4);
    Tap("Body/LevelUp");
    const Ref<Text> number = Wait("LevelUpShow/Show/Number")->GetComponent<Text>();
    // Counted once the show exists, so the burst is recognised as an increase over the effects
    // already present.
    const std::size_t effects = World::FindAll<ParticleSystem>().size();
    bool burst = false;
    for (int frame = 0; frame < 600 && !burst; ++frame) {
        Frames(1);
        burst = World::FindAll<ParticleSystem>().size() > effects;
    }
    ASSERT_TRUE(burst);
    // Read in the very frame in which the burst appears: by then the number must have changed from
    // 1 to 2.
    EXPECT_EQ(number->text, "2");
}

TEST_F(LevelTest, TestersCanSkipTheShow) {
    Open();
    TestingFlags::SetValue("SkipMetaAnimations", true);
    Xp().AddValue(10);
    Tap("Counters/Xp");
    Play(0.4);
    Tap("Body/LevelUp");
    // Half a second replaces the wait for the show, which would otherwise still be running.
    Play(0.5);
    EXPECT_EQ(Xp().Level(), 2);
}

TEST_F(LevelTest, TheAutosaveKeepsALevelTogetherWithItsRewards) {
    Open();
    Xp().AddValue(10);
    Tap("Counters/Xp");
    Play(0.4);
    LevelUp();
    Skip(61);
    Kill();
    EnterBoard();
    EXPECT_EQ(Xp().Level(), 2);
    EXPECT_EQ(Waiting(), "Coin1Coin2Coin3");
}

TEST_F(LevelTest, TheBarShowsItsShareAndIsEmptyWithoutAThreshold) {
    const auto fill = [&] { return Wait("Counters/Xp")->Find("Area/Fill")->GetComponent<Image>()->fillAmount; };
    Open();
    Xp().AddValue(4);
    Play(0.5);
    EXPECT_FLOAT_EQ(fill(), 0.4f);

    Xp().TestingIncreaseLevel(4);
    // At the last level the threshold is 0, so the share cannot be computed by division and the
    // bar stays empty, even with 4 points added.
    EXPECT_EQ(fill(), 0);
    Xp().AddValue(4);
    Play(0.5);
    EXPECT_EQ(fill(), 0);
}

TEST_F(LevelTest, AJumpStopsAtTheLastLevelAndAShortenedSheetStillLoads) {
    Open();
    Xp().TestingIncreaseLevel(99);
    EXPECT_EQ(Xp().Level(), 4);
    EXPECT_EQ(Xp().Value(), 0);
    // The jump pays the rewards of the levels it passes, just as confirming them would.
    EXPECT_EQ(Waiting(), "Coin1Coin2Coin3Energy1");

    SetLevels("1,10,0,,,\n2,20,10,,,\n");
    ReopenBoard();
    EXPECT_EQ(Label("Xp/Icon/Level"), "4");
    // The saved level 4 lies beyond the new sheet's two rows. The level is kept, and the threshold
    // comes from the last row.
    EXPECT_EQ(Xp().CurrentLevelTreshold(), 20);
}

} // namespace
} // namespace qb
