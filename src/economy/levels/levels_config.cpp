/*
 * Reads the levels sheet into a list of level configs, in row order, and gives the parsed sheet
 * out through BalanceMaster. Each row becomes one level with its numbers and up to three rewards,
 * and a sheet without rows is refused with an error.
 */
#include "economy/levels/levels_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

constexpr int kRewardColumns = 3;

LevelConfig ParseLevel(const TableRow& row) {
    LevelConfig level{row.Number<int>("Level", Ranges::kAtLeast0, 0),
                      row.Number<int>("XpDelta", Ranges::kAtLeast0, 0),
                      row.Number<int>("XpTotal", Ranges::kAtLeast0, 0),
                      {}};
    for (int column = 1; column <= kRewardColumns; ++column) {
        const auto reward = TableRowExtentions::ParseGIData(row, fmt::format("Reward{0}", column));
        // Empty rewards are skipped, so the list closes up: Reward1 and Reward3 filled give two
        // rewards, at indices 0 and 1.
        if (!reward->Empty()) level.Rewards.push_back(reward);
    }
    return level;
}

} // namespace

LevelsBigConfig LevelsBigConfig::ParseCSV(std::string_view csvText) {
    LevelsBigConfig config;
    // Row N is level N, whatever its number says; a number twice is named.
    FirstRows levels;
    for (const TableRow& row : CSVMaster::ParseCSV(csvText).Rows()) {
        config.LevelConfigs.push_back(ParseLevel(row));
        levels.Name(row, std::to_string(config.LevelConfigs.back().Level));
    }
    if (config.LevelConfigs.empty()) throw Error("The levels sheet has no rows");
    return config;
}

namespace {

const Sheet<LevelsBigConfig> kLevelsSheet("Levels", OnItsOwn(LevelsBigConfig::ParseCSV));

} // namespace

std::shared_ptr<LevelsBigConfig> LevelsBigConfig::GetLevelsConfig() { return BalanceMaster::Read(kLevelsSheet); }

} // namespace qb
