#pragma once

#include "framework/save/base_data.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/renewals.hpp"

namespace qb {

namespace DailyBonus {
class DailyBonusConfig;
class DailyCohortConfig;
class DailyRewardConfig;
} // namespace DailyBonus

/// Where the player stands in the login bonus's week.
struct DailyBonusBaseData : BaseData {
    /// Unlocked once, for good.
    bool m_IsDailyBonusAvailable = false;
    /// No week has begun yet.
    bool m_IsFirstTime = true;
    /// The day paid last, 0 for the first; also the day whose window is awaited next.
    int m_CurrentContainerIndex = 0;
    /// Whose rewards the running week pays.
    int m_CohortNumber = 0;
    /// Seventh days claimed.
    int m_CompletedCycles = 0;
    /// The day the week began, in the clock's stored form; the preferences keep a copy (DailyBonus::LocalDateSaver).
    /// Empty in a record of an older game.
    std::string m_StartDate;
    /// The days on which a gift was paid, so that a moved clock pays no day twice and withholds none.
    HadPeriods m_DaysHad;

    DESCRIBE(DailyBonusBaseData, (BaseData), m_IsDailyBonusAvailable, m_IsFirstTime, m_CurrentContainerIndex,
             m_CohortNumber, m_CompletedCycles, m_StartDate, m_DaysHad)
};

/// Keeps the login bonus's record, and reads its switch and its sheet at the room's start.
class DailyBonusDataController : public Controller<DailyBonusDataController>,
                                 public DataController<DailyBonusBaseData>,
                                 public IRenewsWithTime {
public:
    static constexpr std::string_view kSwitch = "IsDailyBonusAvailable";

    const std::shared_ptr<DailyBonusBaseData>& SharedData() const { return m_Data; }
    /// The switch as this scene read it.
    bool IsDailyBonusAvailable() const { return m_IsDailyBonusAvailable; }
    /// Null while the switch is off or the sheet is missing.
    const std::shared_ptr<DailyBonus::DailyBonusConfig>& DailyBonusConfig() const { return m_DailyBonusConfig; }
    // Null, and logged, when the record's cohort is not in the sheet.
    const DailyBonus::DailyCohortConfig* GetCurrentCohortConfig() const;
    const DailyBonus::DailyRewardConfig* GetLastDailyRewardConfig() const;

    void Init() override;
    int LoadOrder() const override { return 5; }
    /// The day of the week paid last.
    std::optional<Renewal> CurrentRenewal() const override;
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;

private:
    void AtDataLoaded() override;

    bool m_IsDailyBonusAvailable = false;
    std::shared_ptr<DailyBonus::DailyBonusConfig> m_DailyBonusConfig;

    DESCRIBE(DailyBonusDataController, (DataController<DailyBonusBaseData>))
};

} // namespace qb
