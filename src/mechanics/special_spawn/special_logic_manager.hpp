#pragma once

#include "board/model/module_configs.hpp"

namespace qb {

class GameItem;

/// Chooses what the producers of one chain give, in place of their weighted pool.
class ISpeshialClickSpawnLogic {
public:
    virtual ~ISpeshialClickSpawnLogic() = default;

    /// The name of the chain.
    virtual std::string GetKey() const = 0;
    /// Takes the producer's next item off its drop queue, which it fills as needed. Null for an item that is no
    /// producer.
    virtual ItemPattern TmpToSpawn(const Ref<GameItem>& producer) const = 0;
    /// What the collection window lists as the producer's possible drops.
    virtual std::vector<ItemPattern> ItemsToSpawn(const ModuleConfigs::ClickSpawn& config, const GIKey& key) const = 0;
};

/// The special spawn logics, by chain.
namespace SpecialLogicManager {

/// Builds the registry anew, with the logics of this folder; a feature's own joins it when it reads its sheets.
void SetDict();
void Register(const std::shared_ptr<const ISpeshialClickSpawnLogic>& logic);
/// Logs an error and gives null for a chain that has none.
std::shared_ptr<const ISpeshialClickSpawnLogic> GetLogicByKey(const std::string& collection);

} // namespace SpecialLogicManager

/// Gives every item of the pool in turn, over and over.
class MysteriousChestSpecialLogic : public ISpeshialClickSpawnLogic {
public:
    std::string GetKey() const override { return "MysteriousChest"; }
    ItemPattern TmpToSpawn(const Ref<GameItem>& producer) const override;
    std::vector<ItemPattern> ItemsToSpawn(const ModuleConfigs::ClickSpawn& config, const GIKey& key) const override;
};

} // namespace qb
