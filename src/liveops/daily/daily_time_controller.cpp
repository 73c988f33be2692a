/*
 * Connects the daily library to the game and drives the change of periods. Small adapters give the
 * library the game clock, the record of DailyDataController and the generator, and BuildManager
 * puts them together. Init, a return to the game and the end of the countdown each check for a new
 * period, read the open dailies again and restart the timer. Outside the story board Init builds
 * no manager, and the other entry points test for that.
 */
#include "liveops/daily/daily_time_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/daily/daily_data_controller.hpp"
#include "liveops/daily/daily_quest_controller.hpp"

namespace qb {

/// How the daily library meets the game: its clock, its record and its generator.
namespace DailyQuest {
namespace {

// Seconds in twelve hours: 12 * 3600.
constexpr int kHalfDay = 43200;

class LocalDailyTimer : public Daily::ITimeRequest {
public:
    DateTime GetTimeNow() override { return TimeMaster::Now(); }
};

class MergeDailyDateSaver : public Daily::IDateSaver {
public:
    explicit MergeDailyDateSaver(Ref<DailyDataController> data) : m_Data(std::move(data)) {}
    DateTime Load() override { return m_Data->Data().Time.Value(); }
    void Save(DateTime date) override {
        Log::Info("Daily: time saved");
        m_Data->Data().Time.SetValue(date);
    }
    // Hands out a pointer into the record, so the periods that the library marks are kept there. A
    // last check at 15:20 counts as known up to 12:00, the start of its half-day. A time equal to
    // that of a fresh record means that no check was made.
    HadPeriods* Had() override {
        DailyBaseData& record = m_Data->Data();
        // A record of before knew its last check alone; a new one has had none.
        if (record.Time.Value() != DailyBaseData().Time.Value())
            record.PeriodsHad.KnowUpTo(Daily::TimeManager::HalfDayFloor(record.Time.Value()));
        return &record.PeriodsHad;
    }

private:
    Ref<DailyDataController> m_Data;
};

/// The tasks live in the record, so progress set on them is progress saved.
class MergeDailySaver : public Daily::IDailySaver {
public:
    explicit MergeDailySaver(Ref<DailyDataController> data) : m_Data(std::move(data)) {}
    DailyInfoList Load() override {
        const DailyContainer* current = m_Data->Data().Current();
        return current ? current->All() : DailyInfoList{};
    }
    // Nothing to write: Load hands out the record's own tasks, and GetAllTask has recorded a new
    // set before the library receives it.
    void Save(const DailyInfoList&) override {}

private:
    Ref<DailyDataController> m_Data;
};

class MergeDailyFactory : public Daily::IDaylyFactory {
public:
    explicit MergeDailyFactory(Ref<DailyQuestController> generator) : m_Generator(std::move(generator)) {}
    DailyInfoList GetNewDaily() override { return m_Generator->GetAllTask().All(); }

private:
    Ref<DailyQuestController> m_Generator;
};

// A shorter period would make a new set in every frame until the half-day changes.
int Period() {
    const int period = BalanceMaster::GetConstantsConfig()->GetInt("DailyPeriod", kHalfDay);
    if (period >= kHalfDay) return period;
    Log::Error("Daily: a period of {} s is shorter than half a day; half a day it is", period);
    return kHalfDay;
}

} // namespace
} // namespace DailyQuest

REGISTER(DailyTimeController, Stage{PhaseC2, 330}, SceneBeanController{});

// Matches difficulty as well as name, since the difficulties are generated with separate
// exclusions and may ask for the same item. The list is read again after the loop, as replacing it
// inside would break the iteration.
void DailyTimeController::CompliteDaily(const std::string& name, DailyTaskDifficulty difficulty) {
    for (const auto& daily : dailyInfos) {
        if (daily->Name() == name && daily->DayilyDifficulty() == difficulty) daily->SetCollect(daily->Max());
    }
    if (m_DaylyManager) dailyInfos = m_DaylyManager->GetListDailyes();
}

void DailyTimeController::RefreshBoxByDifficult(DailyTaskDifficulty difficulty) {
    if (difficulty == DailyTaskDifficulty::None)
        return Log::Error("Can't find action by difficult {}", EnumName(difficulty));
    // Changes the record alone; dailyInfos shows the old tasks until RefreshDailyInfos runs.
    m_DailyQuestController->Refresh(difficulty);
}

void DailyTimeController::RefreshDailyInfos() {
    if (!m_DaylyManager) return;
    CheckNewPeriod();
    dailyInfos = m_DaylyManager->GetListDailyes();
}

void DailyTimeController::Init() {
    if (!PlayTypeMaster::IsStoryType()) return;
    BuildManager();
    CheckNewPeriod();
    dailyInfos = m_DaylyManager->GetListDailyes();
    StartTimer();
}

// A clock set forward while the game was away counts at once.
void DailyTimeController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !m_DaylyManager) return;
    BuildManager();
    const bool isNew = CheckNewPeriod();
    dailyInfos = m_DaylyManager->GetListDailyes();
    StartTimer();
    // Raised last, so listeners find the new list and a running timer.
    if (isNew) OnTimerComplete();
}

void DailyTimeController::BuildManager() {
    using namespace DailyQuest;
    auto time = std::make_shared<Daily::TimeManager>(std::make_shared<LocalDailyTimer>(),
                                                     std::make_shared<MergeDailyDateSaver>(m_DailyDataController));
    // The check time, the periods and the tasks live in the record behind these adapters, so
    // replacing the manager does not lose them.
    m_DaylyManager = std::make_unique<Daily::DaylyManager>(std::move(time), 1, Period(),
                                                           std::make_shared<MergeDailyFactory>(m_DailyQuestController),
                                                           std::make_shared<MergeDailySaver>(m_DailyDataController));
}

// Raises StartNewPeriod before the callers read the dailies again, so a subscriber that looks at
// DailyInfos at that moment still sees the old list.
bool DailyTimeController::CheckNewPeriod() {
    const bool isNew = m_DaylyManager->CheckNewDaily();
    if (isNew) StartNewPeriod();
    return isNew;
}

void DailyTimeController::StartTimer() {
    // Without this the old countdown would run on beside the new one and start PeriodEnd a second
    // time.
    if (periodTimer) periodTimer->Kill();
    periodTimer = TweenTimer::Create(TimeMaster::GetRefTimer(static_cast<float>(GetLeftSecond())),
                                     {this, [this] { StartRoutine(PeriodEnd()); }});
}

Routine DailyTimeController::PeriodEnd() {
    for (;;) {
        BuildManager();
        CheckNewPeriod();
        // With no seconds left a new timer would run out at once, so the routine waits, frame by
        // frame, until the next period has begun.
        if (GetLeftSecond() > 0) break;
        co_await EndOfFrame{};
    }
    StartTimer();
    // Catches a boundary crossed after the check in the loop: if that ran just before 12:00 and
    // GetLeftSecond just after it, the loop ends with nearly 43200 seconds left and no new set
    // made.
    CheckNewPeriod();
    dailyInfos = m_DaylyManager->GetListDailyes();
    OnTimerComplete();
}

} // namespace qb
