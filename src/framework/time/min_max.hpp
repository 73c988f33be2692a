#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A range of floats, both ends included. Scene files write it as "min max".
struct MinMax {
    float min = 0, max = 0;

    static MinMax Parse(std::string_view text) {
        const Vec2 ends = ParseVec2(text);
        return {ends.x, ends.y};
    }
    static constexpr MinMax One() { return {0, 1}; }
    static constexpr MinMax ZeroToMax(float max) { return {0, max}; }
    static constexpr MinMax AnyToMax(float max) { return {std::numeric_limits<float>::lowest(), max}; }
    static constexpr MinMax MoreThen(float min) { return {min, std::numeric_limits<float>::max()}; }

    float Distance() const { return max - min; }
    /// Half the distance, not the midpoint.
    float Centre() const { return Distance() / 2; }
    float GetPercent(float percent) const { return LerpUnclamped(min, max, percent); }
    float Random() const { return engine::Random::Range(min, max); }
    bool Contains(float value) const { return min <= value && value <= max; }

    DESCRIBE(MinMax, (), min, max)
};

struct IntFromTo {
    int From = 0, To = 0;

    int Length() const { return To - From; }
};

} // namespace qb
