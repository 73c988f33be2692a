#include "mechanics/collect/collect_controller.hpp"

#include "board/field/gi_ghost.hpp"
#include "board/field/gi_master.hpp"
#include "economy/currency/currency_controller.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "framework/util/graphics_ex.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/effects/currency_fly_tween_builder.hpp"

namespace qb {

REGISTER(CollectController, Stage{PhaseC2, 370}, SceneBeanController{});

ClickResult CollectController::Interact(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Collect>();
    // Crediting saves the game, and that save must not hold both the item and its worth.
    GIMaster::Field()->RemoveItem(item);
    if (const auto* reward = config->TryGetCurrencyParams()) {
        const Ref<ICurrencyController> currency = m_CurrencyResolver->Resolve(reward->currency);
        currency->AddValue(reward->amount, FlyCurrency(item, currency->IconAnimator()));
    } else {
        Log::Info("Not impimented realization: {}", "SpeedUp");
    }
    m_SoundController->PlaySound("collect");
    return ClickResult::Deselect;
}

float CollectController::FlyCurrency(const Ref<GameItem>& item, const Ref<CurrencyIconAnimator>& counter) const {
    if (!counter || !counter->Anchor()) return 0;
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    SpriteRendererEx::SetOrder(ghost->IconRenderer(), SortingLayer::GameOverlay, 1);
    const Sequence flight = ghost->Animate(
        Tweens::NewSequence()
            .Append(tweenBuilder->BuildFlyTween(ghost->GetNode(), ghost->IconRenderer(), counter->Anchor()))
            .InsertCallback(tweenBuilder->ReachTime(), {counter, &CurrencyIconAnimator::Ping}));
    return static_cast<float>(flight.Duration());
}

} // namespace qb
