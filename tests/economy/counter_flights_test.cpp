#include "drive/players/bot.hpp"
#include "support/counter_watch.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class CounterFlightsTest : public GameTest {};

// A short game that meets the rewards that fly to a counter: the orders', the level's, the day's gift, the offers and
// a level of the festival's pass, and the bot's purchases in the shop. No counter shows a new balance and then an older
// one while its wallet has not gone down.
TEST_F(CounterFlightsTest, NoCounterGoesDownAsARewardArrives) {
    lessonsDone = false;
    SetConstant("StartEventsAfterTasksSum", "2");
    CounterWatch counters;
    afterEachFrame = [&] { counters.Look(); };
    Bot(*this).Play(2);
    Script("level 5");
    Restart(3600);
    const auto rooms = Bot(*this).Play(3);
    afterEachFrame = nullptr;
    std::vector<std::string> met;
    for (const Bot::Room& room : rooms) met.insert(met.end(), room.features.begin(), room.features.end());
    EXPECT_THAT(met, testing::IsSupersetOf({"LoginBonus", "BattlePassLevel"}));
    EXPECT_THAT(counters.Drops(), testing::IsEmpty());
}

} // namespace
} // namespace qb
