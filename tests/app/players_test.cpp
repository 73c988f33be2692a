#include "drive/players/bot.hpp"
#include "engine/core/clock.hpp"
#include "support/game_test.hpp"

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
    Script(R"(tap SwitchSceneButton
              until tutorial.lesson == FirstMerge
              play 1
              tapcell 4 2
              tapcell 4 2
              until tutorial.drag != null
              tap Counters/Xp
              until window == LevelUpWindow)");
    Bot(*this).ReturnToBoard();
    Script("expect window == null\nexpect tutorial.lesson == FirstMerge");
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

// The short form of the long soak, which meets the live features over days: here the daily orders and the festival open
// after the second order, and the player is at the offers' level when it comes back an hour later. The first sitting
// follows the lessons; the visit closes the offers that open by themselves, collects the day's gift, plays the
// festival's board up a level of its pass and delivers a daily order.
TEST_F(PlayersTest, TheBotMeetsEveryLiveFeatureInAShortGame) {
    lessonsDone = false;
    SetConstant("DailyAfterTask", "2");
    SetConstant("StartEventsAfterTasksSum", "2");
    EXPECT_THAT(Features(Bot(*this).Play(2)), testing::ElementsAre("Tutorial"));
    Script("level 5");
    Restart(3600);
    EXPECT_THAT(Features(Bot(*this).Play(12)), testing::UnorderedElementsAre("SmartOffer", "Event", "BattlePassLevel",
                                                                             "LoginBonus", "DailyOrder", "Tutorial"))
        << "the lessons go on into the visit";
}

} // namespace
} // namespace qb
