#pragma once

#include <optional>

#include "board/model/currency_type.hpp"
#include "board/model/gi_data.hpp"

namespace qb {

/// A board item on sale for coins, crystals or festival tokens, as a section's row and record hold it: what its
/// listing view shows, and what a purchase changes. Each section's box implements it over its own row and entry; the
/// one listing operator (`ItemLotOperator`) does the rest.
class ItemListing {
public:
    virtual ~ItemListing() = default;

    virtual std::shared_ptr<GIData> Item() const = 0;
    virtual PurchaseCurrency Currency() const = 0;
    virtual float Price() const = 0;
    /// What is left of it this period; none for a listing that shows no stock.
    virtual std::optional<int> Left() const { return std::nullopt; }
    virtual bool SoldOut() const { return false; }
    /// Whether the section still sells it: a listing that left the offer while an advertisement played is not granted.
    virtual bool OnSale() const { return true; }
    /// Only a listing that may be sold for an advertisement answers true.
    virtual bool SellsForAds() const { return false; }

    /// Counts a purchase in the record, and reports it, before the item goes to the pocket.
    virtual void CountPurchase() = 0;
    /// After a purchase paid by a wallet: the shop window's report of the item bought, where the section makes one.
    virtual void ReportBuy() const {}
    /// After a purchase paid by a watched advertisement.
    virtual void CountAdsPurchase() {}
};

} // namespace qb
