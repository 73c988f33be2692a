#pragma once

#include "engine/core/describe.hpp"

namespace qb {

/// What the player can own: coins, crystals, energy, experience and the currency of a live event.
enum class CurrencyType { Soft, Hard, Energy, XP, Event };
DESCRIBE_ENUM(CurrencyType, Soft, Hard, Energy, XP, Event)

/// What an offer can be paid with.
enum class PurchaseCurrency { Soft, Hard, Free, Real, Event, Ads };
DESCRIBE_ENUM(PurchaseCurrency, Soft, Hard, Free, Real, Event, Ads)

} // namespace qb
