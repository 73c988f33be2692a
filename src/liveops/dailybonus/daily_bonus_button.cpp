/*
 * Shows the time left on a countdown and passes taps on to the given action.
 */
#include "liveops/dailybonus/daily_bonus_button.hpp"

#include "content/localization/time_text.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

REGISTER(DailyBonusButton);

void DailyBonusButton::Init(Callback<> action) {
    m_Action = std::move(action);
    // Clearing first lets Init run again without a tap being handled twice.
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(this, [this] { m_Action(); });
}

void DailyBonusButton::SetTimer(const std::shared_ptr<TweenTimer>& timer) {
    if (m_TweenTimer) m_TweenTimer->TickCallback.UnsubscribeAll(this);
    m_TweenTimer = timer;
    if (!timer) return;
    timer->TickCallback.Subscribe(this, [this](TimerStatus) { AtTick(); });
    AtTick();
}

void DailyBonusButton::AtTick() {
    // A countdown past its end shows as 0, and the text is set only when the label changes.
    std::string shown = SecondsText::ToLabeledString(std::max(0.0f, m_TweenTimer->Timer()->TimeLeft()));
    if (shown != m_Shown) m_TimerText->text = m_Shown = std::move(shown);
}

} // namespace qb
