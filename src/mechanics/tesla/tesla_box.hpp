#pragma once

#include "mechanics/actions/action_module.hpp"
#include "mechanics/special_tiles/special_tile_logic.hpp"
#include "mechanics/timers/timed_box.hpp"

namespace qb::GIBox {

/// A booster that, once activated, speeds up the timers on the eight tiles around it until its life ends.
class Tesla : public Timed<ModuleDatas::Tesla, ModuleConfigs::Tesla>,
              public ISpeedUpSource,
              public IActionModule,
              public IBlockModulesInteractionReasonable,
              public IBlockModulesAction,
              public IHaveSpecialTileLogic {
public:
    Tesla(std::shared_ptr<ModuleDatas::Tesla> data, std::shared_ptr<const ModuleConfigs::Tesla> config,
          Ref<Node> effectTemplate)
        : Timed(std::move(data), std::move(config)), m_EffectTemplate(std::move(effectTemplate)) {}

    void Activate();
    /// Gives it this many seconds of life from now.
    void StartTimer(float seconds);
    /// From its activation until it is killed, which may be a little after its life has ended.
    bool IsWorking() const { return static_cast<bool>(m_Effect); }
    void Kill() override;

    SpeedUpSourceInfo SpeedUpInfo() const override;

    bool IsActionEnable() const override;
    int ActionPriority() const override { return 5; }
    ModuleFilter InteractionsFilter() const override;
    std::string GetReasonForCase(GIModuleType type) const override;
    ModuleFilter ActionsFilter() const override;
    bool AbleToBeingHere(SpecialTileLogic logic) override { return logic != SpecialTileLogic::Freezer; }

    int ClockControlPriority() const override { return 10; }
    bool IsTimerVisible() const override { return Data().activated; }

private:
    void AtAttach() override;
    void CreateTelaEffect();

    Ref<Node> m_EffectTemplate;
    Ref<Node> m_Effect;
};

} // namespace qb::GIBox
