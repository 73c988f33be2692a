#pragma once

#include "board/model/gi_data.hpp"

namespace qb {

struct LevelConfig {
    int Level = 0;
    /// The experience needed to leave this level.
    int Xp = 0;
    int AbsoluteXP = 0;
    /// Paid on leaving it.
    GIDataList Rewards;
};

/// The levels sheet. Row n describes level n, whatever its Level column says; a level beyond the sheet reads the last.
struct LevelsBigConfig {
    /// Throws for a sheet without rows.
    static LevelsBigConfig ParseCSV(std::string_view csvText);
    /// Null without the sheet.
    static std::shared_ptr<LevelsBigConfig> GetLevelsConfig();

    int MaxLevel() const { return static_cast<int>(LevelConfigs.size()); }
    int GetLevelXp(int level) const { return Row(level).Xp; }
    const GIDataList& GetLevelRewards(int level) const { return Row(level).Rewards; }

    std::vector<LevelConfig> LevelConfigs;

private:
    const LevelConfig& Row(int level) const { return LevelConfigs.at(std::max(std::min(level, MaxLevel()), 1) - 1); }
};

} // namespace qb
