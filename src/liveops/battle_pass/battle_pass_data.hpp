#pragma once

#include "framework/save/base_data.hpp"
#include "framework/time/ref_timer.hpp"
#include "services/store/inapp_key.hpp"

namespace qb {

enum class BattlePassLevelStatus { NotTaken, Taken };
DESCRIBE_ENUM(BattlePassLevelStatus, NotTaken, Taken)

struct BattlePassLevelData {
    int m_Status = 0;

    BattlePassLevelStatus Status() const { return static_cast<BattlePassLevelStatus>(m_Status); }
    DESCRIBE(BattlePassLevelData, (), m_Status)
};

/// How often one lot was bought during this pass.
struct BattlePassPurchase {
    InappKey key;
    int count = 0;

    DESCRIBE(BattlePassPurchase, (), key, count)
};

/// The player's progress in the running pass. Points are the event's currency and are not kept here. A new record
/// starts marked changed.
struct BattlePassData : BaseData {
    /// One per row of the level sheet; absent until the first build.
    std::optional<std::vector<BattlePassLevelData>> m_Levels;
    /// Levels reached past the last row.
    int m_CountAdditionalRewards = 0;
    /// The last row has been reached and paid.
    bool m_WasMaxLevel = false;
    /// In purchase order; absent until the first build.
    std::optional<std::vector<BattlePassPurchase>> m_AllSuccessPurchases;
    /// When the event ends, results day included; past it the record is old.
    std::shared_ptr<RefTimer> m_EventTimer;
    /// The end-of-event bonus has been paid.
    bool m_WasCompletedBattlePass = false;
    /// The window has yet to play its first-opening scroll.
    bool m_IsFirstEntry = true;

    void Clear();
    /// Made empty on first use.
    std::vector<BattlePassLevelData>& GetLevels();
    int GetCountAdditionalRewards() const { return m_CountAdditionalRewards; }
    /// Only a positive count is added.
    void AddAdditions(int count);
    /// Null before the first build.
    std::vector<BattlePassPurchase>* GetAllSuccessPurchases();
    /// Drops the purchases of lots without a kind.
    void RemoveNullsFromPurchases();

    DESCRIBE(BattlePassData, (BaseData), m_Levels, m_CountAdditionalRewards, m_WasMaxLevel, m_AllSuccessPurchases,
             m_EventTimer, m_WasCompletedBattlePass, m_IsFirstEntry)
};

} // namespace qb
