#pragma once

#include "framework/util/priority.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"
#include "mechanics/timers/timed_box.hpp"
#include "mechanics/transformation/transformation_module.hpp"

namespace qb::GIBox {

/// Turns its item into another when its time is up. Food spoils anywhere but in a freezer, and garbage decays only in
/// a trash can; neither may stand on the other's tile. Only garbage can be hurried.
class Transformation : public Timed<ModuleDatas::Transformation, ModuleConfigs::Transformation>,
                       public IHaveSpecialTileLogic,
                       public IPlacementAware,
                       public IActionModule,
                       public IRewindable {
public:
    using Timed::Timed;

    /// Also starts or freezes the timer, as if the item stood there.
    bool AbleToBeingHere(SpecialTileLogic logic) override;
    /// Starts or freezes the timer by the item's own tile.
    void ValidateAbleToBeingHere() override;

    // Hurrying it.
    bool CanBeHurried() const { return IsGarbage() && Data().Activated(); }
    int SpeedUpPrice() const;
    RewindResult RewindTime(float seconds) override;
    /// Replaces the item now.
    void StopTimer();

    int ClockControlPriority() const override { return 10; }
    bool IsTimerVisible() const override { return Data().Activated(); }
    bool IsActionEnable() const override { return CanBeHurried(); }
    int ActionPriority() const override { return 50; }
    bool GetActiveTimer() const override { return IsTimerVisible() && HasCountdown(); }
    bool IsIgnoreRewind() const override { return !IsGarbage(); }
    int Priority() const override { return Priority::Low; }
    GIModuleType GetMpduleType() const override { return ModuleType(); }

private:
    bool IsGarbage() const { return Config().typeTransformation == TypeTransformation::Garbage; }
    void AtCountdownEnd() override { StopTimer(); }
    void DestructionGameItem() const;
    void StartTimer();
    void FreezeTimer();
    std::shared_ptr<RefTimer> TimerWithSecondsLeft(int seconds) const;
};

} // namespace qb::GIBox
