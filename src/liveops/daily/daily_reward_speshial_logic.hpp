#pragma once

#include "mechanics/special_spawn/special_logic_manager.hpp"

namespace qb {

/// The drops of the daily chests. At its first tap a chest draws all of its items from its cohorts and shuffles them;
/// it then has one charge for each.
class DailyRewardSpeshialLogic : public ISpeshialClickSpawnLogic {
public:
    /// Joins the special spawn logics and reads the two sheets, once for the run, after the registry is built. A
    /// missing sheet or an unknown cohort throws.
    static void SetMainConfig();

    std::string GetKey() const override { return "Dailychest"; }
    ItemPattern TmpToSpawn(const Ref<GameItem>& producer) const override;
    /// The highest item of each chain that may drop, chains in descending order.
    std::vector<ItemPattern> ItemsToSpawn(const ModuleConfigs::ClickSpawn& config, const GIKey& key) const override;
};

} // namespace qb
