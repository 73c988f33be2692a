#include "drive/players/bot.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class PlayersTest : public GameTest {};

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

} // namespace
} // namespace qb
