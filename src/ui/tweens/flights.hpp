#pragma once

#include <functional>
#include <optional>

#include "ui/tweens/tween_helper.hpp"

namespace qb {

namespace EasyBezierTweener {

/// Puts `fly` at `a` and flies it to `b` along a curve, in world space. The curve bulges by `extremumFactor` of the
/// distance, at `extremumDistance` of the way: upward for a `preferedDirection` above 0, downward below 0, and else to
/// the left of the flight.
Tween DoBezier(const Ref<Node>& fly, Vec2 a, Vec2 b, float time, float extremumFactor = 0.2f,
               float extremumDistance = 0.5f, int preferedDirection = 0);

} // namespace EasyBezierTweener

namespace QueueFlyTweener {

/// Many small flights, one after another. All items are made at once; each shows when its flight starts and is
/// destroyed when it ends. Flight i starts at `spawningCurve(i / count)` seconds, by default easing in and out over
/// one.
Tween DoQueueFly(const std::function<Ref<Node>()>& itemCtorFunc,
                 const std::function<Tween(const Ref<Node>&)>& flyTweenFunc, int count = 5,
                 const std::optional<Curve>& spawningCurve = {});

} // namespace QueueFlyTweener
} // namespace qb
