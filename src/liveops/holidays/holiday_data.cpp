#include "liveops/holidays/holiday_data.hpp"

namespace qb {

REGISTER(Holiday::GeneralData);

void Holiday::GeneralData::StartRun(const HolidayRun& run) {
    currentStatus = HolidayStatus::None;
    dateStartHoliday = run.start;
    durationHoliday = run.duration;
    countInHoliday = 0;
    currentHoliday = run.holiday;
    timer = nullptr;
    firstShowHolidayStart = false;
    canShowMetaAfterHoliday = false;
    endingHoliday = false;
    mileStoneTaking.clear();
    SetHasChanges(true);
}

void Holiday::GeneralData::SetData(const std::vector<MilestoneConfig>& configs) {
    for (const MilestoneConfig& config : configs) {
        if (std::ranges::find(mileStoneTaking, config.amountTask, &MileStoneItem::taskNumber) != mileStoneTaking.end())
            continue;
        mileStoneTaking.push_back({config.amountTask, false});
    }
}

} // namespace qb
