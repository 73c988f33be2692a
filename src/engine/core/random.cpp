/*
 * Generates numbers from a 64-bit state that moves one step per draw, so the order of draws
 * decides the results.
 */
#include "engine/core/random.hpp"

#include <random>

#include "engine/core/run_state.hpp"

namespace engine {
namespace {
RunState<RandomStream> g_Stream;
}

RandomStream::RandomStream() {
    std::random_device entropy;
    m_State = std::uint64_t{entropy()} << 32 | entropy();
}

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = m_State += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so rounding can't reach 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low may overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

RandomStream& Random::Stream() { return *g_Stream; }

} // namespace engine
