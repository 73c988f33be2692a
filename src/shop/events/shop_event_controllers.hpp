#pragma once

namespace qb {

// The shop has no event sections yet, so the end of an event has no lots to restock.

class ShopEventController {
public:
    static void ResetPurchases() {}
};

class ShopEventRewardShopController {
public:
    static void ResetPurchases() {}
};

} // namespace qb
