#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Chest : Of<GIModuleType::Chest> {
    bool openable = false;
    float timeToOpen = 0;
    /// Crystals for each second skipped.
    float priceMul = 1;
    bool ignoreRewind = false;

    /// `timeToOpen`, unless a developer has asked for fast chests.
    float TimeToOpen() const;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Chest : Of<Chest, GIModuleType::Chest>, ITimerData, INotHidableWhenActive {
    std::shared_ptr<RefTimer> openTimer = TimeMaster::DefaultTimer();
    bool isOpeningNow = false;
    bool opened = false;
    SpeedUpUnitData speedupData;
    /// Finishing the opening costs nothing. A copy is not free.
    bool m_freeChest = false;

    std::shared_ptr<RefTimer> MainTimer() override { return GetMainTimer(); }
    std::shared_ptr<RefSkipableTimer> GetMainTimer() { return MakeSkippable(openTimer); }
    bool IsActive() const override { return isOpeningNow; }
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(Chest, (Base), openTimer, isOpeningNow, opened, speedupData, m_freeChest)
};

} // namespace ModuleDatas
} // namespace qb
