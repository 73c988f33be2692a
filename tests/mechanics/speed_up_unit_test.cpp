/*
 * Tests how speed-up sources combine while the game runs, and how much extra time they earn while
 * the player is away. The first test adds and removes sources on a live unit; the second passes
 * saved data straight to the offline calculation.
 */
#include "mechanics/timers/speed_up_unit.hpp"

#include "framework/time/time_master.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

// Reports fixed values, with no end time given.
struct Source : Object, ISpeedUpSource {
    Source(std::string key, float multiplier) : info{std::move(key), multiplier, {}} {}
    SpeedUpSourceInfo SpeedUpInfo() const override { return info; }

    SpeedUpSourceInfo info;
};

class SpeedUpUnitTest : public GameTest {
protected:
    void SetUp() override { OpenScene(""); }
};

TEST_F(SpeedUpUnitTest, KindsOfSourceAddUpButWithinAKindTheStrongestCounts) {
    Source weak("Tesla", 2), strong("Tesla", 3), other("Other", 2);
    SpeedUpUnit unit;
    for (Source* source : {&weak, &strong, &other}) unit.AddSpeedUpSource(source);
    // The stronger Tesla's 3 plus the other's 2. Without it the weaker one takes over, 2 + 2, and
    // without the whole kind only the other's 2 is left.
    EXPECT_EQ(unit.CurrentSpeedUpValue(), 5);
    unit.RemoveSpeedUpSource(&strong);
    EXPECT_EQ(unit.CurrentSpeedUpValue(), 4);
    unit.RemoveSpeedUpSourcesWithKey("Tesla");
    EXPECT_EQ(unit.CurrentSpeedUpValue(), 2);
}

TEST_F(SpeedUpUnitTest, OnlyATeslaWorksWhileAwayAndOnlyUntilItsEnd) {
    const auto at = [](double seconds) { return RefDateTime(TimeMaster::Now().AddSeconds(seconds)); };
    // The player left 100 seconds ago, and ×3 gains 2 extra seconds for each one: 200 in full, or
    // 80 when the Tesla ended after 40. One that ended before the player left gains nothing.
    const std::pair<SpeedUpSourceInfo, float> cases[]{{{"Tesla", 3, at(500)}, 200},
                                                      {{"Tesla", 3, at(-60)}, 80},
                                                      {{"Tesla", 3, at(-150)}, 0},
                                                      {{"Other", 3, at(500)}, 0}};
    for (const auto& [source, gain] : cases) {
        SpeedUpUnitData save{.becomesOffline = at(-100)};
        save.sources[source.key].push_back(source);
        EXPECT_NEAR(SpeedUpUnit::GetOfflineTimeSkipped(save), gain, 0.1);
    }
}

} // namespace
} // namespace qb
