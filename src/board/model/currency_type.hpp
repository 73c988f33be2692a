#pragma once

#include "engine/core/describe.hpp"
#include "services/store/purchase_currency.hpp"

namespace qb {

/// What the player can own: coins, crystals, energy, experience and the currency of a live event.
enum class CurrencyType { Soft, Hard, Energy, XP, Event };
DESCRIBE_ENUM(CurrencyType, Soft, Hard, Energy, XP, Event)

} // namespace qb
