#pragma once

#include "board/model/special_spawn.hpp"

namespace qb {

namespace SpecialLogicManager {

/// Builds the registry anew, with the logics of this folder.
void SetDict();

} // namespace SpecialLogicManager

/// Gives every item of the pool in turn, over and over.
class MysteriousChestSpecialLogic : public ISpeshialClickSpawnLogic {
public:
    std::string GetKey() const override { return "MysteriousChest"; }
    ItemPattern TmpToSpawn(const Ref<GameItem>& producer) const override;
    std::vector<ItemPattern> ItemsToSpawn(const ModuleConfigs::ClickSpawn& config, const GIKey& key) const override;
};

} // namespace qb
