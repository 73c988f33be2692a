#pragma once

#include "services/store/inapp_key.hpp"

namespace qb {

/// The price of a real-money listing as shown, and the crossed-out price before its sale.
class Price {
public:
    Price(std::string price, std::string oldPrice) : m_Price(std::move(price)), m_OldPrice(std::move(oldPrice)) {}

    const std::string& GetPrice() const { return m_Price; }
    const std::string& GetOldPrice() const { return m_OldPrice; }

private:
    std::string m_Price;
    std::string m_OldPrice;
};

/// Price texts of real-money listings, as the store writes them.
namespace PriceGenerator {
/// `sheetPrice` is what the sheet asks, which the store may show in its own way; `sale` is in percent.
Price GeneratePrice(const InappKey& key, float sheetPrice, float sale);
/// The store's text alone.
std::string PriceText(const InappKey& key, float sheetPrice);
/// The number before the first blank of a price text, or 0.
float ReadAmount(std::string_view priceText);
} // namespace PriceGenerator

} // namespace qb
