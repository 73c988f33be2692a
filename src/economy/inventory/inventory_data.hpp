#pragma once

#include "board/model/gi_data.hpp"
#include "framework/save/base_data.hpp"
#include "framework/time/ref_date_time.hpp"

namespace qb {

/// The stored items and the slots for them.
struct InventoryData : BaseData {
    struct ItemNode {
        std::shared_ptr<GIData> Item = GIData::GetEmpty();
        RefDateTime InputDate = RefDateTime::Now();

        DESCRIBE(ItemNode, (), Item, InputDate)
    };

    /// In the order in which they came in.
    std::vector<ItemNode> StoredItems;
    /// All of the player's slots, and how many of them were rewards.
    int OpenedSlots = 0, FreeOpenedSlots = 0;

    int FreeSlots() const { return ToInt(static_cast<double>(OpenedSlots) - static_cast<double>(StoredItems.size())); }

    DESCRIBE(InventoryData, (BaseData), StoredItems, OpenedSlots, FreeOpenedSlots)
};

struct InventoryConfig {
    int startSlotsCount = 0;
    /// In coins.
    int firstPrice = 0;

    /// The price of the next slot for a player who has `slot` of them, `free` of which were rewards.
    int GetSlotUnlockPrice(int slot, int free) const;

    DESCRIBE(InventoryConfig, (), startSlotsCount, firstPrice)
};

} // namespace qb
