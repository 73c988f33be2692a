#pragma once

#include <optional>

#include "engine/render/sprite.hpp"
#include "services/store/inapp_key.hpp"

namespace qb {

/// What the store's confirmation shows of a listing.
struct InappLotView {
    std::shared_ptr<Sprite> icon;
    /// "1200"
    std::string amount;
    /// As the listing shows it.
    std::string price;
};

/// A purchase that the store has confirmed. It stays pending until the game acknowledges it.
struct StorePurchase {
    /// Unique for every purchase.
    std::string id;
    InappKey key;

    DESCRIBE(StorePurchase, (), id, key)
};

/// Where real-money listings are bought. A port replaces only this.
class IStore {
public:
    virtual ~IStore() = default;

    /// The price as the store shows it: the amount, a blank, then the sign. `sheetPrice` is what the sheet asks.
    virtual std::string PriceText(const InappKey& key, float sheetPrice) const = 0;
    /// Always answers in a later frame: the purchase, or nothing when it failed or was cancelled.
    virtual void Buy(const InappKey& key, const InappLotView& view, Callback<std::optional<StorePurchase>> done) = 0;
    /// The purchases confirmed but not acknowledged, in this run or an earlier one, oldest first.
    virtual std::vector<StorePurchase> PendingPurchases() const = 0;
    /// The game has granted the purchases and saved: the store forgets them.
    virtual void Acknowledge(const std::vector<std::string>& purchaseIds) = 0;
};

} // namespace qb
