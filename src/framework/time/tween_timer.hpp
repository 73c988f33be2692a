#pragma once

#include "engine/tween/tween.hpp"
#include "framework/time/ref_timer.hpp"

namespace qb {

/// Where a countdown stands, in seconds. Nothing is clamped.
class TimerStatus {
public:
    TimerStatus() = default;
    explicit TimerStatus(float timeEnd) : m_TimeEnd(timeEnd) {}
    TimerStatus(float time, float timeEnd, float timeStart = 0)
        : m_Time(time), m_TimeStart(timeStart), m_TimeEnd(timeEnd) {}

    float Time() const { return m_Time; }
    void SetTime(float newTime) { m_Delta = newTime - std::exchange(m_Time, newTime); }
    /// The length of the last step.
    float Delta() const { return m_Delta; }

    float TimeStart() const { return m_TimeStart; }
    float TimeEnd() const { return m_TimeEnd; }
    float TimeTotal() const { return m_TimeEnd - m_TimeStart; }
    float TimeLeft() const { return m_TimeEnd - m_Time; }
    /// 1 for a countdown without length.
    float Percent() const { return TimeTotal() == 0 ? 1 : m_Time / TimeTotal(); }
    float PercentLeft() const { return 1 - Percent(); }

private:
    float m_Delta = 0, m_Time = 0, m_TimeStart = 0, m_TimeEnd = 0;
};

/// Shows a stored timer frame by frame and signals its end. It runs on frame time, and follows the stored timer
/// when the device's clock is moved, so that it ends when the stored timer does; its owner makes a new one whenever
/// the stored timer itself may have moved. It goes on until it ends or is killed, even when nobody holds it, and a
/// listener may kill or replace it.
class TweenTimer : public Object {
public:
    /// Even a timer that is over ticks once and completes, in the next tween update and never in this call.
    static std::shared_ptr<TweenTimer> Create(std::shared_ptr<RefTimer> timer, Callback<> complete,
                                              Callback<TimerStatus> tick = {});

    /// No listener is called afterwards.
    void Kill();
    void Pause() { m_Tween.Pause(); }
    void Play() { m_Tween.Play(); }
    /// 1 is real time. A repeat starts at 1 again.
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale);

    /// A repeating countdown restarts the stored timer at each end: at that moment, or, when the timer ran out while it
    /// was shown and the clock was moved on or the frames stalled, after the whole periods that went by.
    bool Repeating() const { return m_Repeating; }
    std::shared_ptr<TweenTimer> SetRepeat(bool value);

    const std::shared_ptr<RefTimer>& Timer() const { return m_Timer; }
    /// The position from which this run began; ticks do not move it.
    float CurrentTime() const { return m_CurrentTime; }
    TimerStatus CurrentTimeStatus() const { return m_Info; }

    Event<TimerStatus> TickCallback;
    Event<> CompleteCallback;

private:
    explicit TweenTimer(std::shared_ptr<RefTimer> timer) : m_Timer(std::move(timer)) {}

    std::shared_ptr<TweenTimer> Shared() { return std::static_pointer_cast<TweenTimer>(shared_from_this()); }
    void RunFrom(float passed, float timeScale = 1);
    void AtTick(float time);
    void AtComplete();

    std::shared_ptr<RefTimer> m_Timer;
    Tween m_Tween;
    TimerStatus m_Info;
    float m_CurrentTime = 0;
    float m_TimeScale = 1;
    /// When the last tick compared the wall clock with the frames.
    DateTime m_CheckedAt;
    bool m_Repeating = false;
    /// The timer was over when this countdown began, and the clock has not been moved since.
    bool m_RanOutBefore = false;
    bool m_IsKilled = false;
};

} // namespace qb
