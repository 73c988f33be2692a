/*
 * Turns the closed contours of a shape into a bitmap of clamped distances to its outline. Every
 * pixel starts at the greatest distance, and each edge that bounds the filled area lowers the
 * pixels within its reach. A second pass takes the sign from the winding number at the pixel's
 * centre and maps the signed distance to a byte.
 */
#include "engine/text/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the contours cross one horizontal line.
class Scanline {
public:
    Scanline(const std::vector<Edge>& edges, float y) {
        for (const auto& [from, to] : edges) {
            // An end exactly on the line counts as below it, so a contour that passes through a
            // corner there crosses once, not twice. A level edge has both ends on one side and is
            // skipped, which keeps the divisor from being zero.
            if ((from.y <= y) != (to.y <= y))
                m_Crossings.push_back({from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > y ? 1 : -1});
        }
    }

    bool IsInside(float x) const {
        int winding = 0;
        for (const Crossing& crossing : m_Crossings) winding += crossing.x < x ? crossing.direction : 0;
        return winding != 0;
    }

private:
    struct Crossing {
        float x;
        int direction;
    };

    std::vector<Crossing> m_Crossings;
};

// An edge buried where two contours overlap is no edge of the shape, and would show as a seam.
bool IsBuried(const Edge& edge, const std::vector<Edge>& edges) {
    // Tests a point 0.05 pixels to each side of the edge's middle. The edge must have a length to
    // divide by.
    const Vec2 along = edge.to - edge.from;
    const Vec2 aside = Vec2{-along.y, along.x} * (0.05f / glm::length(along));
    const Vec2 middle = (edge.from + edge.to) * 0.5f;
    const auto isInside = [&](Vec2 point) { return Scanline(edges, point.y).IsInside(point.x); };
    return isInside(middle + aside) && isInside(middle - aside);
}

void LowerSquaredDistances(std::vector<float>& squares, int width, int height, const Edge& edge) {
    // An edge from x = 20 to x = 21 reaches columns 4 to 37; pixels beyond keep their starting
    // value.
    const auto first = [](float a, float b) { return std::max(0, static_cast<int>(std::min(a, b) - kFieldOutside)); };
    const auto end = [](float a, float b, int size) {
        return std::min(size, static_cast<int>(std::max(a, b) + kFieldOutside) + 1);
    };
    const Vec2 along = edge.to - edge.from;
    const float inverseSquaredLength = 1 / glm::dot(along, along);
    const int left = first(edge.from.x, edge.to.x);
    const int right = end(edge.from.x, edge.to.x, width);
    const int top = end(edge.from.y, edge.to.y, height);
    for (int y = first(edge.from.y, edge.to.y); y < top; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - edge.from.y;
        float* row = squares.data() + y * width;
        for (int x = left; x < right; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - edge.from.x;
            // Without the clamp, the distance would be to the endless line through the edge.
            const float share = std::clamp((dx * along.x + dy * along.y) * inverseSquaredLength, 0.0f, 1.0f);
            const float awayX = dx - along.x * share;
            const float awayY = dy - along.y * share;
            row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
        }
    }
}

} // namespace

Bitmap MakeDistanceField(const std::vector<Edge>& edges, int width, int height) {
    std::vector<float> squares(static_cast<std::size_t>(width * height), kFieldOutside * kFieldOutside);
    for (const Edge& edge : edges) {
        if (edge.from != edge.to && !IsBuried(edge, edges)) LowerSquaredDistances(squares, width, height, edge);
    }

    Bitmap field(width, height);
    for (int y = 0; y < height; ++y) {
        const Scanline scanline(edges, static_cast<float>(y) + 0.5f);
        for (int x = 0; x < width; ++x) {
            const float distance = std::sqrt(squares[static_cast<std::size_t>(y * width + x)]);
            const float depth = scanline.IsInside(static_cast<float>(x) + 0.5f) ? distance : -distance;
            // On the edge this is 16 / 20 = 0.8, stored as 204. The distance is at most 16, so
            // only the upper end needs a bound.
            const float value = std::min((depth + kFieldOutside) / (kFieldOutside + kFieldInside), 1.0f);
            // Edges count y upwards, while the bitmap's first row is the top one.
            field.At(x, height - 1 - y).fill(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

} // namespace engine
