/*
 * Implements the number conversions, colour reader and plane maps. An Affine is built by From,
 * applied through Direction, which also serves Rotated, and undone by Inverse.
 */
#include "engine/core/math.hpp"

#include <charconv>
#include <limits>

#include "engine/core/errors.hpp"

namespace engine {

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamping lets it through, and casting NaN or an out-of-range
    // value to int is undefined. 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2{};
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From({}, degrees, {1, 1}).Direction(vector); }

Color Color::Parse(std::string_view text) {
    const auto size = text.size();
    if (!text.starts_with('#') || (size != 4 && size != 5 && size != 7 && size != 9)) {
        throw Error("\"{}\" is not a colour", text);
    }
    // "#f80" has one digit per channel, divided by 15, so 8 gives 8/15, the same as 88 in the long
    // form gives over 255.
    const std::size_t digits = size <= 5 ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        // Only alpha can be absent: in "#f80" channel 3 would start at index 4, the text's size,
        // so it is opaque.
        if (1 + index * digits >= size) return 1.0f;
        const char* first = text.data() + 1 + index * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            throw Error("\"{}\" is not a colour", text);
        }
        return static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes already in place, since the old origin must map back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace engine
