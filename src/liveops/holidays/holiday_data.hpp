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

/// A run that the player took part in, set aside while the clock names another: when the clock comes back inside it,
/// the run is theirs again with all that they did in it.
struct KeptRun {
    Holidays holiday = Holidays::None;
    DateTime start;
    /// Seconds.
    int duration = 0;
    int countInHoliday = 0;
    bool canShowMetaAfterHoliday = false;
    bool endingHoliday = false;
    std::vector<MileStoneItem> mileStoneTaking;

    HolidayRun Run() const { return {holiday, start, duration}; }
    bool IsRun(const HolidayRun& run) const { return run.holiday == holiday && run.start == start; }

    DESCRIBE(KeptRun, (), holiday, start, duration, countInHoliday, canShowMetaAfterHoliday, endingHoliday,
             mileStoneTaking)
};

/// The player's part in the holiday run that the flags or the calendar name. Another run that they name takes its
/// place with nothing of the last; a run that the player has started is kept aside meanwhile, one for each holiday,
/// until they start the next run of that holiday.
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
    /// The runs that the player started and the clock has since left, at most one for each holiday.
    std::vector<KeptRun> keptRuns;

    HolidayRun Run() const { return {currentHoliday, dateStartHoliday, durationHoliday}; }
    /// The same holiday from the same start, whatever its length.
    bool Holds(const HolidayRun& run) const { return run.holiday == currentHoliday && run.start == dateStartHoliday; }
    /// Whether the player started that run and it is set aside.
    bool Keeps(const HolidayRun& run) const;
    /// Takes up another run: the one set aside, or else a new one with nothing done. The run left is set aside when the
    /// player started it. The record stays the same object, which the save holds.
    void MoveTo(const HolidayRun& run);
    /// The player starts a new run of the holiday, so what the other features kept of its last run goes: the record
    /// of that run can no longer be taken up.
    void ForgetKept(Holidays holiday);
    /// Fills the milestone list when it is empty, and gives an entry of its own to a milestone that the sheet gained.
    void SetData(const std::vector<MilestoneConfig>& configs);

    DESCRIBE(GeneralData, (BaseData), currentStatus, dateStartHoliday, durationHoliday, countInHoliday, currentHoliday,
             timer, firstShowHolidayStart, canShowMetaAfterHoliday, endingHoliday, mileStoneTaking, keptRuns)
};

} // namespace qb::Holiday
