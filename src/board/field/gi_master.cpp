/*
 * Gives free functions over the field's controller for finding, creating and swapping items, and
 * clears an event's board straight in the saved record. A swap is a removal followed by a
 * creation, and a remembered item lets listeners tell its first half from an ordinary removal.
 */
#include "board/field/gi_master.hpp"

#include "board/model/gi_config_provider.hpp"
#include "board/tiles/tile_controller.hpp"
#include "framework/save/data_manager.hpp"

namespace qb::GIMaster {
namespace {

Ref<GameItem> g_SwappedItem;

} // namespace

Ref<GameItem> GetItemUnder(Vec2 position) { return GetItemAt(TileController::GetPoint(position)); }

Ref<GameItem> CreateItem(const GIKey& key) {
    if (!Field()->IsFull()) return Field()->CreateItem(key);
    Require(World::Find<IPocket>(Search::All), "the board's pocket")
        .AddItemToQueue(GIData::Create(key), PlayType::story);
    return nullptr;
}

Ref<GameItem> SwapItem(Ref<GameItem> oldItem, std::shared_ptr<GIData> newData) {
    // Set before the removal, whose listeners may ask IsBeingSwapped. With an unknown new type
    // nothing will replace the item, so its removal counts as an ordinary one.
    if (GIConfigProvider::GetConfig(newData->key)) g_SwappedItem = oldItem;
    // Goes first to free the cell, which the new item may need.
    Field()->RemoveItem(oldItem);
    const Ref<GameItem> newItem = Field()->CreateItem(std::move(newData));
    if (newItem) OnSwap(oldItem, newItem);
    return newItem;
}

bool IsBeingSwapped(const Ref<GameItem>& item) { return item == g_SwappedItem; }

void ClearEventData(const std::string& eventName) {
    const auto record = DataManager::TryGetData<GeneralData>(GeneralData::kName);
    if (!record) {
        Log::Error(
            "GeneralData  GameItems= null, если ничего и не сохранялось на Core - все хорошо, если нет, обратитесь к "
            "программисту");
        return;
    }
    record->RemoveEventData(eventName);
    DataManager::ForceSave(*record, GeneralData::kName);
}

} // namespace qb::GIMaster
