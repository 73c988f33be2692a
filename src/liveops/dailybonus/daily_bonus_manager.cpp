#include "liveops/dailybonus/daily_bonus_manager.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"

namespace qb::DailyBonus {

std::vector<DaysContainer> DailyBonusManager::Week() {
    std::vector<DaysContainer> days;
    for (int day = 0; day < 7; ++day) days.push_back({TimeSpan::FromDays(day + 1) + TimeSpan::FromHours(12)});
    return days;
}

DailyBonusManager::DailyBonusManager(std::shared_ptr<DailyBonusBaseData> data,
                                     std::shared_ptr<const DailyBonusConfig> config,
                                     std::vector<DailyBonusCollector> collectors)
    : m_DailyBonusData(std::move(data)),
      m_DailyBonusConfig(std::move(config)),
      m_DailyBonusCollectors(std::move(collectors)),
      m_Random(static_cast<std::uint64_t>(TimeMaster::Now().Ticks())) {}

bool DailyBonusManager::TryCollectReward() {
    DailyBonusBaseData& data = *m_DailyBonusData;
    if (m_DailyBonusConfig->GetCohortsCount() == 0) {
        Log::Error("DailyBonusConfig: no cohorts");
        return false;
    }
    m_IsFirstTime = std::exchange(data.m_IsFirstTime, false);
    // A new record beside a week in the preferences was lost or damaged: its week goes on, and pays nothing twice.
    if (m_IsFirstTime && LocalDateSaver(data).RestoreWeek()) {
        Log::Warning("The gift of the day goes on from the preferences' copy of its week");
        m_IsFirstTime = false;
    }
    BuildCycle();

    // A cohort that a shorter sheet no longer holds cannot go on paying.
    if (m_IsFirstTime || !m_DailyBonusConfig->HasCohort(data.m_CohortNumber)) {
        StartNewCycle();
        return true;
    }
    PlaceNextDay();
    const bool passed = m_CycleManager->Next();
    const int index = m_CycleManager->GetCurrentContainerIndex();
    if (passed) {
        GenerateRewards(GetCohort(index == 0));
        data.m_CurrentContainerIndex = index;
        Grant(index);
        return true;
    }
    if (index == 0 && m_CycleManager->IsDayPassedSinceLastTrigger() == 1) {
        StartNewCycle();
        return true;
    }
    data.m_CurrentContainerIndex = index;
    return false;
}

void DailyBonusManager::BuildCycle() {
    DailyBonusBaseData& data = *m_DailyBonusData;
    const auto dates = std::make_shared<LocalDateSaver>(data);
    const bool isDayKnown = data.m_CurrentContainerIndex >= 0 && data.m_CurrentContainerIndex < std::ssize(Week());
    if (!isDayKnown) data.m_CurrentContainerIndex = 0;
    // A week that has lost its start or its day goes on from the next day: a lost file must never pay a day again.
    if (!m_IsFirstTime && (!isDayKnown || !dates->Stored())) {
        Log::Warning("The gift of the day has lost its place in the week, which goes on tomorrow");
        dates->Save(TimeMaster::Now().Date().AddDays(-data.m_CurrentContainerIndex));
    }
    const int start = data.m_CurrentContainerIndex;
    m_CycleManager =
        std::make_shared<CycleDailyBonusManager>(std::make_shared<LocalDailyTimer>(), dates, Week(), true, start);
    auto map = std::make_shared<DailyBonusMapRewards>();
    for (const DailyBonusCollector& collector : m_DailyBonusCollectors) {
        map->Register(collector.RewardType(), collector.DailyBonusRewardCollector());
    }
    m_RewardManager = std::make_shared<RewardDailyBonusManager>(std::move(map));
}

void DailyBonusManager::PlaceNextDay() {
    DailyBonusBaseData& data = *m_DailyBonusData;
    LocalDateSaver dates(data);
    const auto start = dates.Stored();
    if (!start) return;
    const TimeSpan day = TimeSpan::FromDays(1);
    const DateTime paid = start->Date().AddDays(data.m_CurrentContainerIndex);
    data.m_DaysHad.KnowUpTo(paid);
    const DateTime next = data.m_DaysHad.FirstToCome(data.m_DaysHad.LatestHad(TimeMaster::Now().Date()) + day, day);
    if (next != paid + day) dates.Save(*start + (next - (paid + day)));
}

void DailyBonusManager::StartNewCycle() {
    m_CycleManager->SetDateStartPointByNow();
    if (m_CycleManager->GetCurrentContainerIndex() != 0) m_CycleManager->Reset();
    GenerateRewards(GetCohort(true));
    m_DailyBonusData->m_CurrentContainerIndex = 0;
    Grant(0);
}

int DailyBonusManager::GetCohort(bool update) {
    DailyBonusBaseData& data = *m_DailyBonusData;
    if (!update) return data.m_CohortNumber;
    std::vector<int> candidates;
    for (int cohort = 0; cohort < m_DailyBonusConfig->GetCohortsCount(); ++cohort) {
        if (cohort != data.m_CohortNumber) candidates.push_back(cohort);
    }
    // A sheet of one cohort keeps paying it.
    if (candidates.empty()) return data.m_CohortNumber = 0;
    return data.m_CohortNumber = candidates[m_Random.Range(0, static_cast<int>(candidates.size()))];
}

void DailyBonusManager::GenerateRewards(int cohort) {
    if (const DailyCohortConfig* config = m_DailyBonusConfig->GetCohortConfig(cohort)) {
        m_RewardManager->SetDailyBonusRewards(RewardsCreators::CreateDailyBonusRewards(*config));
    }
}

// The record is settled before this, and the start date is on disk, so that a currency's own save in the middle
// already holds the day as paid.
void DailyBonusManager::Grant(int index) {
    m_DailyBonusData->m_DaysHad.Enter(TimeMaster::Now().Date(), TimeSpan::FromDays(1));
    LocalDateSaver(*m_DailyBonusData).SaveDay();
    Prefs::Save();
    m_RewardManager->CollectDailyBonusReward(index);
    MiniGameMaster::ForceSave();
}

float DailyBonusManager::GetRemainingTime() const { return m_CycleManager ? m_CycleManager->GetRemainingTime() : 0; }

void DailyBonusManager::NextDay() {
    if (m_DailyBonusData->m_CurrentContainerIndex == 6) return Reset();
    if (!m_CycleManager) return;
    m_CycleManager->ForceNext();
    // The developer's next day is paid today: the days had are those before it.
    m_DailyBonusData->m_DaysHad.spans.clear();
}

void DailyBonusManager::Reset() {
    BuildCycle();
    m_DailyBonusData->m_IsFirstTime = false;
    StartNewCycle();
}

} // namespace qb::DailyBonus
