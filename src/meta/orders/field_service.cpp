/*
 * Finds the board's items of a given key and drops those that an order may not take, so that
 * counting and picking follow one rule.
 */
#include "meta/orders/field_service.hpp"

#include "board/field/gi_master.hpp"

namespace qb {

bool FieldService::IsItemFitForCompleteTask(const Ref<GameItem>& item) {
    return !item->IsLocked() && !item->IsBubbled();
}

GameItemList FieldService::GetItemsOnField(const GIKey& key) {
    GameItemList items = GIMaster::Field()->FindItems(key, true);
    std::erase_if(items, std::not_fn(IsItemFitForCompleteTask));
    return items;
}

// Check that GetItemsOnField is not empty before calling this where a missing item is an ordinary
// case.
Ref<GameItem> FieldService::GetItemOnField(const GIKey& key) {
    const GameItemList items = GetItemsOnField(key);
    if (items.empty()) throw Error("there is no {} on the field", key);
    return items.front();
}

} // namespace qb
