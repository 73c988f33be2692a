#pragma once

#include "board/model/currency_type.hpp"
#include "board/model/module_configs.hpp"
#include "board/model/play_type.hpp"
#include "content/resources/event_number.hpp"

namespace qb {

/// A level's item: how many copies, and for which board's pocket.
class EventGIDataConfig {
public:
    EventGIDataConfig(ItemPattern item, int amount, PlayType playType)
        : m_Item(std::move(item)), m_Amount(amount), m_PlayType(playType) {}

    const ItemPattern& GetItem() const { return m_Item; }
    int GetAmountItems() const { return m_Amount; }
    PlayType GetPlayType() const { return m_PlayType; }

private:
    ItemPattern m_Item;
    int m_Amount;
    PlayType m_PlayType;
};

struct RewardCurrencyConfig {
    CurrencyType type = CurrencyType::Soft;
    int value = 0;

    CurrencyType GetCurrencyType() const { return type; }
    int GetValue() const { return value; }
};

/// One row of an event's level sheet.
class BattlePassLevelConfig {
public:
    int m_Milestone = 0;
    /// Drawn as a highlighted lot, and announced by the special panel.
    bool m_IsImportant = false;
    /// The points inside this level, and the total at which it is reached.
    int m_XpDelta = 0, m_XpTotal = 0;
    /// Crystals, when the computed price is not positive.
    int m_Price = 0;
    std::optional<EventGIDataConfig> m_RewardItem;
    std::vector<RewardCurrencyConfig> m_RewardCurrency;

    int GetMilestone() const { return m_Milestone; }
    bool IsImportant() const { return m_IsImportant; }
    int GetXpDelta() const { return m_XpDelta; }
    int GetXpTotal() const { return m_XpTotal; }
    int GetPrice() const { return m_Price; }
    const std::optional<EventGIDataConfig>& GetRewardItem() const { return m_RewardItem; }
    const std::vector<RewardCurrencyConfig>& GetRewardCurrencies() const { return m_RewardCurrency; }
};

/// Rows are shared: every build of the pass reads the sheet anew, and views keep the rows they were made from.
using BattlePassLevels = std::vector<std::shared_ptr<const BattlePassLevelConfig>>;

/// An event's whole level sheet, in level order.
class EventBattlePassConfigs {
public:
    explicit EventBattlePassConfigs(BattlePassLevels levels) : m_Levels(std::move(levels)) {}

    const BattlePassLevels& GetLevelConfigs() const { return m_Levels; }
    /// The last level's total; 0, logged, for an empty sheet.
    int GetMaxPoints() const;

private:
    BattlePassLevels m_Levels;
};

namespace BattlePassParser {
/// Every data row, in order. A currency column pair counts only with a known currency and an amount above 0.
EventBattlePassConfigs ParseConfig(std::string_view csv);
/// A festival's levels, from its own bundle: the long pass and the short one. Every festival's bundle brings its
/// pass, so a missing one is an error.
std::shared_ptr<EventBattlePassConfigs> GetBattlePassConfig(EventNumber number);
std::shared_ptr<EventBattlePassConfigs> GetBattlePassShortConfig(EventNumber number);
} // namespace BattlePassParser

} // namespace qb
