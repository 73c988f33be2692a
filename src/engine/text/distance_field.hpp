#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

/// A distance field stores, for each pixel, how far it is from a shape's edge. The shape can then be drawn sharply at
/// any size, and grown into a round outline or blurred into a shadow. Values run from 0, `kFieldOutside` pixels
/// outside the edge, to 255, `kFieldInside` pixels inside it.
inline constexpr float kFieldOutside = 16;
inline constexpr float kFieldInside = 4;

/// A short straight piece of a closed contour, in pixels from the field's lower left.
struct Edge {
    Vec2 from;
    Vec2 to;
};

/// The shape is filled by the non-zero rule, so contours may overlap. All four channels hold the same value.
Bitmap MakeDistanceField(const std::vector<Edge>& edges, int width, int height);

} // namespace engine
