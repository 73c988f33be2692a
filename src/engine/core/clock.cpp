/*
 * Holds game time and an optional virtual wall clock, both moved on by `BeginFrame`. Until
 * `SetVirtual` is called, `LocalNow` and `UtcNow` follow the system clock.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/run_state.hpp"

namespace engine {
namespace {

struct Clocks {
    std::optional<DateTime> virtualNow;
    double delta = 0;
    double sinceStart = 0;
    std::int64_t frame = 0;
};
RunState<Clocks> g_Clocks;

} // namespace

DateTime Clock::LocalNow() {
    if (g_Clocks->virtualNow) return *g_Clocks->virtualNow;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `DateTime` has no zone, so local time is UTC shifted by the offset in force now, daylight
    // saving included: 7200 s for UTC+2.
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime Clock::UtcNow() {
    if (g_Clocks->virtualNow) return *g_Clocks->virtualNow;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

void Clock::SetVirtual(DateTime now) { g_Clocks->virtualNow = now; }

float Time::Delta() { return static_cast<float>(g_Clocks->delta); }
double Time::PreciseDelta() { return g_Clocks->delta; }
double Time::SinceStart() { return g_Clocks->sinceStart; }
std::int64_t Time::Frame() { return g_Clocks->frame; }

void Time::BeginFrame(double seconds) {
    Clocks& clocks = *g_Clocks;
    clocks.delta = seconds;
    clocks.sinceStart += seconds;
    ++clocks.frame;
    // Rounded up, so that a stored timer never lags behind a countdown of the same length.
    const TimeSpan step{static_cast<std::int64_t>(std::ceil(seconds * TimeSpan::kTicksPerSecond))};
    // A frame of 1/60 s is 166,666.67 ticks and moves the clock by 166,667. `AddSeconds` would
    // round it to 17 ms and drift away from game time.
    if (clocks.virtualNow) clocks.virtualNow = *clocks.virtualNow + step;
}

} // namespace engine
