#pragma once

#include "content/resources/holidays.hpp"
#include "framework/save/base_data.hpp"
#include "framework/time/ref_timer.hpp"
#include "liveops/holidays/holiday_schedule.hpp"
#include "liveops/holidays/milestone_config.hpp"

namespace qb::Holiday {

/// A milestone's place in the record: the orders it needs, and whether it has paid.
struct MileStoneItem {
    int taskNumber = 0;
    bool wastaking = false;

    DESCRIBE(MileStoneItem, (), taskNumber, wastaking)
};

/// The player's part in one holiday run. A run that the flags or the calendar no longer name gives way to a new
/// record, so nothing of an earlier holiday carries over.
struct GeneralData : BaseData {
    HolidayStatus currentStatus = HolidayStatus::None;
    DateTime dateStartHoliday;
    /// Seconds.
    int durationHoliday = 0;
    /// 1 at the start, and one more for each entry by the holiday button.
    int countInHoliday = 0;
    Holidays currentHoliday = Holidays::None;
    /// From the start, for the duration.
    std::shared_ptr<RefTimer> timer;
    /// The player has started this run.
    bool firstShowHolidayStart = false;
    /// The run ended with every holiday order delivered, so its room may be visited again.
    bool canShowMetaAfterHoliday = false;
    /// The end has been dealt with.
    bool endingHoliday = false;
    /// One for each milestone, in the sheet's order.
    std::vector<MileStoneItem> mileStoneTaking;

    HolidayRun Run() const { return {currentHoliday, dateStartHoliday, durationHoliday}; }
    /// Forgets the earlier run. The record stays the same object, which the save holds.
    void StartRun(const HolidayRun& run);
    /// Fills the milestone list when it is empty, and gives an entry of its own to a milestone that the sheet gained.
    void SetData(const std::vector<MilestoneConfig>& configs);

    DESCRIBE(GeneralData, (BaseData), currentStatus, dateStartHoliday, durationHoliday, countInHoliday, currentHoliday,
             timer, firstShowHolidayStart, canShowMetaAfterHoliday, endingHoliday, mileStoneTaking)
};

} // namespace qb::Holiday
