#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// What the shop asks of the festivals: the festivals' controller answers it. A scene without that controller has no
/// festival, and the shop none of its page, its tokens or its offers.
class IShopFestival {
public:
    /// A festival is in progress: the shop opens on its page.
    virtual bool IsInProgress() const = 0;
    /// The running festival's tokens can be spent, so the shop counts them.
    virtual bool ShowsCurrency() const = 0;
    /// The running festival's bundle is on its way; `BundleLoaded` tells, with whether it is now open.
    virtual bool IsLoadingBundle() const = 0;
    virtual Event<bool>& BundleLoaded() = 0;

protected:
    ~IShopFestival() = default;
};

} // namespace qb
