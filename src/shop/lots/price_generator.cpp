/*
 * Makes both price texts of a listing from the store's own text: the amount is read back out of
 * it, the sale is undone, and the same currency ending is put on.
 */
#include "content/csv/parse_value.hpp"
#include "services/outside_services.hpp"
#include "services/store/store.hpp"
#include "shop/lots/price.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

std::string PriceGenerator::PriceText(const InappKey& key, float sheetPrice) {
    return Outside().store->PriceText(key, sheetPrice);
}

float PriceGenerator::ReadAmount(std::string_view priceText) {
    return ParseValue::Float(priceText.substr(0, priceText.find(' ')), 0);
}

Price PriceGenerator::GeneratePrice(const InappKey& key, float sheetPrice, float sale) {
    std::string price = PriceText(key, sheetPrice);
    // The old price is in the same money: "9.99 USD" beside "4.99 USD".
    const std::size_t currency = price.find(' ');
    // "4.99 USD" at 50 percent gives "9.99" plus the tail " USD", blank included; a text without a
    // blank gets no tail.
    std::string oldPrice = ShopUtils::GetRevertDiscount(ReadAmount(price), sale) +
                           (currency == std::string::npos ? "" : price.substr(currency));
    return {std::move(price), std::move(oldPrice)};
}

} // namespace qb
