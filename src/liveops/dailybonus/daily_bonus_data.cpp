/*
 * Loads the login bonus's record and, while its switch is on, its reward sheet, and answers
 * lookups that combine the two. The record's cohort number selects the part of the sheet in force,
 * so the lookups follow the week that the manager last wrote into the record.
 */
#include "liveops/dailybonus/daily_bonus_data.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"

namespace qb {

REGISTER(DailyBonusBaseData);
REGISTER(DailyBonusDataController, Stage{PhaseM2, 510});

void DailyBonusDataController::Init() {
    m_IsDailyBonusAvailable = BalanceMaster::GetFlagsConfig()->GetBool(kSwitch, false);
    if (m_IsDailyBonusAvailable) m_DailyBonusConfig = DailyBonus::GetDailyBonusConfig();
}

void DailyBonusDataController::AtDataLoaded() {
    if (!m_Data) Log::Error("DailyBonusDataController: wrong data format");
}

std::optional<IRenewsWithTime::Renewal> DailyBonusDataController::CurrentRenewal() const {
    if (!HasData()) return std::nullopt;
    const DailyBonusBaseData& record = Data();
    // A start that does not parse falls back to a default DateTime instead of failing. A start on
    // 10 March with index 3 gives 13 March.
    const DateTime start = TimeMaster::TryParseDateTime(record.m_StartDate).value_or(DateTime());
    return Renewal{start.Date().AddDays(record.m_CurrentContainerIndex),
                   StockOf(ToValue(record), {"m_StartDate", "m_DaysHad"})};
}

std::shared_ptr<BaseData> DailyBonusDataController::ParseData(const std::string& json) {
    try {
        m_Data = std::static_pointer_cast<DailyBonusBaseData>(DataController::ParseData(json));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A fresh record has m_IsFirstTime set, which is what makes TryCollectReward() look for
        // the week in the preferences before it starts a new one.
        m_Data = std::make_shared<DailyBonusBaseData>();
    }
    return m_Data;
}

const DailyBonus::DailyCohortConfig* DailyBonusDataController::GetCurrentCohortConfig() const {
    if (!m_DailyBonusConfig) return nullptr;
    return m_DailyBonusConfig->GetCohortConfig(Data().m_CohortNumber);
}

const DailyBonus::DailyRewardConfig* DailyBonusDataController::GetLastDailyRewardConfig() const {
    const auto* cohort = GetCurrentCohortConfig();
    // Rows count from 0, so a cohort of seven rows is asked for row 6.
    return cohort ? cohort->GetRewardConfig(cohort->GetRewardsCount() - 1) : nullptr;
}

} // namespace qb
