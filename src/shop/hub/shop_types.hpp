#pragma once

#include <optional>

#include "engine/core/describe.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The key of a shop module and of its configuration. Saved and read from scenes by name, so values never move.
enum class ShopModuleType {
    Daily,
    Boxes,
    Flash,
    Special,
    Hard,
    Soft,
    Energy,
    SmartInapp,
    Event,
    EventRewardShop,
    FlashSale,
    Boosters,
    Holiday,
    EventSpecial,
    EventBoosters,
    EventFlash
};
DESCRIBE_ENUM(ShopModuleType, Daily, Boxes, Flash, Special, Hard, Soft, Energy, SmartInapp, Event, EventRewardShop,
              FlashSale, Boosters, Holiday, EventSpecial, EventBoosters, EventFlash)

/// A page of the shop window; the economy's shortage road also names one.
enum class ShopBlockType { None, Main, Event, Box, Purchase };
DESCRIBE_ENUM(ShopBlockType, None, Main, Event, Box, Purchase)

/// A controller that sells one family of listings and registers with the shop hub by its type.
class IShopModule {
public:
    /// Raised when the module's offer changed. The hub does not listen.
    Event<> OnGotNotify;

    virtual ShopModuleType Type() const = 0;
    /// Refreshes the module's section of the window from its current listings. Called at every opening and refresh.
    virtual void AtWindowOpen() = 0;

protected:
    ~IShopModule() = default;
};

/// A module whose listings renew on a timer.
class IHasTimer {
public:
    /// Seconds to the next renewal; read only while HasTimer.
    virtual float TimeLeft() const = 0;
    virtual bool HasTimer() const = 0;

protected:
    ~IHasTimer() = default;
};

/// The daily module's free listing, which the hub reminds the player of.
class IFreeListingSource {
public:
    /// Empty without a free listing; else whether the first of them is sold out.
    virtual std::optional<bool> IsFreeListingSoldOut() const = 0;

protected:
    ~IFreeListingSource() = default;
};

/// A module that sells listings for real money.
class IBuyHandler {
public:
    /// The callback runs after every later purchase of one of the module's listings.
    virtual void AddPurchaseCallback(Callback<> callback) = 0;
    /// Whether any of its listings has ever been bought.
    virtual bool WasAnyPurchase() const = 0;

protected:
    ~IBuyHandler() = default;
};

/// A module or listing that the first-purchase bonus applies to while it lasts.
class IUseBonus {
public:
    virtual void SetUseBonus(bool useBonus) = 0;

protected:
    ~IUseBonus() = default;
};

} // namespace qb
