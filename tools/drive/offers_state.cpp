// The shop's timed offers in the state: the daily listings and their ladder, the special bundle and the flash sale.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "shop/daily/shop_coin_ads_controller.hpp"
#include "shop/daily/shop_daily_controller.hpp"
#include "shop/flash_sale/shop_flash_sale_controller.hpp"
#include "shop/special/shop_special_controller.hpp"

namespace qb {
namespace {

int SecondsLeft(const std::shared_ptr<RefTimer>& timer) { return timer ? CeilToInt(timer->TimeLeft()) : 0; }

/// The daily listings with their price and stock, the ladder's count, and the seconds to the next stock.
const StateField kDaily("daily", []() -> Value {
    const Ref<ShopDailyController> daily = ShopDailyController::Instance();
    if (!daily || !daily->HasData()) return {};
    Value::List listings;
    for (const auto& box : daily->NodeBoxes()) {
        if (static_cast<int>(listings.size()) == 2) break;
        const bool free = box->IsFreeListing();
        listings.push_back(Value::Members{{"key", box->Config().item->key.ToString()},
                                          {"price", free ? box->Config().price : daily->RestoreEnergyPrice()},
                                          {"left", box->Data().PurchasesLeft},
                                          {"soldOut", box->Data().OutOfStock()}});
    }
    const Ref<ShopCoinAdsController> ladder = ShopCoinAdsController::Instance();
    return Value::Members{
        {"listings", listings},
        {"watched", ladder && ladder->HasData() ? ladder->Data().adsWatches : 0},
        {"steps", ladder ? ladder->StepsToPay() : 0},
        {"seconds", SecondsLeft(daily->Data().PeriodTimer)},
    };
});

/// The bundle on show: its id, whether it is sold out, and the seconds to the next.
const StateField kSpecial("special", []() -> Value {
    const Ref<ShopSpecialController> special = ShopSpecialController::Instance();
    if (!special || !special->HasData()) return {};
    const auto& box = special->ActiveBox();
    Value::List sold;
    for (const auto& node : special->Data().Nodes)
        if (node.TotalPurchases > 0)
            sold.push_back(Value::Members{{"id", node.OfferID}, {"times", node.TotalPurchases}});
    return Value::Members{{"id", box ? Value(box->Config().OfferID) : Value()},
                          {"soldOut", box && box->Data().SoldOut},
                          {"bought", sold},
                          {"seconds", SecondsLeft(special->Data().PeriodTimer)}};
});

/// The flash sale's set: each item with its currency, price and stock, and the seconds to the next set.
const StateField kFlashSale("flashSale", []() -> Value {
    const Ref<ShopFlashSaleController> sale = ShopFlashSaleController::Instance();
    if (!sale || !sale->HasData()) return {};
    Value::List listings;
    for (const auto& box : sale->Boxes()) {
        listings.push_back(Value::Members{{"key", box->Key().ToString()},
                                          {"currency", std::string(EnumName(box->Currency()))},
                                          {"price", box->Data().price},
                                          {"left", box->Data().Amount}});
    }
    return Value::Members{{"listings", listings},
                          {"refreshes", sale->Data().amountByDay},
                          {"seconds", SecondsLeft(sale->Data().PeriodTimer)}};
});

} // namespace
} // namespace qb
