#pragma once

#include "framework/startup/controller.hpp"
#include "mechanics/auto_upgrade/auto_upgrade_module.hpp"
#include "mechanics/timers/timed_box.hpp"

namespace qb {

namespace GIBox {

/// Shows on the item's clock how long it has until it turns into another.
class AutoUpgrade : public Timed<ModuleDatas::AutoUpgrade, ModuleConfigs::AutoUpgrade> {
public:
    using Timed::Timed;

    int ClockControlPriority() const override { return 30; }
    bool IsTimerVisible() const override { return true; }

private:
    void AtAttach() override { StartCountdown(Data().upgradeTimer); }
};

} // namespace GIBox

/// Replaces the items that grow by themselves once their time has passed, with the game open or closed.
class AutoUpgradeController : public Controller<AutoUpgradeController> {
public:
    void Preload() override;

private:
    void AtItemCreated(const Ref<GameItem>& item);

    DESCRIBE(AutoUpgradeController, ())
};

} // namespace qb
