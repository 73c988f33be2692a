/*
 * Credits a currency and sends a ghost of the paying item to its counter. The flight is started
 * first, because its length is handed to AddValue along with the amount. Without a counter or an
 * anchor no ghost is made and the length is 0, but the amount is still credited.
 */
#include "mechanics/payout/counter_flight.hpp"

#include "board/field/gi_ghost.hpp"
#include "economy/currency/currency_controller.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "framework/util/graphics_ex.hpp"
#include "ui/effects/currency_fly_tween_builder.hpp"

namespace qb {
namespace {

float FlyToCounter(const Ref<GameItem>& item, const Ref<CurrencyIconAnimator>& counter,
                   const Ref<CurrencyFlyTweenBuilder>& tweens) {
    if (!counter || !counter->Anchor()) return 0;
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    SpriteRendererEx::SetOrder(ghost->IconRenderer(), SortingLayer::GameOverlay, 1);
    // The pulse is inserted at ReachTime, counted from the start of the sequence, and not appended
    // after the flight.
    const Sequence flight =
        ghost->Animate(Tweens::NewSequence()
                           .Append(tweens->BuildFlyTween(ghost->GetNode(), ghost->IconRenderer(), counter->Anchor()))
                           .InsertCallback(tweens->ReachTime(), {counter, &CurrencyIconAnimator::Ping}));
    return static_cast<float>(flight.Duration());
}

} // namespace

float CounterFlight::Pay(const Ref<GameItem>& item, ICurrencyController& currency, int amount,
                         const Ref<CurrencyFlyTweenBuilder>& tweens) {
    const float flight = FlyToCounter(item, currency.IconAnimator(), tweens);
    currency.AddValue(amount, flight);
    return flight;
}

} // namespace qb
