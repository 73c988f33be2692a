/*
 * Turns a holiday's milestone sheet into the list from which HolidaysController builds its reward
 * boxes and pays them, with each row passing through ParseReward once for each of its two reward
 * groups.
 */
#include "liveops/holidays/milestone_config.hpp"

#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

// An empty result leaves the row's other reward intact, since payment skips empty slots.
std::optional<MilestoneItem> ParseReward(const TableRow& row, std::string_view group) {
    const std::string kind = row.GetValue(group, "Item").value_or("");
    if (kind.empty()) {
        Log::Error("Ошибка При парсинге MileStone, расскажите о своих действиях программисту");
        return std::nullopt;
    }
    // The match is exact, so "soft" in lower case would give energy.
    const CurrencyType type = kind == "SOFT"   ? CurrencyType::Soft
                              : kind == "HARD" ? CurrencyType::Hard
                                               : CurrencyType::Energy;
    return MilestoneItem{type, row.Number<int>(group, "Amount", Ranges::kAtLeast0, 0)};
}

} // namespace

std::vector<MilestoneConfig> ParseMilestoneConfig(std::string_view sheet) {
    std::vector<MilestoneConfig> milestones;
    // The record knows a milestone by its count of orders.
    FirstRows orders;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        MilestoneConfig milestone{row.Number<int>("General", "AmountTask", Ranges::kAtLeast0, 0),
                                  {ParseReward(row, "Item1"), ParseReward(row, "Item2")}};
        // The controller finds a milestone's record entry by this count, taking the first match,
        // so two rows for 10 orders would share one taken mark.
        if (orders.Take(row, std::to_string(milestone.amountTask))) milestones.push_back(std::move(milestone));
    }
    // Sheet order is kept, and missed milestones are paid in it.
    return milestones;
}

namespace {

// "MileStone(xmas)" in its bundle.
const Sheet<std::vector<MilestoneConfig>> kMilestonesSheet("MileStone*", OnItsOwn(ParseMilestoneConfig));

} // namespace

// Callers check for null before reading the list.
std::shared_ptr<std::vector<MilestoneConfig>> GetHolidayMileStone(Holidays holiday) {
    return BalanceMaster::ReadHoliday(kMilestonesSheet, holiday);
}

} // namespace qb
