#include "framework/time/tween_timer.hpp"

#include "engine/core/clock.hpp"
#include "framework/time/time_master.hpp"

namespace qb {
namespace {

/// Longer than a frame.
constexpr double kLongestOrdinaryFrame = 2;
/// The wall clock running this far ahead of the frames, or behind them, was moved.
constexpr double kClockMove = 2;

} // namespace

std::shared_ptr<TweenTimer> TweenTimer::Create(std::shared_ptr<RefTimer> timer, Callback<> complete,
                                               Callback<TimerStatus> tick) {
    const float passed = Require(timer, "the countdown's timer").Passed();
    const std::shared_ptr<TweenTimer> countdown(new TweenTimer(std::move(timer)));
    countdown->m_RanOutBefore = passed - countdown->m_Timer->TotalTime() > kLongestOrdinaryFrame;
    countdown->CompleteCallback.Subscribe(std::move(complete));
    countdown->TickCallback.Subscribe(std::move(tick));
    countdown->RunFrom(passed);
    return countdown;
}

void TweenTimer::Kill() {
    m_IsKilled = true;
    TickCallback.Clear();
    CompleteCallback.Clear();
    m_Tween.Kill();
}

void TweenTimer::SetTimeScale(float scale) {
    m_TimeScale = scale;
    m_Tween.SetTimeScale(scale);
}

std::shared_ptr<TweenTimer> TweenTimer::SetRepeat(bool value) {
    m_Repeating = value;
    return Shared();
}

void TweenTimer::RunFrom(float passed, float timeScale) {
    const float total = m_Timer->TotalTime();
    m_CurrentTime = passed;
    m_Info = {passed, total};
    m_TimeScale = timeScale;
    m_CheckedAt = TimeMaster::Now();
    m_Tween.Kill();
    // The tween's callbacks share the ownership of this countdown.
    m_Tween = Tweens::Between(passed, total, std::max(total - passed, 0.0f),
                              {kNoOwner, [self = Shared()](float time) { self->AtTick(time); }})
                  .SetEase(Ease::Linear)
                  .OnComplete({kNoOwner, [self = Shared()] { self->AtComplete(); }})
                  .SetTimeScale(timeScale);
}

void TweenTimer::AtTick(float time) {
    m_Info.SetTime(time);
    TickCallback(m_Info);
    if (m_IsKilled) return;
    // The frames run on while the device's clock is set forward or back; the stored timer goes with the clock.
    const DateTime now = TimeMaster::Now();
    const double moved = (now - std::exchange(m_CheckedAt, now)).TotalSeconds() - Time::PreciseDelta();
    if (std::abs(moved) <= kClockMove) return;
    m_RanOutBefore = false;
    RunFrom(m_Timer->Passed(), m_TimeScale);
}

void TweenTimer::AtComplete() {
    // A timer that ran out before it was shown (while the game was closed) ends once and starts again now. One that
    // this countdown saw run out well past its end went through a stall, the machine's sleep or a clock moved on, in
    // which many periods may have ended: each of them is told once, and the schedule is kept.
    const bool keepSchedule =
        m_Repeating && !std::exchange(m_RanOutBefore, false) && m_Timer->OverTime() > kLongestOrdinaryFrame;
    const int ended = keepSchedule ? std::max(m_Timer->PeriodsCount(), 1) : 1;
    const DateTime started = m_Timer->StartTime();
    for (int period = 0; period < ended && !m_IsKilled; ++period) CompleteCallback();
    if (!m_Repeating || m_IsKilled) return;
    if (m_Timer->StartTime() != started) {
        // The listener began the next period itself, as the shop's sections do, from the period's own start: a
        // countdown that ends a frame early must not date the new period back into the old one.
    } else if (!keepSchedule) {
        m_Timer->SetStartTime(TimeMaster::Now());
    } else if (m_Timer->OverTime() >= 0) {
        // Unless the listener moved the stored timer on itself, as the shop's sections do a period at each end.
        m_Timer->RemovePeriods();
    }
    RunFrom(m_Timer->Passed());
}

} // namespace qb
