#pragma once

#include "framework/daily/dayly_manager.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/tween_timer.hpp"
#include "meta/orders/daily_sets.hpp"

namespace qb {

class DailyDataController;
class DailyQuestController;

/// Runs the daily orders of the story board: makes a new set when a half-day of the game clock has begun, keeps the
/// open ones, counts down to the next 00:00 or 12:00 and completes them. A clock set back only delays the next set.
class DailyTimeController : public BaseController, public IDailySets {
public:
    /// The countdown ran out and the next period is in place.
    Event<> OnTimerComplete;
    /// A new set was made.
    Event<> StartNewPeriod;

    const DailyInfoList& DailyInfos() const override { return dailyInfos; }
    const std::shared_ptr<TweenTimer>& PeriodTimer() const override { return periodTimer; }
    Event<>& OnPeriodEnd() override { return OnTimerComplete; }
    int GetLeftSecond() const { return m_DaylyManager ? m_DaylyManager->GetLeftSecond() : 0; }

    void CompliteDaily(const std::string& name, DailyTaskDifficulty difficulty) override;
    /// Renews the tasks of a difficulty, as a new current set.
    void RefreshBoxByDifficult(DailyTaskDifficulty difficulty);
    /// Checks for a new period and reads the open dailies again.
    void RefreshDailyInfos();

    void Init() override;

private:
    void OnApplicationFocus(bool hasFocus) override;

    void BuildManager();
    /// True when it made a new set.
    bool CheckNewPeriod();
    void StartTimer();
    Routine PeriodEnd();

    Inject<DailyDataController> m_DailyDataController;
    Inject<DailyQuestController> m_DailyQuestController;

    std::unique_ptr<Daily::DaylyManager> m_DaylyManager;
    DailyInfoList dailyInfos;
    std::shared_ptr<TweenTimer> periodTimer;

    DESCRIBE(DailyTimeController, (Component), m_DailyDataController, m_DailyQuestController)
};

} // namespace qb
