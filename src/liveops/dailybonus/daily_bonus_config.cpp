/*
 * Turns the login bonus's sheet into cohorts of daily rewards. DailyBonusParser splits the text
 * into tables, and DailyRewardParser makes a reward of each row, a currency or an item. Position
 * is what counts afterwards: a table's place is its cohort index and a row's place its reward
 * index, both from 0.
 */
#include "liveops/dailybonus/daily_bonus_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb::DailyBonus {
namespace {

/// A text that is no number within its range is a fault of the sheet; an empty one is logged and read as 0.
int ReadInt(const TableRow& row, std::string_view column) {
    // The lowest int lies outside the accepted range, so it can only mean that no number was read,
    // while a written 0 stays valid.
    constexpr int kUnread = std::numeric_limits<int>::min();
    const int value = row.Number<int>(column, Ranges::kAtLeast0, kUnread);
    if (value != kUnread) return value;
    Log::Error("DailyReward int parse faild");
    return 0;
}

// A name, or the number of one.
std::optional<CurrencyType> ReadCurrency(const CSVCell& cell) {
    if (!cell || cell->empty()) return std::nullopt;
    if (const auto named = EnumFromName<CurrencyType>(*cell)) return named;
    // Text that is no number becomes -1 and is refused, as is a number that no currency has; the
    // caller then takes the row for an item.
    const int number = ParseValue::Int(*cell, -1);
    if (number < 0 || EnumName(static_cast<CurrencyType>(number)).empty()) return std::nullopt;
    return static_cast<CurrencyType>(number);
}

} // namespace

const DailyRewardConfig* DailyCohortConfig::GetRewardConfig(int rewardIndex) const {
    // With 7 rewards, 0 to 6 are accepted. The pointer leads into this config's own list, so it
    // must not outlive the config.
    if (rewardIndex >= 0 && rewardIndex < GetRewardsCount()) return &m_Rewards[rewardIndex];
    Log::Error("DailyCohortConfig: wrong rewardID");
    return nullptr;
}

const DailyCohortConfig* DailyBonusConfig::GetCohortConfig(int cohortIndex) const {
    if (HasCohort(cohortIndex)) return &m_Cohorts[cohortIndex];
    Log::Error("DailyBonusConfig: wrong cohortID");
    return nullptr;
}

DailyRewardConfig DailyRewardParser::Parse(const TableRow& row) {
    const int day = ReadInt(row, "m_Day");
    const int amount = ReadInt(row, "m_Amount");
    if (const auto currency = ReadCurrency(row.GetValue("m_Currency"))) {
        return {day, nullptr, amount, *currency, DailyRewardType::Currency};
    }
    // The currency here only fills the field; the reward type tells readers to use the item.
    return {day, TableRowExtentions::ParseGIData(row, "m_Item"), amount, CurrencyType{}, DailyRewardType::GameItem};
}

std::shared_ptr<DailyBonusConfig> DailyBonusParser::Parse(std::string_view sheet) const {
    std::vector<DailyCohortConfig> cohorts;
    for (const CSVTable& table : CSVMaster::ParseMultiCSV(sheet)) {
        std::vector<DailyRewardConfig> days;
        // The row's place makes the day: a number twice is named, and the row kept.
        FirstRows numbers;
        for (const TableRow& row : table.Rows()) {
            days.push_back(DailyRewardParser::Parse(row));
            numbers.Name(row, std::to_string(days.back().GetDay()));
        }
        cohorts.emplace_back(std::move(days));
    }
    return std::make_shared<DailyBonusConfig>(std::move(cohorts));
}

namespace {

const Sheet<std::shared_ptr<DailyBonusConfig>> kRewardsSheet("DailyReward", OnItsOwn([](std::string_view text) {
                                                                 return DailyBonusParser().Parse(text);
                                                             }));

} // namespace

std::shared_ptr<DailyBonusConfig> GetDailyBonusConfig() {
    const auto sheet = BalanceMaster::GetCSV(kRewardsSheet.FileName());
    // A missing sheet is logged, and the read still goes ahead with the empty result.
    if (!sheet) Log::Error("can't find textAsset for {}", kRewardsSheet.FileName());
    return kRewardsSheet.Read(sheet, BalanceMaster::ActiveSheets());
}

} // namespace qb::DailyBonus
