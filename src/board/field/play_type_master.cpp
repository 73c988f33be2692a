/*
 * Keeps the play type in a saved record and the current holiday's facts in run-wide state outside
 * any controller, so these facts can be read without an instance. Reading the play type falls back
 * to the story when there is no controller or record, but changing it needs both. The bridge step
 * edits the record itself as it passes through.
 */
#include "board/field/play_type_master.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

REGISTER(PlayTypeData);
REGISTER(PlayTypeMaster, Stage{PhaseM2, 20}, Stage{PhaseC2, 30});
REGISTER(PlayTypeMasterBrige);

namespace {

RunState<std::optional<Holidays>> g_Holiday;
RunState<std::optional<HolidayStatus>> g_HolidayStatus;
RunState<std::optional<DateTime>> g_HolidayEnd;

} // namespace

PlayTypeData::PlayTypeData() : _playType(static_cast<PlayType>(Prefs::GetInt("EventsController_CurrentPlayType"))) {}

PlayType PlayTypeMaster::CurrentPlayType() {
    return Instance() && Instance()->HasData() ? Instance()->Data()._playType : PlayType::story;
}

void PlayTypeMaster::Set(PlayType playType) {
    PlayTypeData& record = Instance()->Data();
    record._playType = playType;
    record.SetHasChanges(true);
}

Holidays PlayTypeMaster::CurrentHoliday() { return g_Holiday->value_or(Holidays::None); }

void PlayTypeMaster::SetCurrentHoliday(Holidays holiday) { *g_Holiday = holiday; }

HolidayStatus PlayTypeMaster::CurrentHolidayStatus() { return g_HolidayStatus->value_or(HolidayStatus::None); }

void PlayTypeMaster::SetCurrentHolidayStatus(HolidayStatus status) { *g_HolidayStatus = status; }

// An end 30 seconds ahead gives 30; one that passed 10 seconds ago would give -10 and is raised to
// 0.
float PlayTypeMaster::CurrentHolidayTimeLeft() {
    if (!g_HolidayEnd->has_value()) return 0;
    return std::max(0.0f, static_cast<float>((**g_HolidayEnd - TimeMaster::Now()).TotalSeconds()));
}

std::optional<DateTime> PlayTypeMaster::CurrentHolidayEnd() { return *g_HolidayEnd; }

void PlayTypeMaster::SetCurrentHolidayEnd(std::optional<DateTime> end) { *g_HolidayEnd = end; }

// Records of other types, and those in story or event play, pass through unchanged.
std::shared_ptr<BaseData> PlayTypeMasterBrige::Brige(std::shared_ptr<BaseData> data) {
    const auto record = std::dynamic_pointer_cast<PlayTypeData>(data);
    if (record && record->_playType == PlayType::holiday) record->_playType = PlayType::story;
    return data;
}

} // namespace qb
