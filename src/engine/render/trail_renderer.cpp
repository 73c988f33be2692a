/*
 * Records the node's world positions once a frame and draws a strip of quads between neighbouring
 * points. Points are added at the back with age 0 and age together, which keeps them oldest first.
 * Drawing applies no node transform, so the ribbon stays where it was laid.
 */
#include "engine/render/trail_renderer.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/brush.hpp"

namespace engine {
namespace {

// Across the ribbon, from edge to edge: it is solid in the middle and clear at the edges.
constexpr std::array kLanes{-1.0f, -0.6f, 0.6f, 1.0f};

} // namespace

REGISTER(TrailRenderer);

void TrailRenderer::Draw(DrawList& list, float alpha) {
    const TextureRegion& white = Atlas::Shared().White();
    const auto vertex = [&](std::size_t index, std::size_t lane) {
        Color color = ColorAt(index);
        // Only the two outer lanes get zero alpha; blending between the lanes makes the soft edge.
        color.a *= std::abs(kLanes[lane]) < 1 ? alpha : 0;
        const Vec2 position = m_Points[index].position + HalfWidthAt(index) * kLanes[lane];
        return Vertex{position, white.At({0.5f, 0.5f}), Premultiplied(color)};
    };
    for (std::size_t index = 1; index < m_Points.size(); ++index) {
        // A point that starts a new piece is not tied to the one before it, which leaves a gap
        // where emitting was off.
        if (!m_Points[index].joinsPrevious) continue;
        for (std::size_t lane = 1; lane < kLanes.size(); ++lane) {
            list.Add(*white.texture, {vertex(index - 1, lane - 1), vertex(index - 1, lane), vertex(index, lane),
                                      vertex(index, lane - 1)});
        }
    }
}

void TrailRenderer::LateUpdate() {
    for (Point& point : m_Points) point.age += Time::Delta();
    // Dropping points here keeps age / time below 1 for the width and colour, as long as `time` is
    // not changed before drawing.
    std::erase_if(m_Points, [&](const Point& point) { return point.age >= time; });

    const Vec2 position = GetNode().Position();
    const bool continues = m_WasEmitting && !m_Points.empty();
    // A node at rest adds no further points. Once the old ones have expired, a new piece starts
    // even at the same position.
    if (emitting && (!continues || m_Points.back().position != position)) m_Points.push_back({position, 0, continues});
    m_WasEmitting = emitting;
}

Vec2 TrailRenderer::HalfWidthAt(std::size_t index) const {
    const bool hasPrevious = index > 0 && m_Points[index].joinsPrevious;
    const bool hasNext = index + 1 < m_Points.size() && m_Points[index + 1].joinsPrevious;
    // The flags count as 0 or 1, so an inner point takes its direction from the previous to the
    // next point, and an end point from its single neighbour.
    const Vec2 along = Normalized(m_Points[index + hasNext].position - m_Points[index - hasPrevious].position);
    // Halfway through its life, with widths 1 and 0, a point is 0.5 wide and this vector is 0.25
    // long.
    return Vec2{-along.y, along.x} * (Lerp(startWidth, endWidth, m_Points[index].age / time) / 2);
}

Color TrailRenderer::ColorAt(std::size_t index) const { return Lerp(startColor, endColor, m_Points[index].age / time); }

} // namespace engine
