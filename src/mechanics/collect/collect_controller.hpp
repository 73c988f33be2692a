#pragma once

#include "board/input/selection_controller.hpp"

namespace qb {

class CurrencyFlyTweenBuilder;
class ICurrencyResolver;
class SoundController;

/// A tap turns a collectable item into currency. The amount is credited at once, and shown when the item's picture has
/// flown to the counter.
class CollectController : public Controller<CollectController>, public IClickInteractionController {
public:
    GIModuleType ModuleType() const override { return GIModuleType::Collect; }
    ClickResult Interact(Ref<GameItem> item) override;

private:
    Ref<CurrencyFlyTweenBuilder> tweenBuilder;
    Inject<SoundController> m_SoundController;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    DESCRIBE(CollectController, (), tweenBuilder, m_SoundController, m_CurrencyResolver)
};

} // namespace qb
