#pragma once

#include "content/resources/holidays.hpp"
#include "engine/core/ordered_map.hpp"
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

/// What the other features held of a run that the player started (its orders, room, board, pocket and offers), put
/// aside when the player went on with another run, by the name of each part (`IHolidayRunPart`).
struct ShelvedParts {
    Holidays holiday = Holidays::None;
    DateTime start;
    OrderedMap<std::string, Value> parts;

    bool IsRun(const HolidayRun& run) const { return run.holiday == holiday && run.start == start; }

    DESCRIBE(ShelvedParts, (), holiday, start, parts)
};

/// The player's part in the holiday run that the flags or the calendar name. Another run that they name takes its
/// place with nothing of the last; a run that the player has started is kept aside meanwhile, the latest few of each
/// holiday, so that a clock that comes back inside one finds it as the player left it.
struct GeneralData : BaseData {
    /// How many runs of each holiday are kept besides the one held.
    static constexpr int kKeptOfEachHoliday = 2;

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
    /// The runs that the player started and the clock has since left, at most `kKeptOfEachHoliday` of each holiday.
    std::vector<KeptRun> keptRuns;
    /// The run whose parts the other features hold: the last that the player played. None while unknown, as in a
    /// record of an earlier version, which `PartsHolder` tells from the runs.
    Holidays partsHoliday = Holidays::None;
    DateTime partsStart;
    /// What the features held of the other runs kept.
    std::vector<ShelvedParts> shelvedParts;

    HolidayRun Run() const { return {currentHoliday, dateStartHoliday, durationHoliday}; }
    /// The same holiday from the same start, whatever its length.
    bool Holds(const HolidayRun& run) const { return run.holiday == currentHoliday && run.start == dateStartHoliday; }
    /// Whether the player started that run and it is set aside.
    bool Keeps(const HolidayRun& run) const;
    /// Takes up another run: the one set aside, or else a new one with nothing done. The run left is set aside when the
    /// player started it. The record stays the same object, which the save holds.
    void MoveTo(const HolidayRun& run);
    /// The run whose parts the other features hold, if any: the one recorded, or else the run held when the player
    /// started it, or else the kept run that began last.
    std::optional<HolidayRun> PartsHolder() const;
    /// Puts the parts of a run aside, in place of any put aside for it before.
    void Shelve(ShelvedParts parts);
    /// Takes back the parts put aside for the run, if any.
    std::optional<ShelvedParts> Unshelve(const HolidayRun& run);
    /// Fills the milestone list when it is empty, and gives an entry of its own to a milestone that the sheet gained.
    void SetData(const std::vector<MilestoneConfig>& configs);

    DESCRIBE(GeneralData, (BaseData), currentStatus, dateStartHoliday, durationHoliday, countInHoliday, currentHoliday,
             timer, firstShowHolidayStart, canShowMetaAfterHoliday, endingHoliday, mileStoneTaking, keptRuns,
             partsHoliday, partsStart, shelvedParts)
};

} // namespace qb::Holiday
