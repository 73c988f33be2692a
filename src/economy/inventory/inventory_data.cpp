#include "economy/inventory/inventory_data.hpp"

#include <cmath>

namespace qb {

REGISTER(InventoryData);

int InventoryConfig::GetSlotUnlockPrice(int slot, int free) const {
    constexpr float kGrowth = 1.36f;
    float price = static_cast<float>(firstPrice);
    for (int bought = slot - startSlotsCount - free; bought > 0; --bought) price = std::floor(price * kGrowth);
    return FloorToInt(price);
}

} // namespace qb
