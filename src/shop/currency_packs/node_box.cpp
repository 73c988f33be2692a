/*
 * Works out what a pack grants and passes its state changes on. The key's type decides the
 * currency, while the row and the bonus switch decide the amount. A purchase is counted first and
 * then reported through the callback, which may switch the bonus off on this same pack.
 */
#include "shop/currency_packs/node_box.hpp"

namespace qb::SolidCurrency {

NodeBox::NodeBox(const NodeConfig& config, ModuleData& record, std::size_t index, std::string type,
                 Callback<> purchaseCallback)
    : RowEntry(config, record, index),
      m_InappKey(config.id, std::move(type)),
      m_PurchaseCallback(std::move(purchaseCallback)) {}

// The match is exact and case-sensitive; a key of any other type throws.
CurrencyType NodeBox::RewardCurrencyType() const {
    if (m_InappKey.Type() == "Soft") return CurrencyType::Soft;
    if (m_InappKey.Type() == "Hard") return CurrencyType::Hard;
    throw Error("a pack of the unknown currency {}", m_InappKey.Type());
}

int NodeBox::GetValue() const {
    if (!UseBonus()) return Config().value;
    // Multiplied in 64 bits: 1500000000 with a bonus of 2 makes 3000000000, which is then cut to
    // INT_MAX.
    const auto value = static_cast<std::int64_t>(Config().value) * Config().bonus;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

void NodeBox::SetUseBonus(bool use) {
    // Set before the event, since the views read UseBonus and GetValue while they handle it.
    m_UseBonus = use;
    OnChangedUseBonus();
}

void NodeBox::SuccessPurchase() {
    Data().AddPurchase();
    if (m_PurchaseCallback) m_PurchaseCallback();
}

} // namespace qb::SolidCurrency
