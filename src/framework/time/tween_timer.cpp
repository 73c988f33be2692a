#include "framework/time/tween_timer.hpp"

#include "engine/core/clock.hpp"
#include "framework/time/time_master.hpp"

namespace qb {
namespace {

/// A longer frame is a stall or the machine's sleep, in which many periods may have ended.
constexpr double kLongestOrdinaryFrame = 2;

} // namespace

std::shared_ptr<TweenTimer> TweenTimer::Create(std::shared_ptr<RefTimer> timer, Callback<> complete,
                                               Callback<TimerStatus> tick) {
    const float passed = Require(timer, "the countdown's timer").Passed();
    const std::shared_ptr<TweenTimer> countdown(new TweenTimer(std::move(timer)));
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

void TweenTimer::RunFrom(float passed) {
    const float total = m_Timer->TotalTime();
    m_CurrentTime = passed;
    m_Info = {passed, total};
    m_TimeScale = 1;
    // The tween's callbacks share the ownership of this countdown.
    m_Tween = Tweens::Between(passed, total, std::max(total - passed, 0.0f),
                              {kNoOwner, [self = Shared()](float time) { self->AtTick(time); }})
                  .SetEase(Ease::Linear)
                  .OnComplete({kNoOwner, [self = Shared()] { self->AtComplete(); }});
}

void TweenTimer::AtTick(float time) {
    m_Info.SetTime(time);
    TickCallback(m_Info);
}

void TweenTimer::AtComplete() {
    CompleteCallback();
    if (!m_Repeating || m_IsKilled) return;
    const int periods = Time::PreciseDelta() > kLongestOrdinaryFrame ? m_Timer->RemovePeriods() : 0;
    for (int period = 1; period < periods && !m_IsKilled; ++period) CompleteCallback();
    if (m_IsKilled) return;
    if (periods <= 0) m_Timer->SetStartTime(TimeMaster::Now());
    RunFrom(periods > 0 ? m_Timer->Passed() : 0);
}

} // namespace qb
