#include "drive/players/bot.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class PlayersWindowsTest : public GameTest {};

// The running holiday's poster has no close and no button that leads on, but a tap beside it closes it.
TEST_F(PlayersWindowsTest, TheBotClosesAWindowWithoutAButtonByATapBesideIt) {
    now = DateTime::From({2026, 10, 25, 18});
    EnterRoom();
    Script(R"(tap HolidayButton/Button
              until window == HolidayWindow
              play 1)");
    ASSERT_FALSE(CanTap("HolidayWindow/Close"));
    Bot(*this).ReturnToBoard();
    Script("expect scene == Core\nexpect window == null");
}

} // namespace
} // namespace qb
