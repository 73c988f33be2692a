/*
 * Keeps a set of dailies and replaces it once enough seconds have passed, counted from a half-day
 * boundary. CheckNewDaily loads the saved set, renews it if due and fills m_Dailies, on which the
 * other list and count methods work, so it has to run before them. Progress and completion are
 * saved at once.
 */
#include "framework/daily/dayly_manager.hpp"

namespace qb::Daily {

DateTime TimeManager::Today() {
    // The time is requested once and then reused, so the calculations here agree on one moment.
    if (!m_Today) m_Today = m_TimeRequest->GetTimeNow();
    return *m_Today;
}

DateTime TimeManager::HalfDayFloor(DateTime date) {
    // 09:30 becomes 00:00 and 17:45 becomes 12:00 of the same day.
    return date.Split().hour < 12 ? date.Date() : date.Date() + TimeSpan::FromHours(12);
}

namespace {

const TimeSpan kHalfDay = TimeSpan::FromHours(12);

} // namespace

int TimeManager::SecondsPassedCount() {
    DateTime since = HalfDayFloor(m_DateSaver->Load());
    // Known periods take precedence over the saved date.
    if (const HadPeriods* had = m_DateSaver->Had(); had && had->Known()) since = had->LatestHad(HalfDayFloor(Today()));
    const TimeSpan passed = Today() - since;
    return static_cast<int>(passed.ticks / TimeSpan::kTicksPerSecond);
}

void TimeManager::SetResetDayToToday() {
    const DateTime today = DateTime::FromTicks(Today().Ticks() - Today().Ticks() % TimeSpan::kTicksPerSecond);
    if (HadPeriods* had = m_DateSaver->Had()) {
        had->Enter(HalfDayFloor(today), kHalfDay);
        return m_DateSaver->Save(today);
    }
    // Without periods the saved date only moves forward; an earlier clock leaves it alone.
    if (m_DateSaver->Load() <= today) m_DateSaver->Save(today);
}

DaylyManager::DaylyManager(std::shared_ptr<ITimeManager> timeManager, int maxDailyCount, int maxTimeFactorSeconds,
                           std::shared_ptr<IDaylyFactory> daylyFactory, std::shared_ptr<IDailySaver> dailySaver)
    : m_TimeManager(std::move(timeManager)),
      m_DailySaver(std::move(dailySaver)),
      m_DaylyFactory(std::move(daylyFactory)),
      m_MaxDailyCount(maxDailyCount),
      m_MaxTimeFactor(maxTimeFactorSeconds) {}

bool DaylyManager::CheckNewDaily() {
    DailyInfoList dailies = m_DailySaver->Load();
    // Has to be read before SetResetDayToToday below, which moves the date it counts from.
    const int passed = m_TimeManager->SecondsPassedCount();
    const bool isNew = passed >= m_MaxTimeFactor;
    if (isNew) {
        Log::Info("Daily: {}", passed);
        dailies.clear();
        // The limit counts calls, and each call may add several dailies.
        for (int i = 0; i < m_MaxDailyCount; ++i)
            std::ranges::copy(m_DaylyFactory->GetNewDaily(), std::back_inserter(dailies));
    }
    m_DailySaver->Save(dailies);
    m_Dailies = {};
    for (const auto& daily : dailies) {
        // The first daily of a name wins. Later ones are still in the list just saved, but drop
        // out at the next save of Tracked.
        if (!m_Dailies.Contains(daily->Name())) m_Dailies.Add(daily->Name(), daily);
    }
    m_TimeManager->SetResetDayToToday();
    return isNew;
}

DailyInfoList DaylyManager::Tracked() const {
    DailyInfoList all;
    for (const auto& [name, daily] : m_Dailies) all.push_back(daily);
    return all;
}

DailyInfoList DaylyManager::GetListDailyes() const {
    DailyInfoList open = Tracked();
    std::erase_if(open, [](const auto& daily) { return !daily->IsOpen(); });
    return open;
}

void DaylyManager::CompleteDaily(const std::string& name) {
    m_Dailies.Erase(name);
    m_DailySaver->Save(Tracked());
}

bool DaylyManager::IncreaseDailyCount(const std::string& name, int count) {
    const auto* found = m_Dailies.Find(name);
    if (!found) return false;
    const std::shared_ptr<IDailyInfo> daily = *found;
    daily->SetCollect(daily->Collect() + count);
    m_DailySaver->Save(Tracked());
    // At 2 of 3, a count of 1 reaches the target, so the daily is removed and the rest saved
    // again.
    if (!daily->IsOpen()) CompleteDaily(name);
    return true;
}

// Zero or negative once a new set is due.
int DaylyManager::GetLeftSecond() const { return m_MaxTimeFactor - m_TimeManager->SecondsPassedCount(); }

} // namespace qb::Daily
