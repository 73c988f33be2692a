/*
 * Keeps the record of the holiday run in play, the earlier runs and the parts shelved for them.
 * MoveTo swaps the held run with a kept one, while Shelve and Unshelve store and return a run's
 * parts. Tidy follows each addition, so the lists stay bounded.
 */
#include "liveops/holidays/holiday_data.hpp"

namespace qb {

REGISTER(Holiday::GeneralData);

namespace {

auto FindKept(std::vector<Holiday::KeptRun>& kept, const HolidayRun& run) {
    return std::ranges::find_if(kept, [&](const Holiday::KeptRun& entry) { return entry.IsRun(run); });
}

/// Keeps the latest runs of each holiday, and the parts of those runs and of the one held.
void Tidy(Holiday::GeneralData& record) {
    // Newest first, because the count below keeps the entries that it meets first. Were the limit
    // 2, the third newest run of a holiday would go.
    std::ranges::stable_sort(record.keptRuns, std::ranges::greater{}, &Holiday::KeptRun::start);
    std::map<Holidays, int> seen;
    std::erase_if(record.keptRuns, [&](const Holiday::KeptRun& entry) {
        return ++seen[entry.holiday] > Holiday::GeneralData::kKeptOfEachHoliday;
    });
    // Has to follow the trimming of the runs, so that the parts of a run just dropped go with it.
    std::erase_if(record.shelvedParts, [&](const Holiday::ShelvedParts& parts) {
        const HolidayRun run{parts.holiday, parts.start, 0};
        return !record.Holds(run) && !record.Keeps(run);
    });
}

} // namespace

bool Holiday::GeneralData::Keeps(const HolidayRun& run) const {
    return std::ranges::any_of(keptRuns, [&](const KeptRun& entry) { return entry.IsRun(run); });
}

// The wanted run is taken out of the list before the held one is pushed, as the push could
// invalidate the iterator. A run that was not kept starts with zero count and no milestones.
void Holiday::GeneralData::MoveTo(const HolidayRun& run) {
    const auto found = FindKept(keptRuns, run);
    std::optional<KeptRun> taken;
    if (found != keptRuns.end()) {
        taken = std::move(*found);
        keptRuns.erase(found);
    }
    // A run that never started has nothing worth keeping.
    if (firstShowHolidayStart) {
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
    // Comes after the fields name the new run: it has left keptRuns, so only being held saves its
    // shelved parts.
    Tidy(*this);
    SetHasChanges(true);
}

// The recorded holder comes first, then the held run if it has started, then the kept run with the
// latest start.
std::optional<HolidayRun> Holiday::GeneralData::PartsHolder() const {
    if (partsHoliday != Holidays::None) return HolidayRun{partsHoliday, partsStart, 0};
    if (firstShowHolidayStart) return Run();
    const auto latest = std::ranges::max_element(keptRuns, {}, &KeptRun::start);
    if (latest != keptRuns.end()) return latest->Run();
    return std::nullopt;
}

// Parts already shelved for the same holiday and start are replaced. Tidy drops the new ones at
// once if their run is neither held nor kept.
void Holiday::GeneralData::Shelve(ShelvedParts parts) {
    std::erase_if(shelvedParts, [&](const ShelvedParts& entry) {
        return entry.holiday == parts.holiday && entry.start == parts.start;
    });
    shelvedParts.push_back(std::move(parts));
    Tidy(*this);
    SetHasChanges(true);
}

// Hands the parts over for good: a second call for the same run finds nothing.
std::optional<Holiday::ShelvedParts> Holiday::GeneralData::Unshelve(const HolidayRun& run) {
    const auto found = std::ranges::find_if(shelvedParts, [&](const ShelvedParts& entry) { return entry.IsRun(run); });
    if (found == shelvedParts.end()) return std::nullopt;
    ShelvedParts parts = std::move(*found);
    shelvedParts.erase(found);
    SetHasChanges(true);
    return parts;
}

// Adds only what is missing. With milestone 5 already taken and configs for 5 and 10, 5 keeps its
// mark and 10 is added as not taken.
void Holiday::GeneralData::SetData(const std::vector<MilestoneConfig>& configs) {
    for (const MilestoneConfig& config : configs) {
        if (std::ranges::find(mileStoneTaking, config.amountTask, &MileStoneItem::taskNumber) != mileStoneTaking.end())
            continue;
        mileStoneTaking.push_back({config.amountTask, false});
    }
}

} // namespace qb
