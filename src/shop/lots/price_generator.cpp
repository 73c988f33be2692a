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
    std::string oldPrice = ShopUtils::GetRevertDiscount(ReadAmount(price), sale);
    return {std::move(price), std::move(oldPrice)};
}

} // namespace qb
