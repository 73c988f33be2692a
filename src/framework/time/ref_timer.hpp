#pragma once

#include "framework/time/ref_date_time.hpp"

namespace qb {

/// A wall-clock timer, held by a record as a shared_ptr. Nothing ticks it: it answers from its start and length when
/// asked, so time that passed while the game was closed counts. Lengths are seconds; no measure is clamped.
class RefTimer : public Object {
public:
    /// An unset timer.
    RefTimer() = default;
    /// Starts now.
    explicit RefTimer(float length) : start_time(RefDateTime::Now()), time(length) {}
    RefTimer(float length, DateTime start) : start_time(start), time(length) {}
    virtual std::shared_ptr<RefTimer> Copy() const { return std::make_shared<RefTimer>(*this); }

    bool IsDefault() const { return start_time.IsDefault(); }
    DateTime StartTime() const { return start_time.Value(); }
    void SetStartTime(DateTime start) { start_time.SetValue(start); }
    float TotalTime() const { return time; }
    virtual DateTime EndTime() const { return StartTime().AddSeconds(time); }

    /// Not yet at the very instant of the end.
    bool IsCompleted() const;
    /// Negative while the start lies ahead.
    virtual float Passed() const;
    float TimeLeft() const { return time - Passed(); }
    float OverTime() const { return Passed() - time; }
    /// 1 for a timer without length.
    float Percent() const { return time == 0 ? 1 : Passed() / time; }

    /// How many whole lengths have gone by; 0 for a timer without length.
    int PeriodsCount() const { return PeriodsIn(Passed()); }
    /// Gives PeriodsCount and moves the start on by as many, keeping the progress of the current period.
    int RemovePeriods();

    RefDateTime start_time;
    float time = 0;

private:
    int PeriodsIn(float seconds) const { return time == 0 ? 0 : FloorToInt(seconds / time); }

    DESCRIBE(RefTimer, (), start_time, time)
};

/// A timer that speed-ups can advance.
class RefSkipableTimer : public RefTimer {
public:
    RefSkipableTimer() = default;
    explicit RefSkipableTimer(float length) : RefTimer(length) {}
    RefSkipableTimer(float length, DateTime start, float skippedSeconds = 0)
        : RefTimer(length, start), skipped(skippedSeconds) {}
    /// The same start and length with nothing skipped, whatever the base timer had skipped.
    static std::shared_ptr<RefSkipableTimer> From(const RefTimer& baseTimer) {
        return std::make_shared<RefSkipableTimer>(baseTimer.TotalTime(), baseTimer.StartTime());
    }
    std::shared_ptr<RefTimer> Copy() const override { return std::make_shared<RefSkipableTimer>(*this); }

    DateTime EndTime() const override { return StartTime().AddSeconds(time - skipped); }
    float Passed() const override { return skipped + RefTimer::Passed(); }

    /// Seconds gained. RemovePeriods leaves them, so they count towards the next period too.
    float skipped = 0;

    DESCRIBE(RefSkipableTimer, (RefTimer), skipped)
};

} // namespace qb
