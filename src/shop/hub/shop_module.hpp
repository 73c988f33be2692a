#pragma once

#include <utility>

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/renewals.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_types.hpp"

namespace qb {

/// A refresh that may be asked for before its module has started: it is held, and runs once when the module starts,
/// however often it was asked for.
class HeldUntilStart {
public:
    /// Not started, and nothing held: for the module's Preload, which may run again in a scene.
    void Reset() {
        m_Started = false;
        m_Held = nullptr;
    }
    void Run(Callback<> refresh) {
        if (!m_Started) {
            m_Held = std::move(refresh);
            return;
        }
        refresh();
    }
    void Start() {
        m_Started = true;
        if (const auto held = std::exchange(m_Held, nullptr)) held();
    }
    bool Started() const { return m_Started; }

private:
    Callback<> m_Held;
    bool m_Started = false;
};

/// The countdown that follows a saved period timer. It runs on frame time, so its module stops it when the game loses
/// the focus and follows the stored timer anew on the game's return.
class PeriodCountdown {
public:
    /// In place of any countdown before; with `repeat` the next period follows each end.
    void Follow(std::shared_ptr<RefTimer> timer, Callback<> atEnd, bool repeat) {
        Stop();
        m_Timer = TweenTimer::Create(std::move(timer), std::move(atEnd));
        if (repeat) m_Timer->SetRepeat(true);
    }
    void Stop() {
        if (m_Timer) m_Timer->Kill();
        m_Timer = nullptr;
    }
    /// Null while stopped.
    const std::shared_ptr<TweenTimer>& Timer() const { return m_Timer; }

private:
    std::shared_ptr<TweenTimer> m_Timer;
};

/// The lifecycle of every section of the shop. The hub asks for a fill at each opening and refresh of the window; one
/// asked before Init is held, and runs once at Init after the module's own `AtInit`. `config` is the module's table,
/// null without one.
template <class Self, ShopModuleType kType, class Config>
class ShopModule : public Controller<Self>, public IShopModule {
public:
    using ModuleConfig = Config;

    ShopModuleType Type() const final { return kType; }
    void AtWindowOpen() final { m_Fill.Run({this, &ShopModule::FillWindow}); }

    /// An override calls this one first.
    void Preload() override {
        Controller<Self>::Preload();
        m_Fill.Reset();
    }
    void Init() final {
        AtInit();
        m_Fill.Start();
    }

protected:
    /// The module's own part of Init, such as listening to its section.
    virtual void AtInit() {}
    /// Shows the current listings in the module's section.
    virtual void FillWindow() = 0;
    bool Started() const { return m_Fill.Started(); }

    std::shared_ptr<Config> config;

private:
    HeldUntilStart m_Fill;
};

/// A section with a saved record of what it has sold. Every section's record is handed over at load order 10.
template <class Self, ShopModuleType kType, class Config, class Record>
class ShopRecordModule : public ShopModule<Self, kType, Config>, public DataController<Record> {
public:
    using ModuleData = Record;

    int LoadOrder() const override { return 10; }

private:
    DESCRIBE(ShopRecordModule, (DataController<Record>))
};

/// A section whose offer renews at the end of each period of its record's `PeriodTimer` (the table's `Period`, in
/// seconds). The countdown follows that timer while the game is in front: it stops when the game loses the focus, and
/// on its return the module checks the day, follows the timer anew and fills its section.
template <class Self, ShopModuleType kType, class Config, class Record>
class PeriodicShopModule : public ShopRecordModule<Self, kType, Config, Record>, public IRenewsWithTime {
public:
    /// Null while there is no period to follow, and in the background.
    const std::shared_ptr<TweenTimer>& Countdown() const { return m_Countdown.Timer(); }

    /// The stored period, and all that the record holds of it.
    std::optional<Renewal> CurrentRenewal() const override {
        if (!this->HasData() || !this->Data().PeriodTimer) return std::nullopt;
        const auto& stored = *this->Data().PeriodTimer;
        return Renewal{stored.StartTime(),
                       StockOf(ToValue(this->Data()), {"PeriodTimer", "PeriodsHad", "DayToday", "DaysHad"}),
                       KeepsSchedule() ? std::optional<double>(stored.TotalTime()) : std::nullopt};
    }

protected:
    /// A period of so many seconds from today's midnight, begun within its latest repetition.
    static std::shared_ptr<RefTimer> TodaysPeriod(float seconds) {
        auto timer = TimeMaster::GetRefTimer(seconds, TimeMaster::StartOfDay());
        timer->RemovePeriods();
        return timer;
    }

