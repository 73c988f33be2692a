// The seeds of the day in the state.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "shop/seeds/shop_seeds_controller.hpp"

namespace qb {
namespace {

/// Each listing with its price and stock, and the seconds to the next stock.
const StateField kSeeds("seeds", []() -> Value {
    const Ref<ShopSeedsController> seeds = ShopSeedsController::Instance();
    if (!seeds || !seeds->HasData()) return {};
    Value::List listings;
    for (const auto& box : seeds->Boxes()) {
        listings.push_back(Value::Members{{"key", box->Config().item->key.ToString()},
                                          {"price", box->Config().price},
                                          {"left", box->Data().PurchasesLeft},
                                          {"soldOut", box->SoldOut()}});
    }
    const auto& timer = seeds->Data().PeriodTimer;
    return Value::Members{{"listings", listings}, {"seconds", timer ? CeilToInt(timer->TimeLeft()) : 0}};
});

} // namespace
} // namespace qb
