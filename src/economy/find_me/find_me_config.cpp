/*
 * Turns the FindMe sheet into routes grouped by item. ParseFindMeBigConfig walks the rows, and
 * BuildFindMeConfig reads one row's numbered step groups into a route. GetFindMeConfig obtains the
 * result through BalanceMaster.
 */
#include "economy/find_me/find_me_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb::FindMeParser {

using TableRowExtentions::ParseGIData;

FindMeBigConfig ParseFindMeBigConfig(std::string_view text) {
    FindMeBigConfig config;
    for (const TableRow& row : CSVMaster::ParseCSV(text, TableLayout::WithColumnGroups()).Rows()) {
        const GIKey key = ParseGIData(row, "General", "Key")->key;
        // Rows with the same key add to one list, so a repeated item gains a route instead of
        // replacing one.
        if (!key.collection.empty()) config.dict[key].push_back(BuildFindMeConfig(row));
    }
    return config;
}

FindMeConfig BuildFindMeConfig(const TableRow& row) {
    constexpr int kMaxSteps = 12;
    FindMeConfig route{.itemKey = ParseGIData(row, "General", "Key")->key, .findMeNodes = {}};
    for (int step = 1; step <= kMaxSteps; ++step) {
        const std::string group = fmt::format("Step{}", step);
        const auto item = ParseGIData(row, group, "item");
        const auto action = row.GetValue<FindMeAction>(group, "act", FindMeAction::None);
        // Both must be blank, since Reward and market steps need no item. A blank Step3 ends the
        // route at two nodes even if Step4 is filled.
        if (action == FindMeAction::None && item->Empty()) break;
        route.findMeNodes.push_back({action, item->key});
    }
    return route;
}

namespace {

// An item may have several routes, a row each.
const Sheet<FindMeBigConfig> kFindMeSheet("FindMe", OnItsOwn(ParseFindMeBigConfig), SheetRows::MayRepeat);

} // namespace

std::shared_ptr<FindMeBigConfig> GetFindMeConfig() { return BalanceMaster::Read(kFindMeSheet); }

} // namespace qb::FindMeParser
