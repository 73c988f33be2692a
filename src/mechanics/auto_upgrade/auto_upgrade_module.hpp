/*
 * Holds what an upgrade needs: the config names the target and the waiting time, and the record
 * keeps the running timer, which MainTimer hands to code that knows only ITimerData.
 */
#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct AutoUpgrade : Of<GIModuleType::AutoUpgrade> {
    ItemPattern target = GIData::GetEmpty();
    float time = 0;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct AutoUpgrade : Of<AutoUpgrade, GIModuleType::AutoUpgrade>, ITimerData {
    std::shared_ptr<RefTimer> upgradeTimer = TimeMaster::DefaultTimer();

    std::shared_ptr<RefTimer> MainTimer() override { return upgradeTimer; }
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(AutoUpgrade, (Base), upgradeTimer)
};

} // namespace ModuleDatas
} // namespace qb
