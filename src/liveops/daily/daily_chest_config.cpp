/*
 * Turns two balance sheets into the tables behind the daily chests. One maps a chest's key to its
 * draws, each an amount with a cohort id; the other maps a cohort id to its weighted items. The id
 * is the only link between the two, so it has to be spelled alike in both sheets: the parsers do
 * not compare them.
 */
#include "liveops/daily/daily_chest_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {

using TableRowExtentions::ParseGIData;

// Rows of one chest add up in sheet order: a chest with amount 2 of cohort A and then 1 of cohort
// B ends with the draws {2, A} and {1, B}.
DailyIDConfig DailyChestCSVParser::ParceCSVID(std::string_view sheet) {
    DailyIDConfig config;
    FirstRows cohorts;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        const GIKey chest = ParseGIData(row, "General", "Spawner")->key;
        const int amount = row.Number<int>("General", "Amount", Ranges::kAtLeast0, 0);
        auto cohort = row.GetValue<std::string>("General", "CohortID");
        // A chest names each cohort once, with how many it draws of it.
        if (!cohorts.Take(row, fmt::format("{} {}", chest, cohort))) continue;
        config.DailyChestCahort[chest].push_back({amount, std::move(cohort)});
    }
    return config;
}

DailyCohortCompositionConfig DailyChestCSVParser::ParseCSVCohort(std::string_view sheet) {
    DailyCohortCompositionConfig config;
    FirstRows items;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        auto cohort = row.GetValue<std::string>("General", "CohortID");
        auto item = ParseGIData(row, "General", "ItemKey");
        const int weight = row.Number<int>("Weight", Ranges::kAtLeast0, 0);
        // A cohort names each item once, with its weight.
        if (!items.Take(row, fmt::format("{} {}", cohort, item->key))) continue;
        // The moves have to come last, since the check for repeats above still reads both the
        // cohort's id and the item's key.
        config.CohortComposition[std::move(cohort)].push_back({std::move(item), weight});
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
