#include "liveops/holidays/holiday_data.hpp"

namespace qb {

REGISTER(Holiday::GeneralData);

namespace {

auto FindKept(std::vector<Holiday::KeptRun>& kept, const HolidayRun& run) {
    return std::ranges::find_if(kept, [&](const Holiday::KeptRun& entry) { return entry.IsRun(run); });
}

} // namespace

bool Holiday::GeneralData::Keeps(const HolidayRun& run) const {
    return std::ranges::any_of(keptRuns, [&](const KeptRun& entry) { return entry.IsRun(run); });
}

void Holiday::GeneralData::MoveTo(const HolidayRun& run) {
    const auto found = FindKept(keptRuns, run);
    std::optional<KeptRun> taken;
    if (found != keptRuns.end()) {
        taken = std::move(*found);
        keptRuns.erase(found);
    }
    if (firstShowHolidayStart) {
        ForgetKept(currentHoliday);
        keptRuns.push_back({currentHoliday, dateStartHoliday, durationHoliday, countInHoliday, canShowMetaAfterHoliday,
                            endingHoliday, std::move(mileStoneTaking)});
    }
    currentStatus = HolidayStatus::None;
    currentHoliday = run.holiday;
    dateStartHoliday = run.start;
    durationHoliday = run.duration;
    timer = nullptr;
    firstShowHolidayStart = taken.has_value();
    countInHoliday = taken ? taken->countInHoliday : 0;
    canShowMetaAfterHoliday = taken && taken->canShowMetaAfterHoliday;
    endingHoliday = taken && taken->endingHoliday;
    mileStoneTaking = taken ? std::move(taken->mileStoneTaking) : std::vector<MileStoneItem>{};
    SetHasChanges(true);
}

void Holiday::GeneralData::ForgetKept(Holidays holiday) {
    std::erase_if(keptRuns, [&](const KeptRun& entry) { return entry.holiday == holiday; });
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
