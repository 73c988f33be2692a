#pragma once

#include "framework/prelude.hpp"

namespace qb {

namespace MathEx {

/// 1 for zero too.
constexpr int Sign(float value) { return value >= 0 ? 1 : -1; }
inline float RandomSign(float value) { return Random::Value() > 0.5f ? value : -value; }

/// Equal but for float rounding.
inline bool IsNear(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// Brings degrees into 0 to 360; whole turns backwards give 360.
inline float ToAngle(float angle) { return std::fmod(angle, 360.0f) + (angle < 0 ? 360.0f : 0.0f); }

inline Vec2 AbsX(Vec2 vector) { return {std::abs(vector.x), vector.y}; }
inline Vec2 AbsY(Vec2 vector) { return {vector.x, std::abs(vector.y)}; }

} // namespace MathEx

namespace CurvesEx {

/// That of the last key; 0 without keys.
float Time(const Curve& curve);
/// Shifts the values so that the curve starts at 0, and with a `scale` stretches it to end at that time.
Curve& Normilized(Curve& curve, std::optional<float> scale = {});
/// Whether all values are the same but for their signs.
bool IsLinearAndPlane(const Curve& curve);

} // namespace CurvesEx
} // namespace qb
