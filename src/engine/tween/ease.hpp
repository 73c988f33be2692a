#pragma once

#include "engine/core/describe.hpp"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, InFlash, OutFlash, InOutFlash, Flash,
};
DESCRIBE_ENUM(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, InFlash, OutFlash, InOutFlash, Flash)
// clang-format on

inline constexpr float kDefaultEaseStrength = 1.70158f;

/// The eased share for a share of time from 0 to 1. `strength` is the overshoot of the Back eases; for the Flash eases
/// its whole part is the number of trips between start and end.
float Evaluate(Ease ease, float time, float strength = kDefaultEaseStrength);

} // namespace engine
