#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <string_view>

namespace engine {

/// The world is flat: x runs right, y up, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Float-to-int conversions saturate, and take NaN to 0. Rounding takes halves to even.
int ToInt(double value);
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }

/// NaN counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// A zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

/// Channels from 0 to 1, alpha not premultiplied. White by default, which tints nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; throws on anything else.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min, max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a share of each side: (0, 0) is `min`, (1, 1) is `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return o.max.x > min.x && o.min.x < max.x && o.max.y > min.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// A flattened plane has no inverse: everything then maps to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace engine
