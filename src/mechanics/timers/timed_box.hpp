#pragma once

#include "board/field/gi_box.hpp"
#include "mechanics/timers/speed_up_unit.hpp"

namespace qb {

/// What a timer made of a rewind's seconds.
struct RewindResult {
    float secondsLeft = 0;
    /// It took them all, so the rewind is spent.
    bool toDestroy = true;
};

/// A box whose timer a rewind can advance.
class IRewindable {
public:
    virtual bool GetActiveTimer() const = 0;
    virtual bool IsIgnoreRewind() const = 0;
    /// Lower is served first.
    virtual int Priority() const = 0;
    virtual GIModuleType GetMpduleType() const = 0;
    virtual RewindResult RewindTime(float seconds) = 0;

protected:
    ~IRewindable() = default;
};

/// A new timer that is this many seconds further on. What the old one had skipped is folded into its start.
std::shared_ptr<RefSkipableTimer> AdvancedTimer(const RefTimer& timer, float seconds);
/// Replaces a repeating timer by its running period, after advancing it, and gives the number of periods that have
/// ended: none when the clock went back.
int TakePeriods(std::shared_ptr<RefTimer>& timer, float advance = 0);

namespace GIBox {

/// A box with a countdown over one of its stored timers. Ticks are passed on to the item's clock and the info panel.
template <class State, class Balance>
class Timed : public Casted<State, Balance>, public IControlClocks {
public:
    using Casted<State, Balance>::Casted;

    void Kill() override { StopCountdown(); }
    /// All zeros while there is no countdown.
    TimerStatus CurrentStatus() const override {
        return m_Countdown ? m_Countdown->CurrentTimeStatus() : TimerStatus{};
    }
    bool HasCountdown() const { return m_Countdown != nullptr; }

protected:
    /// Replaces the running countdown. Even one that is over ends only in the next tween update.
    const std::shared_ptr<TweenTimer>& StartCountdown(std::shared_ptr<RefTimer> timer) {
        StopCountdown();
        m_Countdown = TweenTimer::Create(std::move(timer), {this, &Timed::AtCountdownEnd}, {this, &Timed::AtTimerTick});
        return m_Countdown;
    }
    void StopCountdown() {
        if (const auto countdown = std::exchange(m_Countdown, nullptr)) countdown->Kill();
    }
    /// Stops the countdown, hides the clock and raises OnTimerComplete.
    void CompleteCountdown() {
        StopCountdown();
        OnTimerActiveChange(false);
        OnTimerComplete(std::static_pointer_cast<Base>(this->shared_from_this()));
    }
    virtual void AtTimerTick(const TimerStatus& status) { OnTimerTick(status); }
    virtual void AtCountdownEnd() { CompleteCountdown(); }

private:
    std::shared_ptr<TweenTimer> m_Countdown;
};

/// A timed box that Teslas speed up and rewinds advance. Its state has `GetMainTimer` and `speedupData`.
template <class State, class Balance>
class Accelerated : public Timed<State, Balance>, public ISpeedUpReciver, public IRewindable {
public:
    using Timed<State, Balance>::Timed;

    void AddSpeedUpSource(const Ref<ISpeedUpSource>& source) final {
        m_SpeedUpUnit.AddSpeedUpSource(source);
        AnnounceSpeed();
    }
    void RemoveSpeedUpSource(const Ref<ISpeedUpSource>& source) final {
        m_SpeedUpUnit.RemoveSpeedUpSource(source);
        AnnounceSpeed();
    }
    void RemoveSpeedUpSourcesWithKey(const std::string& key) final {
        m_SpeedUpUnit.RemoveSpeedUpSourcesWithKey(key);
        AnnounceSpeed();
    }
    float SpeedUpMultiplyer() const final { return m_SpeedUpUnit.CurrentSpeedUpValue(); }

    GIModuleType GetMpduleType() const final { return State::kType; }
    float TimeLeft() const { return this->Data().GetMainTimer()->TimeLeft(); }

protected:
    /// Gives a running timer what its Teslas gained since the last save. The snapshot is used up either way.
    void CreditAbsence(bool isRunning) {
        const SpeedUpUnitData snapshot = std::exchange(this->Data().speedupData, {});
        if (isRunning) this->Data().GetMainTimer()->skipped += SpeedUpUnit::GetOfflineTimeSkipped(snapshot);
    }
    /// Counts the state's main timer down, at the present speed.
    void RunMainTimer() { m_SpeedUpUnit.SetTweenTimer(this->StartCountdown(this->Data().GetMainTimer())); }

private:
    void AtSave() final { this->Data().speedupData = m_SpeedUpUnit.GetSave(); }
    void AnnounceSpeed() { OnSpeedUpChange(SpeedUpMultiplyer() > 1); }

    SpeedUpUnit m_SpeedUpUnit;
};

} // namespace GIBox
} // namespace qb
