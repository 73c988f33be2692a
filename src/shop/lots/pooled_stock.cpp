/*
 * Reports a purchase to analytics and moves one unit of a row from what is left to what was
 * bought.
 */
#include "shop/lots/pooled_stock.hpp"

#include "services/analytics/analytic_events.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(PooledStock::ModuleData);

void PooledStock::CountPurchase(NodeData& entry, PurchaseCurrency currency, float price, const std::string& item,
                                std::string_view source) {
    AnalyticEvents::SendEventShopPurchase(currency, ToInt(price), std::string(source), item);
    // Nothing stops at 0 here: the caller checks `SoldOut` first, as ItemLotOperator::BuyCallback
    // does.
    --entry.Amount;
    ++entry.TotalPurchases;
}

void PooledStock::ReportBuy(PurchaseCurrency currency, float price, const std::string& item) {
    ShopUtils::ReportItemBuy(item, currency, price);
}

} // namespace qb
