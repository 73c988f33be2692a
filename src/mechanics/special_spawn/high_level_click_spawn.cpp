/*
 * Keeps, for each collection, the highest level offered and the free items that stand at it. An
 * entry disappears with its last item, so the next free item offered sets the level anew.
 */
#include "mechanics/special_spawn/high_level_click_spawn.hpp"

#include "board/field/game_item.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "mechanics/actions/action_module.hpp"

namespace qb {
namespace {

bool CheckInventory(const GIKey& key) {
    const auto inventory = InventoryController::Instance();
    return inventory && !inventory->GetItemFromInventory(key).empty();
}

} // namespace

void HighLevelClickSpawn::TryAddHighLevel(const Ref<GameItem>& item) {
    if (!IsFree(*item)) return;
    Top& top = m_HighLevel[item->Key().collection];
    // A higher item starts the list afresh: with two items of level 5 listed, a level 6 leaves
    // only itself.
    if (item->Key().id > top.level) top = {item->Key().id, {}};
    if (item->Key().id == top.level && std::ranges::count(top.items, item) == 0) top.items.push_back(item);
}

void HighLevelClickSpawn::TryRemoveItem(const Ref<GameItem>& item) {
    const auto top = m_HighLevel.find(item->Key().collection);
    if (top == m_HighLevel.end()) return;
    std::erase(top->second.items, item);
    if (top->second.items.empty()) m_HighLevel.erase(top);
}

bool HighLevelClickSpawn::IsHighLevel(const GIKey& key) const {
    const auto top = m_HighLevel.find(key.collection);
    if (top == m_HighLevel.end() || top->second.level != key.id) return false;
    // A second copy, on the board or in the inventory, lifts the protection.
    return top->second.items.size() == 1 && !CheckInventory(key);
}

} // namespace qb
