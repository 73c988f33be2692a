#pragma once

#include "mechanics/actions/action_module.hpp"
#include "mechanics/ads/module_ads.hpp"
#include "mechanics/timers/timed_box.hpp"

namespace qb {

class BubbleEffect;

namespace GIBox {

/// Keeps its item from being used until it is opened, and counts the bubble's life down. The item can still be moved.
class Bubble : public Timed<ModuleDatas::Bubble, ModuleConfigs::Bubble>,
               public IBlockModulesInteraction,
               public IBlockModulesAction,
               public IActionModule,
               public IModuleAds {
public:
    Bubble(std::shared_ptr<ModuleDatas::Bubble> data, Ref<BubbleEffect> effect)
        : Timed(std::move(data)), m_Effect(std::move(effect)) {}

    const Ref<BubbleEffect>& Effect() const { return m_Effect; }

    // These hold the countdown only: the stored timer runs on.
    void PauseTimer() const { m_Life->Pause(); }
    void PlayTimer() const { m_Life->Play(); }

    int ClockControlPriority() const override { return -10; }
    bool IsTimerVisible() const override { return false; }

    ModuleFilter InteractionsFilter() const override { return {FilterType::White, {GIModuleType::Bubble}}; }
    /// A bubble without a price opens only by an advertisement.
    ModuleFilter ActionsFilter() const override;

    bool IsActionEnable() const override { return true; }
    int ActionPriority() const override { return 99; }
    bool AnableAds() const override;
    GIModuleType m_TypeModule() const override { return ModuleType(); }

private:
    void AtAttach() override { m_Life = StartCountdown(Data().lifeTime); }

    Ref<BubbleEffect> m_Effect;
    std::shared_ptr<TweenTimer> m_Life;
};

} // namespace GIBox
} // namespace qb
