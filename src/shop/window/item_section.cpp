/*
 * Hides a section's listing views and keeps its countdown label in step.
 */
#include "shop/window/item_section.hpp"

namespace qb {

REGISTER(ItemSection);

void ItemSection::Start() { PassOn(lots); }

void ItemSection::ShowNothing() {
    for (const auto& lot : lots)
        if (lot) lot->GetNode().SetActive(false);
    // Forgetting the countdown lets a later Show with the same timer turn the label back on.
    Follow(nullptr);
    if (timerLabel) timerLabel->GetNode().SetActive(false);
}

void ItemSection::Follow(const std::shared_ptr<TweenTimer>& countdown) {
    if (FollowCountdown(countdown, timerLabel) && timerLabel) timerLabel->GetNode().SetActive(true);
}

} // namespace qb
