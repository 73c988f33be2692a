#pragma once

#include "board/input/input_controller.hpp"

namespace qb {

/// What compares greater is in front.
struct RayClickOrder {
    int layer = 0;
    int order = 0;

    auto operator<=>(const RayClickOrder&) const = default;
};

/// A component, on a node with a collider, that can be clicked.
class IRayClickable {
public:
    virtual void AtRayClick() = 0;
    virtual bool IsRayClickEnable() const = 0;
    virtual RayClickOrder GetRayClickOrder() const = 0;

protected:
    ~IRayClickable() = default;
};

/// Gives a click to the front-most clickable object under the pointer; among equals, to the first in the scene.
class RayClickMaster : public Controller<RayClickMaster>, public IClickController {
public:
    void AtClick(Vec2 position, Vec2 downPosition) override;

    DESCRIBE(RayClickMaster, (Component))
};

} // namespace qb
