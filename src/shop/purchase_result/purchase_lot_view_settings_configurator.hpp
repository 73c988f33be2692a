#pragma once

#include "economy/currency/currency_icons_provider.hpp"
#include "shop/purchase_result/purchase_lot_view.hpp"
#include "shop/sheet/offer_item.hpp"

namespace qb {

/// Turns what an offer grants into cards of the purchase result.
class IPurchaseLotViewSettingsConfigurator {
public:
    virtual ~IPurchaseLotViewSettingsConfigurator() = default;
    /// One card for each thing, in order, leaving out those that give none.
    virtual PurchaseLotViewSettingsList Configurate(const std::vector<OfferItem>* items) const = 0;
    /// Null, with a log, when no card can be made.
    virtual std::shared_ptr<PurchaseLotViewSettings> Configurate(const OfferItem* item) const = 0;
};

/// A currency shows its icon and amount; a board item its picture, name and level too.
class PurchaseLotViewSettingsConfigurator : public IPurchaseLotViewSettingsConfigurator {
public:
    static constexpr std::string_view m_ItemKey = "item/";

    explicit PurchaseLotViewSettingsConfigurator(std::shared_ptr<ICurrencyIconsProvider> icons)
        : m_CurrencyIconsProvider(std::move(icons)) {}

    PurchaseLotViewSettingsList Configurate(const std::vector<OfferItem>* items) const override;
    std::shared_ptr<PurchaseLotViewSettings> Configurate(const OfferItem* item) const override;

private:
    std::shared_ptr<ICurrencyIconsProvider> m_CurrencyIconsProvider;
};

} // namespace qb
