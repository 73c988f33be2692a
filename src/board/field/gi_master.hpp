#pragma once

#include "board/field/game_item_controller.hpp"

/// The field, for code that does not hold its controller.
namespace qb::GIMaster {

/// With the old item, which is removed by then, and the new one.
inline Event<Ref<GameItem>, Ref<GameItem>> OnSwap;

/// Empty outside the board scene.
inline Ref<GameItemController> Field() { return GameItemController::Instance(); }
/// Empty for a free cell, and for a point outside the field.
inline Ref<GameItem> GetItemAt(Point point) { return Field()->GameItems().TryGetValue(point); }
/// The item on the tile under a place in the world, if there is one.
Ref<GameItem> GetItemUnder(Vec2 position);

/// On the first free cell. When there is none, the item waits among the story's rewards and the result is empty.
Ref<GameItem> CreateItem(const GIKey& key);
/// Replaces an item with a new one, which stands where its data says. A drag goes on with the new item.
Ref<GameItem> SwapItem(Ref<GameItem> oldItem, std::shared_ptr<GIData> newData);
/// Whether the item's removal is the first half of a swap.
bool IsBeingSwapped(const Ref<GameItem>& item);

/// Deletes the board of an event that has ended. It works in any scene.
void ClearEventData(const std::string& eventName);

} // namespace qb::GIMaster
