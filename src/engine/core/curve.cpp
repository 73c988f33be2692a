/*
 * Evaluates a piecewise cubic whose slopes at the keys come from the neighbouring chords. The
 * constructor's check that times rise is what lets the rest divide by time differences.
 */
#include "engine/core/curve.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/parse.hpp"

namespace engine {

Curve::Curve(std::vector<Vec2> keys) : m_Keys(std::move(keys)) {
    if (std::ranges::adjacent_find(m_Keys, std::greater_equal{}, &Vec2::x) != m_Keys.end()) {
        throw Error("the times of a curve's keys must rise");
    }
}

Curve Curve::Parse(std::string_view text) {
    std::vector<Vec2> keys;
    for (const std::string_view key : SplitTrimmed(text, ',')) keys.push_back(ParseVec2(key));
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // Written as a negation so that a NaN time also stops here; further on it would index past the
    // last key.
    if (!(time > m_Keys.front().x)) return m_Keys.front().y;
    if (time >= m_Keys.back().x) return m_Keys.back().y;

    const std::size_t next = std::ranges::upper_bound(m_Keys, time, {}, &Vec2::x) - m_Keys.begin();
    const Vec2 from = m_Keys[next - 1];
    const Vec2 step = m_Keys[next] - from;
    const float t = (time - from.x) / step.x;
    // For keys (0, 0) and (1, 2) both slopes are 2. At time 0.25 the blend gives 0.3125 and the
    // bend 0.1875, so 0.5, right on the line.
    const float bend = t * (1 - t) * ((1 - t) * Slope(next - 1) - t * Slope(next));
    return from.y + step.y * t * t * (3 - 2 * t) + step.x * bend;
}

float Curve::Chord(std::size_t from) const {
    const Vec2 step = m_Keys[from + 1] - m_Keys[from];
    return step.y / step.x;
}

// The harmonic mean of the chords on either side, and level at a peak.
float Curve::Slope(std::size_t key) const {
    if (key == 0) return Chord(0);
    if (key == m_Keys.size() - 1) return Chord(key - 1);
    const float before = Chord(key - 1);
    const float after = Chord(key);
    // Chords 1 and 3 give 1.5. The result stays below twice the flatter chord, which prevents
    // overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace engine
