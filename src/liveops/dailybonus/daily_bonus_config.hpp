#pragma once

#include "board/model/currency_type.hpp"
#include "board/model/gi_data.hpp"

namespace qb {

class TableRow;

namespace DailyBonus {

enum class DailyRewardType { Currency, GameItem };

/// One day of a cohort: coins, crystals or energy, or a number of copies of an item.
class DailyRewardConfig {
public:
    DailyRewardConfig(int day, std::shared_ptr<const GIData> item, int amount, CurrencyType currencyType,
                      DailyRewardType rewardType)
        : m_Day(day),
          m_Item(std::move(item)),
          m_Amount(amount),
          m_CurrencyType(currencyType),
          m_DailyRewardType(rewardType) {}

    /// As the sheet writes it; the row's place, not this number, decides the day.
    int GetDay() const { return m_Day; }
    /// Null for a currency.
    const std::shared_ptr<const GIData>& GetGIData() const { return m_Item; }
    int GetAmount() const { return m_Amount; }
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    DailyRewardType GetRewardType() const { return m_DailyRewardType; }
    bool IsCurrency() const { return m_DailyRewardType == DailyRewardType::Currency; }

private:
    int m_Day;
    std::shared_ptr<const GIData> m_Item;
    int m_Amount;
    CurrencyType m_CurrencyType;
    DailyRewardType m_DailyRewardType;
};

/// The seven days of one cohort, in order.
class DailyCohortConfig {
public:
    explicit DailyCohortConfig(std::vector<DailyRewardConfig> rewards) : m_Rewards(std::move(rewards)) {}

    const std::vector<DailyRewardConfig>& Rewards() const { return m_Rewards; }
    int GetRewardsCount() const { return static_cast<int>(m_Rewards.size()); }
    /// Null, and logged, outside the list.
    const DailyRewardConfig* GetRewardConfig(int rewardIndex) const;

private:
    std::vector<DailyRewardConfig> m_Rewards;
};

/// The login bonus's sheet: one table for each cohort of players, who are paid its week.
class DailyBonusConfig {
public:
    explicit DailyBonusConfig(std::vector<DailyCohortConfig> cohorts) : m_Cohorts(std::move(cohorts)) {}

    int GetCohortsCount() const { return static_cast<int>(m_Cohorts.size()); }
    /// Null, and logged, outside the list.
    const DailyCohortConfig* GetCohortConfig(int cohortIndex) const;
    bool HasCohort(int cohortIndex) const { return cohortIndex >= 0 && cohortIndex < GetCohortsCount(); }

private:
    std::vector<DailyCohortConfig> m_Cohorts;
};

namespace DailyRewardParser {

/// A row whose currency cell names no currency pays the item of its item cell.
DailyRewardConfig Parse(const TableRow& row);

} // namespace DailyRewardParser

/// Reads the sheet of several tables, each a cohort whose rows are its days.
class DailyBonusParser {
public:
    std::shared_ptr<DailyBonusConfig> Parse(std::string_view sheet) const;
};

/// The login bonus's cohorts, always from the "balance" bundle; a missing sheet is an error.
std::shared_ptr<DailyBonusConfig> GetDailyBonusConfig();

} // namespace DailyBonus
} // namespace qb
