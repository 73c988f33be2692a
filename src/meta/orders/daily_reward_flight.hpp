#pragma once

#include "framework/prelude.hpp"

/// A reward's icon that flies from its card into the pocket when a daily order is delivered.
namespace qb::DailyRewardFlight {

/// A copy of the icon flies over everything and is gone when it lands.
void Fly(const Ref<Node>& icon, Vec2 target);

} // namespace qb::DailyRewardFlight
