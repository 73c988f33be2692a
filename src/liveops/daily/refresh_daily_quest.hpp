#pragma once

#include "framework/daily/daily_info.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/renewals.hpp"
#include "meta/orders/daily_sets.hpp"

namespace qb {

class DailyTimeController;

/// How often the player has replaced a difficulty's dailies in this period.
struct RefreshDataByDifficulty {
    DailyTaskDifficulty m_Difficulty = DailyTaskDifficulty::None;
    int m_AmountRefreshes = 0;

    DESCRIBE(RefreshDataByDifficulty, (), m_Difficulty, m_AmountRefreshes)
};

/// One entry for each difficulty, at the index of its value.
struct RefreshData : BaseData {
    std::vector<RefreshDataByDifficulty> m_RefreshesData{{DailyTaskDifficulty::None},
                                                         {DailyTaskDifficulty::easy},
                                                         {DailyTaskDifficulty::medium},
                                                         {DailyTaskDifficulty::hard}};

    DESCRIBE(RefreshData, (BaseData), m_RefreshesData)
};

/// Keeps the counts of replacements.
class RefreshDailyQuestDataService : public BaseController, public DataController<RefreshData>, public IRenewsWithTime {
public:
    int LoadOrder() const override { return 325; }

    void AddRefresh(DailyTaskDifficulty difficulty) { ++GetDataByDifficult(difficulty).m_AmountRefreshes; }
    int GetRefreshesAmount(DailyTaskDifficulty difficulty) { return GetDataByDifficult(difficulty).m_AmountRefreshes; }
    void SetDefaultRefreshes();
    /// The swaps count in the daily orders' period.
    std::optional<Renewal> CurrentRenewal() const override;

private:
    /// A record whose list does not match the difficulties finds the entry by its difficulty, or gets one.
    RefreshDataByDifficulty& GetDataByDifficult(DailyTaskDifficulty difficulty);

    DESCRIBE(RefreshDailyQuestDataService, (Component, DataController<RefreshData>))
};

/// Lets the player replace a difficulty's dailies for a rewarded advertisement, a few times in each period.
class RefreshDailyQuestService : public BaseController, public IDailySwaps {
public:
    bool IsAvailableRefresh(DailyTaskDifficulty difficulty) override;
    void RefreshDailyBox(DailyTaskDifficulty difficulty) override;

    /// Before the first period check, so that a new period at the start resets the counts.
    void Init() override;

private:
    int Limit(DailyTaskDifficulty difficulty) const;

    bool m_AvailableRefreshDaily = false;
    std::map<DailyTaskDifficulty, int> m_MapRefreshes;
    Inject<RefreshDailyQuestDataService> m_DataService;
    Inject<DailyTimeController> m_DailyTimeController;

    DESCRIBE(RefreshDailyQuestService, (Component), m_DataService, m_DailyTimeController)
};

} // namespace qb
