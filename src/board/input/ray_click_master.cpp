/*
 * Looks through the colliders where the pointer was released, not where it was pressed, and clicks
 * the greatest enabled clickable.
 */
#include "board/input/ray_click_master.hpp"

#include "engine/input/collider.hpp"

namespace qb {

REGISTER(RayClickMaster, Stage{PhaseM2, 371});

void RayClickMaster::AtClick(Vec2 position, Vec2) {
    Ref<IRayClickable> front;
    for (const Ref<Collider>& collider : CollidersAt(position)) {
        const Ref<IRayClickable> clickable = collider->GetComponent<IRayClickable>();
        if (!clickable || !clickable->IsRayClickEnable()) continue;
        // The layer is compared first: {100, 5} beats {99, 200}.
        if (!front || clickable->GetRayClickOrder() > front->GetRayClickOrder()) front = clickable;
    }
    if (front) front->AtRayClick();
}

} // namespace qb
