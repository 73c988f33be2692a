#include "mechanics/mechanics_test.hpp"

namespace qb {
namespace {

const std::string kCrateAbove = "Tools2{#Locked|BlockVisible:1}";

class GhostsTest;

/// A board, and what the player does there that leaves a ghost of an item's picture, or coins, flying on.
struct GhostCase {
    const char* name;
    std::vector<std::string> board;
    void (*act)(GhostsTest&);

    friend void PrintTo(const GhostCase& ghost, std::ostream* out) { *out << ghost.name; }
};

class GhostsTest : public MechanicsTest, public testing::WithParamInterface<GhostCase> {
public:
    using MechanicsTest::Act;
    using MechanicsTest::DragCell;
    using MechanicsTest::Use;
};

// A player who leaves the board at once takes its ghosts and the coins flying from it along, and their animations
// stop with them instead of reaching for what has gone (the log's error fails the test).
TEST_P(GhostsTest, AGhostsAnimationEndsWithTheBoardWhenThePlayerLeavesAtOnce) {
    OpenBoard(GetParam().board);
    GetParam().act(*this);
    World::LoadScene("Meta");
    Play(3);
}

INSTANTIATE_TEST_SUITE_P(Ways, GhostsTest,
                         testing::Values(GhostCase{"ACoinCollected",
                                                   {"Coin3"},
                                                   [](GhostsTest& test) {
                                                       test.Use({0, 0});
                                                   }},
                                         GhostCase{"AnItemSold",
                                                   {"Tools4"},
                                                   [](GhostsTest& test) {
                                                       test.Act({0, 0}, "Sell");
                                                   }},
                                         GhostCase{"AMerge",
                                                   {"Tools1,Tools1"},
                                                   [](GhostsTest& test) {
                                                       test.DragCell({0, 0}, {1, 0});
                                                   }},
                                         GhostCase{"ACrateBrokenBesideAMerge",
                                                   {"," + kCrateAbove, "Tools1,Tools1"},
                                                   [](GhostsTest& test) {
                                                       test.DragCell({0, 0}, {1, 0});
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qb
