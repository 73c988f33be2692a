#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/renewals.hpp"
#include "liveops/daily/daily_data.hpp"

namespace qb {

/// Owns the daily orders' record and the sheet's fallback items. Both are ready after the data stage, before the
/// controllers that use them start.
class DailyDataController : public BaseController, public DataController<DailyBaseData>, public IRenewsWithTime {
public:
    /// With the orders.
    int LoadOrder() const override { return 10; }
    /// A record that cannot be read gives way to a new one.
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;
    std::shared_ptr<BaseData> CreateNewData() override;
    /// From the half-day of the last check.
    std::optional<Renewal> CurrentRenewal() const override;

    void AddDailyContainer(DailyContainer set) { Data().AddDailyContainer(std::move(set)); }
    const std::vector<DailyContainer>& GetDailyContainers() const { return Data().LastDailies; }

    /// One of the column's items, drawn at random from those whose chain is not excluded; from all of them when the
    /// exclusions leave none. None, with an error, when the difficulty has no items.
    std::optional<DailyObjective> GetDefaultItem(DailyTaskDifficulty difficulty, int column,
                                                 const std::vector<std::string>& exclude);

private:
    void AtDataLoaded() override;

    DailyDefaults m_MapDifficultyToItems;
    RandomStream m_Random{Random::Stream().Next()};

    DESCRIBE(DailyDataController, (Component, DataController<DailyBaseData>))
};

} // namespace qb
