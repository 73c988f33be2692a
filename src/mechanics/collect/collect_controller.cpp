/*
 * Handles a tap on a collectable item: takes the item off the field, pays its currency through
 * CounterFlight, plays a sound and ends the selection.
 */
#include "mechanics/collect/collect_controller.hpp"

#include "board/field/gi_master.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "mechanics/payout/counter_flight.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/effects/currency_fly_tween_builder.hpp"

namespace qb {

REGISTER(CollectController, Stage{PhaseC2, 370}, SceneBeanController{});

ClickResult CollectController::Interact(Ref<GameItem> item) {
    // Held across the removal, because reward points into this config.
    const auto config = item->Config()->GetModule<ModuleConfigs::Collect>();
    // Crediting saves the game, and that save must not hold both the item and its worth.
    GIMaster::Field()->RemoveItem(item);
    if (const auto* reward = config->TryGetCurrencyParams()) {
        // The removed item is still passed on, since its picture starts the flight.
        CounterFlight::Pay(item, *m_CurrencyResolver->Resolve(reward->currency), reward->amount, tweenBuilder);
    } else {
        Log::Info("Not impimented realization: {}", "SpeedUp");
    }
    m_SoundController->PlaySound("collect");
    // The tapped item has left the field, so the selection must not stay on it.
    return ClickResult::Deselect;
}

} // namespace qb
