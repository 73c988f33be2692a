#pragma once

#include "framework/prelude.hpp"

namespace qb {

class CurrencyFlyTweenBuilder;
class GameItem;
class ICurrencyController;

/// An item pays a currency: the amount is credited at once, and the item's picture flies to the currency's counter,
/// which shows the new amount and pulses as the picture arrives. For every module that pays to a counter.
namespace CounterFlight {

/// Gives the flight's length in seconds: 0 where the currency has no counter on screen to fly to.
float Pay(const Ref<GameItem>& item, ICurrencyController& currency, int amount,
          const Ref<CurrencyFlyTweenBuilder>& tweens);

} // namespace CounterFlight
} // namespace qb
