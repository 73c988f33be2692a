#pragma once

#include "framework/util/priority.hpp"
#include "mechanics/ads/module_ads.hpp"
#include "mechanics/chest/chest_module.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"
#include "mechanics/timers/timed_box.hpp"

namespace qb::GIBox {

/// A chest is closed, then opening for a time, then opened for good. Until then it keeps its item's other modules from
/// giving what is inside.
class Chest : public Accelerated<ModuleDatas::Chest, ModuleConfigs::Chest>,
              public IActionModule,
              public IBlockModulesInteraction,
              public IBlockModulesAction,
              public IHaveSpecialTileLogic,
              public IModuleAds {
public:
    using Accelerated::Accelerated;

    bool IsOpening() const { return Data().isOpeningNow; }
    void BeginDefaultOpening();
    /// Finishes the opening if that is enough.
    void SkipTime(float seconds);
    void FinishOpening();
    /// Nothing for a free chest.
    int SpeedUpPrice() const;

    bool IsActionEnable() const override { return Config().openable && !Data().opened; }
    int ActionPriority() const override { return 100; }
    ModuleFilter InteractionsFilter() const override;
    ModuleFilter ActionsFilter() const override;
    bool AbleToBeingHere(SpecialTileLogic logic) override { return logic != SpecialTileLogic::Freezer; }

    int ClockControlPriority() const override { return 100; }
    bool IsTimerVisible() const override { return Config().openable && IsOpening(); }

    bool GetActiveTimer() const override { return IsOpening(); }
    bool IsIgnoreRewind() const override { return Config().ignoreRewind; }
    int Priority() const override { return Priority::Normal; }
    RewindResult RewindTime(float seconds) override;

    bool AnableAds() const override { return IsTimerVisible(); }
    GIModuleType m_TypeModule() const override { return ModuleType(); }

private:
    void AtAttach() override;
    void AtCountdownEnd() override { FinishOpening(); }
    void BeginOpening(std::shared_ptr<RefTimer> timer);
};

} // namespace qb::GIBox
