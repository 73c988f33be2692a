#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A shape, in its node's units, by which a sprite can be found under the pointer.
class Collider : public Component {
public:
    Vec2 offset;

    bool Contains(Vec2 worldPoint) const;

    DESCRIBE(Collider, (Component), offset)

private:
    virtual bool ShapeContains(Vec2 point) const = 0;
};

/// A rectangle of `size` about its node's origin.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    DESCRIBE(BoxCollider, (Collider), size)

private:
    bool ShapeContains(Vec2 point) const override;
};

/// The outline may be concave, and may run either way round.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    DESCRIBE(PolygonCollider, (Collider), points)

private:
    bool ShapeContains(Vec2 point) const override;
};

/// Every active and enabled collider that holds the point, in scene order.
std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint);

} // namespace engine
