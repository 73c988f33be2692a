#include "shop/lots/stocked_listing.hpp"

#include "services/analytics/analytic_events.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(StockedListing::ModuleData);

void StockedListing::CountPurchase(NodeData& entry, PurchaseCurrency currency, int price, const std::string& item,
                                   const std::string& source) {
    AnalyticEvents::SendEventShopPurchase(currency, price, source, item);
    --entry.PurchasesLeft;
}

void StockedListing::ReportBuy(PurchaseCurrency currency, int price, const std::string& item) {
    ShopUtils::ReportItemBuy(item, currency, price);
}

} // namespace qb
