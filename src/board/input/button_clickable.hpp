#pragma once

#include "board/input/ray_click_master.hpp"

namespace qb {

/// Swallows the clicks on its collider, so that they do not reach what lies behind a button.
class IButtonClickable : public Component, public IRayClickable {
public:
    void AtRayClick() override {}
    bool IsRayClickEnable() const override { return GetNode().IsActive(); }
    RayClickOrder GetRayClickOrder() const override { return {100, 100}; }

    DESCRIBE(IButtonClickable, (Component))
};

} // namespace qb
