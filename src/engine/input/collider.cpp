/*
 * Finds the colliders under a world point by bringing the point into each node's space and asking
 * the shape there.
 */
#include "engine/input/collider.hpp"

#include "engine/core/reflection.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER(BoxCollider);
REGISTER(PolygonCollider);

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec2 scale = GetNode().WorldScale();
    // Tested first, because a node flattened to zero on an axis has no inverse transform.
    return scale.x != 0 && scale.y != 0 && ShapeContains(GetNode().ToLocal(worldPoint) - offset);
}

bool BoxCollider::ShapeContains(Vec2 point) const { return Rect::FromCenter({}, size).Contains(point); }

// A ray from a point inside crosses the outline an odd number of times.
bool PolygonCollider::ShapeContains(Vec2 point) const {
    bool isInside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // Skips level edges, so the division below is never by zero, and counts a corner shared by
        // two edges once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        // For an edge from (0,0) to (4,2) and y = 1, the crossing is at x = 2.
        const float crossing = LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        if (point.x < crossing) isInside = !isInside;
    }
    return isInside;
}

std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint) {
    std::vector<Ref<Collider>> hits = World::FindAll<Collider>();
    std::erase_if(hits, [&](const Ref<Collider>& hit) { return !hit->IsEnabled() || !hit->Contains(worldPoint); });
    return hits;
}

} // namespace engine
