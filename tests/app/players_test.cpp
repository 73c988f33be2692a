#include "board/field/gi_master.hpp"
#include "drive/players/bot.hpp"
#include "engine/core/clock.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "support/game_test.hpp"
#include "tutorial/lessons_test.hpp"

namespace qb {
namespace {

class PlayersTest : public GameTest {
protected:
    /// The live features that the rooms met, in the order met.
    static std::vector<std::string> Features(const std::vector<Bot::Room>& rooms) {
        std::vector<std::string> features;
        for (const Bot::Room& room : rooms) features.insert(features.end(), room.features.begin(), room.features.end());
        return features;
    }
};

// A window opened over the board in the middle of a lesson's drag takes the drag, so it has to be closed first.
TEST_F(PlayersTest, TheBotClosesAWindowOverTheCellsThatALessonShows) {
    lessonsDone = false;
    EnterRoom();
    Script(kToTheFirstMergeDrag);
    Script(R"(until tutorial.drag != null
              tap Counters/Xp
              until window == LevelUpWindow)");
    Bot(*this).ReturnToBoard();
    Script("expect window == null\nexpect tutorial.lesson == FirstMerge");
}

// The settings' list of languages, left open, closes at a tap beside it; the window's close lies under it.
TEST_F(PlayersTest, TheBotClosesAnOpenListBeforeItsWindow) {
    EnterRoom();
    Script(R"(tap Settings/Button
              until window == SettingsWindow
              play 1
              tap SettingsWindow/Body/Language/Choice
              play 1
              expect buttons.path has Canvas/Windows/SettingsWindow/Body/Language/Choice/List/Blocker)");
    Bot(*this).ReturnToBoard();
    Script("expect scene == Core\nexpect window == null");
}

// A quit in the middle of a dialog makes the room tell it again from its first line, and a player who has read it skips
// it: reading the introduction again would cost the first order twenty seconds.
TEST_F(PlayersTest, TheBotReadsADialogOnceAndSkipsItWhenAQuitTellsItAgain) {
    lessonsDone = false;
    Frames();
    Bot bot(*this);
    const auto stepUntil = [&](const std::function<bool()>& isThere) {
        for (int step = 0; step < 100 && !isThere(); ++step) bot.Step();
        return isThere();
    };
    ASSERT_TRUE(stepUntil([this] { return Shows("Mind the door."); })) << "it reads on into a dialog new to it";
    Restart();
    const DateTime back = Clock::LocalNow();
    ASSERT_TRUE(stepUntil([] { return World::SceneName() == "Core"; })) << "the first lesson leads to the board";
    EXPECT_LT((Clock::LocalNow() - back).TotalSeconds(), 10);
}

// The back key leaves the board's scene, whose board goes a moment later, in the middle of the hand's use of the caddy
// that the lesson shows: the tap after the selecting one is left out.
TEST_F(PlayersTest, TheBotLeavesTheBoardAloneOnceItsSceneHasGone) {
    lessonsDone = false;
    EnterRoom();
    Script("tap SwitchSceneButton\nuntil tutorial.lesson == FirstMerge\nplay 1");
    Back();
    Bot bot(*this);
    for (int step = 0; step < 5 && World::SceneName() == "Core"; ++step) bot.Step();
    WaitScene("Meta");
}

// The long soak meets the live features over days of play, and these are its short forms. Here the festival opens after
// the second order, and the player is at the offers' level when it comes back an hour later: the visit closes the
// offers that open by themselves, collects the day's gift and plays the festival's board up a level of its pass. The
// first visit while the festival runs goes to its board, whatever the seed.
class PlayersVisitTest : public PlayersTest, public testing::WithParamInterface<int> {};

TEST_P(PlayersVisitTest, TheBotMeetsTheLiveFeaturesOfAVisitInAShortGame) {
    seed = GetParam();
    lessonsDone = false;
    SetConstant("StartEventsAfterTasksSum", "2");
    EXPECT_THAT(Features(Bot(*this).Play(2)), testing::ElementsAre("Tutorial"));
    Script("level 5");
    Restart(3600);
    EXPECT_THAT(Features(Bot(*this).Play(3)),
                testing::IsSupersetOf({"SmartOffer", "LoginBonus", "Event", "BattlePassLevel"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayersVisitTest, testing::Values(1, 2));

// It delivers the daily orders that its play happens to fill, which takes hours: here the board holds what they ask.
TEST_F(PlayersTest, TheBotDeliversTheDailyOrdersThatTheBoardFills) {
    SetConstant("DailyAfterTask", "0");
    EnterBoard();
    const auto dailies = TasksController::Instance()->DailyBoxes();
    ASSERT_TRUE(dailies.has_value());
    for (const auto& daily : *dailies) {
        for (const Objective& need : daily->Objectives) {
            for (int item = 0; item < need.Required(); ++item)
                ASSERT_TRUE(GIMaster::Field()->CreateItem(need.ItemKey()));
        }
    }
    const std::vector<Bot::Room> rooms = Bot(*this).Play(1);
    EXPECT_EQ(rooms.front().dailies, std::ssize(*dailies));
    EXPECT_THAT(Features(rooms), testing::Contains("DailyOrder"));
}

} // namespace
} // namespace qb
