/*
 * Loads the record of daily orders and draws fallback items for new ones. Once the record is
 * loaded, its task names are rewritten and the fallback sheet is parsed into a table by difficulty
 * and column. Draws read that table, so they find nothing before this step has run. A record that
 * fails to parse is replaced by a new one, with a warning.
 */
#include "liveops/daily/daily_data_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/daily/dayly_manager.hpp"

namespace qb {

REGISTER(DailyDataController, Stage{PhaseC2, 580}, SceneBeanController{});

namespace {

// Each row adds its items to the candidates of its difficulty, so rows may repeat.
const Sheet<DailyDefaults> kFallbackSheet("DailyTasks", OnItsOwn(DailyTasksParser::Parse), SheetRows::MayRepeat);

} // namespace

std::shared_ptr<BaseData> DailyDataController::ParseData(const std::string& json) {
    try {
        auto record = DataController::ParseData(json);
        Log::Info("Daily: parse data completed");
        return record;
    } catch (const std::exception& error) {
        Log::Warning("Daily: {}", error.what());
        return CreateNewData();
    }
}

// Without a record there is nothing to renew, and reading the time below needs one.
std::optional<IRenewsWithTime::Renewal> DailyDataController::CurrentRenewal() const {
    if (!HasData()) return std::nullopt;
    // The time of the last check moves at every check; the rest is the set and what was done of it.
    return Renewal{Daily::TimeManager::HalfDayFloor(Data().Time.Value()),
                   StockOf(ToValue(Data()), {"Time", "PeriodsHad"})};
}

std::shared_ptr<BaseData> DailyDataController::CreateNewData() {
    Log::Info("Daily: new data created");
    return DataController::CreateNewData();
}

void DailyDataController::AtDataLoaded() {
    Log::Info("Daily: new data loaded");
    if (HasData()) Data().RenameTasks();
    const auto defaults =
        kFallbackSheet.Read(BalanceMaster::GetCSV(kFallbackSheet.FileName()), BalanceMaster::ActiveSheets());
    // The table is replaced even when the sheet is missing, so items of an earlier load do not
    // linger.
    m_MapDifficultyToItems = defaults ? *defaults : DailyDefaults{};
    if (!defaults) return Log::Error("Daily: the sheet of fallback items is missing");
    Log::Info("Daily: parsing balance completed");
}

std::optional<DailyObjective> DailyDataController::GetDefaultItem(DailyTaskDifficulty difficulty, int column,
                                                                  const std::vector<std::string>& exclude) {
    const auto rows = m_MapDifficultyToItems.find(difficulty);
    // Looking up a column that the difficulty lacks adds an empty list for it, which the next
    // check treats like a missing difficulty.
    const auto items = rows == m_MapDifficultyToItems.end() ? nullptr : &rows->second[column];
    if (!items || items->empty()) {
        Log::Error("Daily: no fallback item of difficulty {} in column {}", EnumName(difficulty), column + 1);
        return std::nullopt;
    }
    // Works on a copy, so that one call's exclusions do not shrink the list for later calls. Whole
    // chains are excluded, whatever the level: from Tool3, Tool5 and Cup2, excluding Tool leaves
    // Cup2, while excluding Tool and Cup brings all three back.
    std::vector<DailyObjective> allowed = *items;
    std::erase_if(allowed, [&](const DailyObjective& item) { return std::ranges::count(exclude, item.Name) > 0; });
    const std::vector<DailyObjective>& pool = allowed.empty() ? *items : allowed;
    return pool[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(pool.size())))];
}

} // namespace qb
