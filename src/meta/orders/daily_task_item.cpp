/*
 * Fills a daily row of the orders window from its box: the card, the countdown and the swap
 * button. InitDailyBox sets everything up, and UpdateCondition later refreshes only the button,
 * from the box that was kept.
 */
#include "meta/orders/daily_task_item.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

REGISTER(DailyTimerItem);
REGISTER(DailyRefreshByAdsButton);
REGISTER(DailyTaskItem);

void DailyTimerItem::SetTimer(std::shared_ptr<TweenTimer> newTimer) {
    // Setting the same timer again must not subscribe a second time.
    if (timer == newTimer) return;
    timer = std::move(newTimer);
    if (!timer) return;
    timer->TickCallback.Subscribe(this, &DailyTimerItem::AtTick);
    // Shown at once, so the label does not wait for the first tick.
    Show(timer->Timer()->TimeLeft());
}

void DailyTimerItem::AtTick(const TimerStatus& status) { Show(status.TimeLeft()); }

void DailyTimerItem::Show(float secondsLeft) {
    // Rounding up shows 1 while 0.2 seconds are left, and 0 only when the time is out. A late
    // negative value also becomes 0.
    const int seconds = std::max(CeilToInt(secondsLeft), 0);
    if (seconds == std::exchange(m_Shown, seconds)) return;
    // The word says whose countdown it is: it stands under the order's gift, which has none.
    labelTimer->text =
        LocalizeFormat("dailytask/next", SecondsText::ToLabeledString(static_cast<float>(seconds), true, true));
}

void DailyRefreshByAdsButton::SetClickCallback(Callback<> callback) {
    // The row sets its callback on each update, so without the clearing one click would ask for
    // several swaps.
    m_RefreshButton->OnClick.Clear();
    m_RefreshButton->OnClick.Subscribe(std::move(callback));
}

void DailyTaskItem::InitDailyBox(std::shared_ptr<DailyTaskBox> box) {
    // Kept first, because InitRefreshButton binds the click to the current box.
    m_CurrentBox = std::move(box);
    m_TaskItem->SetBoxDaily(m_CurrentBox);
    m_Timer->SetTimer(m_CurrentBox->PriodTimer());
    InitRefreshButton(m_CurrentBox->IsAvailableRefresh());
}

void DailyTaskItem::UpdateCondition() {
    if (m_CurrentBox) InitRefreshButton(m_CurrentBox->IsAvailableRefresh());
}

void DailyTaskItem::InitRefreshButton(bool available) {
    if (!m_RefreshButton) return Log::Warning("Refresh button is null. Available is [{}]", available);
    if (!available) return m_RefreshButton->SetInactive();
    m_RefreshButton->SetActive();
    // The callback holds its own pointer to the box, which keeps that box alive for as long as the
    // button is bound to it.
    m_RefreshButton->SetClickCallback({this, [box = m_CurrentBox] { box->Refresh(); }});
}

} // namespace qb
