#pragma once

#include <cstdint>

#include "engine/core/date_time.hpp"

namespace engine {

/// The device's wall clock. Tests and the drive tool replace it with a virtual one that moves with the frames.
namespace Clock {

DateTime LocalNow();
DateTime UtcNow();

/// From now on, or until the run ends, the clock stands at `now` plus the length of every frame since. Its zone is UTC.
void SetVirtual(DateTime now);

} // namespace Clock

/// Game time: the sum of the frames so far.
namespace Time {

/// The length of this frame in seconds.
float Delta();
double PreciseDelta();
double SinceStart();
std::int64_t Frame();

/// Called by the frame loop alone.
void BeginFrame(double seconds);

} // namespace Time
} // namespace engine
