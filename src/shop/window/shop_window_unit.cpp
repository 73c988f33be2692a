/*
 * Keeps a section's label on one countdown at a time, leaving the old one before joining the new.
 */
#include "shop/window/shop_window_unit.hpp"

#include "shop/lots/shop_utils.hpp"

namespace qb {

bool ShopWindowUnit::FollowCountdown(const std::shared_ptr<TweenTimer>& countdown, const Ref<Text>& label) {
    // True is returned only for a newly followed countdown, not for the same one or null.
    if (m_Countdown == countdown) return false;
    if (m_Countdown) m_Countdown->TickCallback.UnsubscribeAll(this);
    m_Countdown = countdown;
    if (!m_Countdown) return false;
    m_Countdown->TickCallback.Subscribe(
        this, [this, label](const TimerStatus& status) { ShopUtils::ShowTimeLeft(label, status.TimeLeft()); });
    // Fills the label at once, before the first tick.
    ShopUtils::ShowTimeLeft(label, m_Countdown->CurrentTimeStatus().TimeLeft());
    return true;
}

} // namespace qb
