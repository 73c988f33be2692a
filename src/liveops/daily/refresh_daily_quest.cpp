/*
 * Limits how often the player may renew the tasks of a difficulty within one period. The data
 * service keeps the number of renewals used, and the other service holds the limits, answers
 * whether a renewal is open and carries it out through DailyTimeController. A new daily period
 * sets the counts back to 0.
 */
#include "liveops/daily/refresh_daily_quest.hpp"

#include "content/resources/balance_master.hpp"
#include "liveops/daily/daily_data_controller.hpp"
#include "liveops/daily/daily_time_controller.hpp"
#include "services/ads/ads_controller.hpp"

namespace qb {

REGISTER(RefreshData);
REGISTER(RefreshDailyQuestDataService, Stage{PhaseC2, 325}, SceneBeanController{});
REGISTER(RefreshDailyQuestService, Stage{PhaseC2, 326}, SceneBeanController{});

void RefreshDailyQuestDataService::SetDefaultRefreshes() {
    for (RefreshDataByDifficulty& entry : Data().m_RefreshesData) entry.m_AmountRefreshes = 0;
}

// Follows the period of the daily record, so the counts renew together with the dailies. Without
// that controller, its period or data of its own there is no renewal to report.
std::optional<IRenewsWithTime::Renewal> RefreshDailyQuestDataService::CurrentRenewal() const {
    const auto dailies = World::Find<DailyDataController>();
    const auto period = dailies ? dailies->CurrentRenewal() : std::nullopt;
    if (!HasData() || !period) return std::nullopt;
    return Renewal{period->period, StockOf(ToValue(Data()))};
}

// Expects an entry at the index equal to its enum value, then searches the list, and at last
// appends a new entry. Use the reference at once, as a later append may move the entries.
RefreshDataByDifficulty& RefreshDailyQuestDataService::GetDataByDifficult(DailyTaskDifficulty difficulty) {
    auto& entries = Data().m_RefreshesData;
    const auto index = static_cast<std::size_t>(difficulty);
    if (index < entries.size() && entries[index].m_Difficulty == difficulty) return entries[index];
    Log::Warning("RefreshDailyQuest >> индексация в данных RefreshData не совпадает с enum DailyTaskDifficulty");
    const auto found = std::ranges::find(entries, difficulty, &RefreshDataByDifficulty::m_Difficulty);
    if (found != entries.end()) return *found;
    Log::Warning("RefreshDailyQuest >> Не найдены данные в RefreshData со сложностью {}", EnumName(difficulty));
    return entries.emplace_back(RefreshDataByDifficulty{difficulty});
}

void RefreshDailyQuestService::Init() {
    m_AvailableRefreshDaily = BalanceMaster::GetFlagsConfig()->GetBool("ReplaceDailyAds", false);
    const auto constants = BalanceMaster::GetConstantsConfig();
    m_MapRefreshes = {{DailyTaskDifficulty::easy, constants->GetInt("ReplaceDailyLight", 3)},
                      {DailyTaskDifficulty::medium, constants->GetInt("ReplaceDailyMedium", 3)},
                      {DailyTaskDifficulty::hard, constants->GetInt("ReplaceDailyHard", 3)}};
    // DailyTimeController::Init may raise this event at once, so the subscription has to be in
    // place before that; the stage numbers, 326 here and 330 there, fit this order.
    m_DailyTimeController->StartNewPeriod.Subscribe(this, [this] { m_DataService->SetDefaultRefreshes(); });
}

bool RefreshDailyQuestService::IsAvailableRefresh(DailyTaskDifficulty difficulty) {
    if (!m_AvailableRefreshDaily) {
        Log::Info("RefreshDaily >> Not available");
        return false;
    }
    if (!AdsController::IsRewardReady()) {
        Log::Info("RefreshDaily >> Reward ads does not ready");
        return false;
    }
    // The count is of renewals used: with a limit of 3, counts 0 to 2 pass and 3 is refused.
    return m_DataService->GetRefreshesAmount(difficulty) < Limit(difficulty);
}

int RefreshDailyQuestService::Limit(DailyTaskDifficulty difficulty) const {
    const auto found = m_MapRefreshes.find(difficulty);
    if (found != m_MapRefreshes.end()) return found->second;
    Log::Error("RefreshDailyQuest >> не смог найти {} в mapRefreshes", EnumName(difficulty));
    return 3;
}

// Does not test the limit; IsAvailableRefresh does. The renewal is counted last because
// RefreshDailyInfos may start a new period and clear the counts, and it then counts towards the
// new period.
void RefreshDailyQuestService::RefreshDailyBox(DailyTaskDifficulty difficulty) {
    m_DailyTimeController->RefreshBoxByDifficult(difficulty);
    m_DailyTimeController->RefreshDailyInfos();
    m_DataService->AddRefresh(difficulty);
}

} // namespace qb
