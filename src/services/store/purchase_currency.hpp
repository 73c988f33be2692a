#pragma once

#include "engine/core/describe.hpp"

namespace qb {

/// What an offer can be paid with: coins, crystals, nothing, money through the store, the currency of a live event, or
/// an advertisement watched.
enum class PurchaseCurrency { Soft, Hard, Free, Real, Event, Ads };
DESCRIBE_ENUM(PurchaseCurrency, Soft, Hard, Free, Real, Event, Ads)

} // namespace qb
