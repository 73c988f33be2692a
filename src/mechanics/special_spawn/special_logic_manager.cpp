/*
 * Registers the special spawn logics and supplies the one that works through a producer's whole
 * pool. The drop queue lives in the producer's data, so the logic object itself holds no state.
 */
#include "mechanics/special_spawn/special_logic_manager.hpp"

#include "mechanics/click_spawn/click_spawn_box.hpp"

namespace qb {
void SpecialLogicManager::SetDict() {
    Clear();
    Register(std::make_shared<MysteriousChestSpecialLogic>());
}

ItemPattern MysteriousChestSpecialLogic::TmpToSpawn(const Ref<GameItem>& producer) const {
    const auto box = producer->GetBox<GIBox::ClickSpawn>();
    if (!box) {
        Log::Error("Не найдень модуль ClickSpawn у объекта");
        return nullptr;
    }
    // Filled only while unset. The patterns are copied, so that the queue does not share objects
    // with the config's pool.
    if (auto& queue = box->Data().dropQueue; !queue) {
        queue.emplace();
        for (const ItemPattern& item : ItemsToSpawn(box->Config(), producer->Key())) queue->push_back(item->Copy());
    }
    return box->GetFromDropQueue();
}

std::vector<ItemPattern> MysteriousChestSpecialLogic::ItemsToSpawn(const ModuleConfigs::ClickSpawn& config,
                                                                   const GIKey&) const {
    std::vector<ItemPattern> items;
    for (const auto& entry : config.spawnPool) items.push_back(entry.value);
    return items;
}

} // namespace qb
