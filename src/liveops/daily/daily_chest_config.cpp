#include "liveops/daily/daily_chest_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {

using TableRowExtentions::ParseGIData;

DailyIDConfig DailyChestCSVParser::ParceCSVID(std::string_view sheet) {
    DailyIDConfig config;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        config.DailyChestCahort[ParseGIData(row, "General", "Spawner")->key].push_back(
            {row.Number<int>("General", "Amount", Ranges::kAtLeast0, 0),
             row.GetValue<std::string>("General", "CohortID")});
    }
    return config;
}

DailyCohortCompositionConfig DailyChestCSVParser::ParseCSVCohort(std::string_view sheet) {
    DailyCohortCompositionConfig config;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        config.CohortComposition[row.GetValue<std::string>("General", "CohortID")].push_back(
            {ParseGIData(row, "General", "ItemKey"), row.Number<int>("Weight", Ranges::kAtLeast0, 0)});
    }
    return config;
}

namespace {

const Sheet<DailyIDConfig> kChestsSheet("DailyChestCahort", OnItsOwn(DailyChestCSVParser::ParceCSVID));
const Sheet<DailyCohortCompositionConfig> kCohortsSheet("CohortComposition",
                                                        OnItsOwn(DailyChestCSVParser::ParseCSVCohort));

} // namespace

std::shared_ptr<DailyIDConfig> DailyChestCSVParser::GetDailyCohortIDConfig() {
    return BalanceMaster::Read(kChestsSheet);
}

std::shared_ptr<DailyCohortCompositionConfig> DailyChestCSVParser::GetDailyCohortCompositionConfig() {
    return BalanceMaster::Read(kCohortsSheet);
}

} // namespace qb
