#pragma once

#include "shop/hub/stocked_shop_module.hpp"

namespace qb {

/// The seeds of the day: a few board items for coins, each with a stock that comes back whole at every new period
/// (a day, by the table's `Period`) and on a new day. They go to the pocket of the story board.
class ShopSeedsController
    : public StockedShopModule<ShopSeedsController, ShopModuleType::Seeds, ShopSeeds::ModuleConfig> {
    DESCRIBE(ShopSeedsController, (StockedShopModule))
};

} // namespace qb
