/*
 * Plays four sprite effects for two seconds and checks where each one stands, so that the one-shot
 * effects are seen to hold their end state and the looping one to return to its start.
 */
#include "ui/effects/sprite_animations.hpp"

#include "support/game_test.hpp"

namespace qb {
namespace {

class SpriteAnimationsTest : public GameTest {};

TEST_F(SpriteAnimationsTest, OneShotsSettleAndLoopsComeBack) {
    OpenScene(R"(
        <Node name="Open"><SpriteRenderer/><BubbleOpen tr="@" sr="@" time="1" size="2" alpha="0"/></Node>
        <Node name="Loop"><SpriteRenderer/><BubbleItem tr="@" sr="@" bubble="@" time="1" size="2" alpha="0"/></Node>
        <Node name="Coin"><SpriteRenderer/><objectCoin tr="@" sr="@" time="0.5" size="3" max_size="4"/></Node>
        <Node name="Sold"><sell tr="@" time="0.5" max_size="2"/></Node>)");
    Play(1);
    EXPECT_NEAR(std::remainder(FindNode("Loop")->LocalRotation(), 360.0f), -55, 5);
    Play(1);
    // Coin rests at its size of 3, not at its max_size of 4, and Sold ends shrunk to nothing.
    for (const auto& [name, scale] : {std::pair{"Open", 2}, {"Loop", 1}, {"Coin", 3}, {"Sold", 0}}) {
        EXPECT_NEAR(FindNode(name)->LocalScale().x, scale, 0.2) << name;
    }
}

} // namespace
} // namespace qb
