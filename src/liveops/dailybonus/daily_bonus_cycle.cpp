/*
 * Steps the login bonus through a week of timed windows and keeps the week's start date in two
 * places. Next() takes the start from the date saver and the present from the timer, compares them
 * with the awaited day's window and moves the index when the claim counts. Every opening is
 * computed from the saved start, so storing another date shifts the whole week at once. SaveDay()
 * and RestoreWeek() work as a pair: the second reads back from the preferences what the first
 * wrote.
 */
#include "liveops/dailybonus/daily_bonus_cycle.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "liveops/dailybonus/daily_bonus_manager.hpp"

namespace qb::DailyBonus {

DateTime LocalDailyTimer::GetTimeNow() const { return TimeMaster::Now(); }

namespace {

std::optional<DateTime> DateIn(std::string_view text) {
    const auto date = TimeMaster::TryParseDateTime(text);
    if (!date || date->Split().year < 2000) return std::nullopt;
    return date;
}

} // namespace

void LocalDateSaver::Save(DateTime date) {
    m_Record.m_StartDate = TimeMaster::FormatDateTime(date);
    m_Record.MarkData();
    Prefs::SetString(kKey, m_Record.m_StartDate);
}

std::optional<DateTime> LocalDateSaver::Stored() const {
    if (const auto recorded = DateIn(m_Record.m_StartDate)) return recorded;
    return DateIn(Prefs::GetString(kKey));
}

void LocalDateSaver::SaveDay() const {
    Prefs::SetInt(kDayKey, m_Record.m_CurrentContainerIndex);
    Prefs::SetInt(kCohortKey, m_Record.m_CohortNumber);
}

bool LocalDateSaver::RestoreWeek() {
    const std::string copy = Prefs::GetString(kKey);
    const auto start = DateIn(copy);
    if (!start) return false;
    const int days = std::ssize(DailyBonusManager::Week());
    int day = Prefs::GetInt(kDayKey, -1);
    if (day < 0 || day >= days) {
        // Day k + 1 is paid in the day that begins k + 1 days and a half after the start's midnight.
        const double open = std::floor((TimeMaster::Now() - start->Date()).TotalHours() / 24 - 1.5);
        // A start on Monday and a clock at Thursday 15:00 are 3.625 days apart; less 1.5 and
        // floored, that gives 2, so 3 counts as the day paid last. The clamp runs on doubles,
        // before the cast, and keeps a far-off clock within the week.
        day = static_cast<int>(std::clamp(open + 1, 0.0, static_cast<double>(days - 1)));
    }
    m_Record.m_StartDate = copy;
    m_Record.m_CurrentContainerIndex = day;
    // A negative cohort becomes 0 here; one beyond the sheet's end is left for TryCollectReward()
    // to notice.
    m_Record.m_CohortNumber = std::max(Prefs::GetInt(kCohortKey, 0), 0);
    m_Record.m_IsFirstTime = false;
    m_Record.MarkData();
    return true;
}

DateTime LocalDateSaver::Load() {
    if (const auto stored = Stored()) return *stored;
    const DateTime fallback = DateTime::From({.year = 2021, .month = 8, .day = 1, .hour = 8});
    Save(fallback);
    return fallback;
}

CycleDailyBonusManager::CycleDailyBonusManager(std::shared_ptr<ITimeRequest> timeRequest,
                                               std::shared_ptr<IDateSaver> dateSaver,
                                               std::vector<DaysContainer> containers, bool isCycle, int startIndex)
    : m_TimeRequest(std::move(timeRequest)),
      m_DateSaver(std::move(dateSaver)),
      m_DaysContainers(std::move(containers)),
      m_IsCycle(isCycle),
      m_DaysContainersIterator(startIndex) {}

DateTime CycleDailyBonusManager::OpeningOf(const DaysContainer& container) const {
    return m_DateSaver->Load().Date() + container.m_Gap;
}

// With the gaps of Week() and a start at any hour of Monday, day 0 opens on Tuesday at 12:00 and
// closes on Wednesday at 12:00. The opening instant itself still gives -1, and the closing instant
// still gives 0.
int CycleDailyBonusManager::IsDayPassedSinceLastTrigger() const {
    if (m_DaysContainersIterator < 0 || m_DaysContainersIterator >= ContainersCount()) return 1;
    const DateTime opens = OpeningOf(m_DaysContainers[m_DaysContainersIterator]);
    const DateTime closes = opens.AddDays(1);
    const DateTime now = m_TimeRequest->GetTimeNow();
    if (now > closes) return 1;
    return now > opens ? 0 : -1;
}

bool CycleDailyBonusManager::Next() {
    if (m_DaysContainersIterator < 0 || m_DaysContainersIterator >= ContainersCount()) {
        if (!m_IsCycle) return false;
        m_DaysContainersIterator = 0;
    }
    const int passed = IsDayPassedSinceLastTrigger();
    if (passed < 0) return false;
    const DaysContainer& container = m_DaysContainers[m_DaysContainersIterator];
    // The saved start is left alone, so after the reset day 0's window has closed too.
    // TryCollectReward() recognises a missed day by exactly that, index 0 with a passed window,
    // and begins a new week.
    if (passed > 0 && container.m_IsExactlyDay) {
        if (m_IsCycle) Reset();
        return false;
    }
    if (container.m_IsCycleByMe) {
        SetDateStartPointByNow();
        return true;
    }
    // The index after the step is the day to pay: a claim while waiting on 2 pays day 3. A claim
    // while waiting on 6 reaches 7, so the start moves to now and day 0 of the next week is paid.
    if (++m_DaysContainersIterator == ContainersCount() && m_IsCycle) {
        SetDateStartPointByNow();
        m_DaysContainersIterator = 0;
    }
    return true;
}

void CycleDailyBonusManager::SetDateStartPointByNow() { m_DateSaver->Save(m_TimeRequest->GetTimeNow()); }

float CycleDailyBonusManager::GetRemainingTime() const {
    if (m_DaysContainersIterator < 0 || m_DaysContainersIterator >= ContainersCount()) return 0;
    const DateTime opens = OpeningOf(m_DaysContainers[m_DaysContainersIterator]);
    return static_cast<float>((opens - m_TimeRequest->GetTimeNow()).TotalSeconds());
}

void CycleDailyBonusManager::Reset() {
    Log::Info("DailyBonus Reset");
    m_DaysContainersIterator = 0;
}

void CycleDailyBonusManager::ForceNext() { m_DateSaver->Save(m_DateSaver->Load().AddDays(-1)); }

} // namespace qb::DailyBonus
