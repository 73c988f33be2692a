#pragma once

#include "liveops/battle_pass/battle_pass_data_manager.hpp"

namespace qb {

class IBattlePassManager {
public:
    virtual ~IBattlePassManager() = default;
    /// The points follow the event's currency. Gives whether a level was gained.
    virtual bool AddCurrencyWithAutolevelup(int total) = 0;
    /// Pays every level reached, and past the last one regular reward for each step of points. Gives whether it
    /// paid anything.
    virtual bool CollectRewards() = 0;
};

/// Drives the core track that the data manager builds, rebuilding it after the last level.
class BattlePassManager : public IBattlePassManager {
public:
    /// Builds the track at once.
    explicit BattlePassManager(std::shared_ptr<IBattlePassDataManager> dataManager);

    bool AddCurrencyWithAutolevelup(int total) override;
    bool CollectRewards() override;
    void SetBattlePass(std::shared_ptr<BattlePassCore::IBattlePass> core) { m_BattlePass = std::move(core); }

private:
    std::shared_ptr<IBattlePassDataManager> m_DataManager;
    std::shared_ptr<BattlePassCore::IBattlePass> m_BattlePass;
};

} // namespace qb
