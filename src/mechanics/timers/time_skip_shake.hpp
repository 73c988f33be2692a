#pragma once

#include "engine/tween/tween.hpp"
#include "framework/prelude.hpp"

namespace qb {

class GameItem;

/// How an item trembles while a time skip gathers over it. A controller has one as a scene field.
struct TimeSkipShake {
    /// Leaves the item as it was, and dies with it.
    void Play(const Ref<GameItem>& item) const;

    /// How far the picture jumps sideways; upward it is `deltaPositionY` times as far.
    float radius = 0.12f;
    float deltaPositionY = 1.5f;
    /// The number of jumps, and the seconds of one.
    int amountDrig = 20;
    float timeDrig = 0.05f;
    /// The scale that the item swells to meanwhile.
    float endSize = 1.15f;

    DESCRIBE(TimeSkipShake, (), radius, deltaPositionY, amountDrig, timeDrig, endSize)
};

} // namespace qb
