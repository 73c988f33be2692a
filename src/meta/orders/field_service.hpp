#pragma once

#include "board/field/game_item_controller.hpp"

/// Which items of the board count for an order: those that are neither locked nor in a bubble.
namespace qb::FieldService {

bool IsItemFitForCompleteTask(const Ref<GameItem>& item);
GameItemList GetItemsOnField(const GIKey& key);
/// The first of them; throws when there is none.
Ref<GameItem> GetItemOnField(const GIKey& key);

} // namespace qb::FieldService
