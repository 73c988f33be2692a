#pragma once

#include "board/model/play_type.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/lots/shop_lot_operator.hpp"

namespace qb {

/// Which window the info button of a listing opens.
enum class ListingInfo { Collection, Item };
DESCRIBE_ENUM(ListingInfo, Collection, Item)

/// Sells one board item of a section: shows its icon, name, price and stock, or that it is sold out, opens its info,
/// and on purchase counts it, queues the item in the pocket, flies the icon there and saves at once, so that a kill
/// keeps the item along with the payment. What differs from section to section is the listing (`ItemListing`) and the
/// fields that its template sets.
class ItemLotOperator : public ShopLotOperator {
public:
    /// Shows the listing at once.
    void SetListing(std::shared_ptr<ItemListing> listing);
    const std::shared_ptr<ItemListing>& Listing() const { return m_Listing; }
    /// Shows the price, the stock and the buy button anew.
    void ValidateView();

    float Price() const override { return m_Listing ? m_Listing->Price() : 0; }
    qb::PurchaseCurrency PurchaseCurrency() const override {
        return m_Listing ? m_Listing->Currency() : qb::PurchaseCurrency::Soft;
    }
    /// A sold-out listing takes no tap. An advertisement pays for the listing tapped, even if the view shows another by
    /// the time it ends.
    void AtBuyClick() override;

private:
    bool CanBeBoughtByAds() const override { return m_Listing && m_Listing->SellsForAds(); }
    std::string_view PurchaseSound() const override { return sound; }
    void AtBoughtByAds() override;
    void BuyCallback() override;
    void ShowInfo() const;

    /// The pocket that bought items wait in.
    PlayType pocket = PlayType::story;
    ListingInfo info = ListingInfo::Collection;
    /// "Level 3" under the name.
    bool level = false;
    /// What a chest gives, a small icon each.
    bool contents = false;
    /// Empty for a silent purchase.
    std::string sound = "purchase";

    std::shared_ptr<ItemListing> m_Listing;
    /// The listing whose purchase is under way.
    std::shared_ptr<ItemListing> m_Tapped;
    /// The listing that the last purchase granted, if it was still on sale.
    std::shared_ptr<ItemListing> m_Granted;

    DESCRIBE(ItemLotOperator, (ShopLotOperator), pocket, info, level, contents, sound)
};

} // namespace qb
