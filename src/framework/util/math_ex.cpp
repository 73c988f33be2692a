/*
 * Measures, normalises and tests curves by their keys.
 */
#include "framework/util/math_ex.hpp"

namespace qb::CurvesEx {

float Time(const Curve& curve) { return curve.Keys().empty() ? 0 : curve.Keys().back().x; }

Curve& Normilized(Curve& curve, std::optional<float> scale) {
    const float length = Time(curve);
    // Keeps the division below from dividing by zero; a curve without keys has length 0 as well.
    if (scale && length == 0) throw Error("a curve without length cannot be stretched");
    std::vector<Vec2> keys;
    for (const Vec2& key : curve.Keys()) {
        // Times 0, 2 and 4 with a scale of 2 become 0, 1 and 2.
        keys.emplace_back(scale ? key.x * *scale / length : key.x, key.y - curve.Keys().front().y);
    }
    return curve = Curve(std::move(keys));
}

bool IsLinearAndPlane(const Curve& curve) {
    const auto& keys = curve.Keys();
    return std::ranges::all_of(keys, [&](Vec2 key) { return std::abs(key.y) == std::abs(keys.front().y); });
}

} // namespace qb::CurvesEx
