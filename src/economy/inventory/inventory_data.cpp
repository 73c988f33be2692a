#include "economy/inventory/inventory_data.hpp"

#include <cmath>

namespace qb {

REGISTER(InventoryData);

int InventoryConfig::GetSlotUnlockPrice(int slot, int free) const {
    constexpr float kGrowth = 1.36f;
    constexpr auto kLargest = static_cast<float>(std::numeric_limits<int>::max());
    float price = static_cast<float>(firstPrice);
    const long long bought = static_cast<long long>(slot) - startSlotsCount - free;
    // Past the largest price, or once it stands still, the remaining steps change nothing.
    for (long long step = 0; step < bought && std::abs(price) < kLargest; ++step) {
        const float next = std::floor(price * kGrowth);
        if (next == price) break;
        price = next;
    }
    return FloorToInt(price);
}

} // namespace qb
