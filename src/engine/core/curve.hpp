#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// A smooth function through a few (time, value) keys that never overshoots between two of them. Two keys make a
/// straight line. It is flat before the first key and after the last; with no keys it is 0.
class Curve {
public:
    Curve() = default;
    /// Throws unless the times rise.
    explicit Curve(std::vector<Vec2> keys);
    /// Reads "0 0, 0.6 1.2, 1 1".
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return m_Keys; }

private:
    float Chord(std::size_t from) const;
    float Slope(std::size_t key) const;

    std::vector<Vec2> m_Keys;
};

} // namespace engine
