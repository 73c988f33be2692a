/*
 * Turns the items of an offer into the cards of the purchase result, keeping their order. The list
 * overload calls the one for a single item and leaves out whatever yields no card, so the result
 * can be shorter than the input.
 */
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"

namespace qb {

PurchaseLotViewSettingsList PurchaseLotViewSettingsConfigurator::Configurate(
    const std::vector<OfferItem>* items) const {
    if (!items) {
        Log::Error("List<OfferItem> is null at PurchaseLotViewSettingsConfigurator.Configurate");
        return {};
    }
    PurchaseLotViewSettingsList cards;
    for (const auto& item : *items) {
        // Without an icon provider each item logs an error and gives null, so the list comes back
        // empty.
        if (auto card = Configurate(&item)) cards.push_back(std::move(card));
    }
    return cards;
}

std::shared_ptr<PurchaseLotViewSettings> PurchaseLotViewSettingsConfigurator::Configurate(const OfferItem* item) const {
    if (!m_CurrencyIconsProvider) {
        Log::Error("ICurrencyIconsProvider is null in PurchaseLotViewSettingsConfigurator");
        return nullptr;
    }
    if (!item) {
        Log::Error("OfferItem is null at PurchaseLotViewSettings.Configurate");
        return nullptr;
    }
    if (item->IsCurrency()) {
        // This constructor leaves the name empty and the level at -1, so the card shows just icon
        // and amount: 500 coins read "x500".
        return std::make_shared<PurchaseLotViewSettings>(m_CurrencyIconsProvider->GetIcon(item->GetCurrency()),
                                                         item->Amount);
    }
    // An item that is not a currency must carry a game item; its key gives the icon and the
    // localized name, and the key's id serves as the level.
    const auto& key = Require(item->GameItem, "the offer's item").key;
    return std::make_shared<PurchaseLotViewSettings>(
        IconProvider::GetGISprite(key), Localize(fmt::format("{}{}", m_ItemKey, key.ToString())), key.id, item->Amount);
}

} // namespace qb
