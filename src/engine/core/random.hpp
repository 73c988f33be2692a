#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// A small generator whose numbers are the same on every machine for one seed.
class RandomStream {
public:
    /// Seeded from the system's entropy.
    RandomStream();
    explicit RandomStream(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    std::uint64_t m_State;
};

/// The game's chance. Decoration that must not disturb it keeps a RandomStream of its own.
namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

inline float Value() { return Stream().Value(); }
inline int Range(int low, int high) { return Stream().Range(low, high); }
inline float Range(float low, float high) { return Stream().Range(low, high); }

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Range(0, count)]);
    }
}

} // namespace Random
} // namespace engine