    /// Whether each period begins where the one before ended, so that the periods keep their schedule.
    virtual bool KeepsSchedule() const { return true; }
    /// Whether there is a period to follow: the table and the record are there.
    virtual bool FollowsPeriod() const { return this->config && this->HasData(); }
    /// Full stock and a new offer: on a new day, and where the module's `AtPeriodEnd` asks for it.
    virtual void Restock() = 0;
    /// Renews the offer; `AdvancePeriod` moves the stored period on.
    virtual void AtPeriodEnd() = 0;
    /// The seconds of the period that a new day begins: the table's period, or a day for a section that renews daily.
    virtual float NewDayPeriod() const { return this->config->Period; }

    /// The record's period becomes the one that holds now, restocked when it is still to come. One that the player
    /// has had (a clock set back, or the period that a clock set ahead gave, reached for real) is followed without a
    /// restock: nothing is had twice, and the next period comes when the clock reaches it, however far the clock was.
    virtual void ValidateDay() { EnterPeriodAt(TimeMaster::Now()); }

    /// Follows the record's timer, in place of any countdown before.
    void StartCountdown() {
        m_Countdown.Follow(this->Data().PeriodTimer, {this, &PeriodicShopModule::AtPeriodEnd}, true);
    }
    void StopCountdown() { m_Countdown.Stop(); }
    /// At the countdown's end: the period that it reached becomes the record's. Whether it is still to come, and so
    /// to be restocked, is the answer. A countdown may end a frame before the period does; the period is the next
    /// one all the same.
    bool AdvancePeriod() {
        const auto& stored = this->Data().PeriodTimer;
        const DateTime now = TimeMaster::Now();
        const DateTime end = stored->EndTime();
        return EnterPeriodAt(end > now && end - now <= TimeSpan::FromSeconds(kEarlyEnd) ? end : now);
    }

    void OnApplicationFocus(bool hasFocus) override {
        if (!FollowsPeriod()) return;
        if (!hasFocus) return StopCountdown();
        ValidateDay();
        StartCountdown();
        if (this->Started()) this->FillWindow();
    }
    void OnDestroy() override { StopCountdown(); }

private:
    using Base = ShopRecordModule<Self, kType, Config, Record>;
    /// Seconds by which a countdown that runs on frames may end before its period.
    static constexpr double kEarlyEnd = 2;

    /// Moves the stored timer, the same one that the countdown follows, to the period that holds `at`.
    bool EnterPeriodAt(DateTime at) {
        auto& stored = this->Data().PeriodTimer;
        const TimeSpan length = TimeSpan::FromSeconds(NewDayPeriod());
        const DateTime start = TimeMaster::PeriodStart(length, at);
        if (stored && stored->StartTime() == start && stored->TotalTime() == NewDayPeriod()) return false;
        bool fresh = true;
        if constexpr (requires { this->Data().PeriodsHad; }) {
            fresh = this->Data().PeriodsHad.Enter(start, length, stored ? stored->StartTime() : DateTime());
        } else if (stored && start < stored->StartTime()) {
            // Without a record of the periods had, a clock set back only delays the next one.
            return false;
        }
        if (!stored) stored = TimeMaster::GetRefTimer(NewDayPeriod(), start);
        stored->SetStartTime(start);
        stored->time = NewDayPeriod();
        if (fresh) Restock();
        return fresh;
    }

    PeriodCountdown m_Countdown;

    DESCRIBE(PeriodicShopModule, (Base))
};

/// A periodic section whose next renewal the hub's reminder counts.
template <class Self, ShopModuleType kType, class Config, class Record>
class TimedShopModule : public PeriodicShopModule<Self, kType, Config, Record>, public IHasTimer {
public:
    float TimeLeft() const override { return this->Data().PeriodTimer->TimeLeft(); }
    bool HasTimer() const override { return this->HasData() && this->Data().PeriodTimer; }

private:
    using Base = PeriodicShopModule<Self, kType, Config, Record>;
    DESCRIBE(TimedShopModule, (Base))
};

} // namespace qb
