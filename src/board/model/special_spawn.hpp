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

/// The special spawn logics, by chain. The producers' own fill it as the game starts (`SetDict`, in
/// `mechanics/special_spawn/`), and a feature's join it when it reads its sheets.
namespace SpecialLogicManager {

void Clear();
void Register(const std::shared_ptr<const ISpeshialClickSpawnLogic>& logic);
/// Logs an error and gives null for a chain that has none.
std::shared_ptr<const ISpeshialClickSpawnLogic> GetLogicByKey(const std::string& collection);
/// What a producer of that chain gives without a weighted pool; nothing for a chain without a special logic.
std::vector<ItemPattern> GetListToSpawn(const ModuleConfigs::ClickSpawn& config, const GIKey& key);

} // namespace SpecialLogicManager

} // namespace qb
