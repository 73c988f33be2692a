#include "board/field/play_type_master.hpp"

#include "engine/storage/prefs.hpp"

namespace qb {

REGISTER(PlayTypeData);
REGISTER(PlayTypeMaster, Stage{PhaseM2, 20}, Stage{PhaseC2, 30});
REGISTER(PlayTypeMasterBrige);

namespace {

RunState<std::optional<Holidays>> g_Holiday;
RunState<std::optional<HolidayStatus>> g_HolidayStatus;

} // namespace

PlayTypeData::PlayTypeData() : _playType(static_cast<PlayType>(Prefs::GetInt("EventsController_CurrentPlayType"))) {}

PlayType PlayTypeMaster::CurrentPlayType() {
    return Instance() && Instance()->HasData() ? Instance()->Data()._playType : PlayType::story;
}

Holidays PlayTypeMaster::CurrentHoliday() { return g_Holiday->value_or(Holidays::None); }

void PlayTypeMaster::SetCurrentHoliday(Holidays holiday) { *g_Holiday = holiday; }

HolidayStatus PlayTypeMaster::CurrentHolidayStatus() { return g_HolidayStatus->value_or(HolidayStatus::None); }

void PlayTypeMaster::SetCurrentHolidayStatus(HolidayStatus status) { *g_HolidayStatus = status; }

std::shared_ptr<BaseData> PlayTypeMasterBrige::Brige(std::shared_ptr<BaseData> data) {
    const auto record = std::dynamic_pointer_cast<PlayTypeData>(data);
    if (record && record->_playType == PlayType::holiday) record->_playType = PlayType::story;
    return data;
}

} // namespace qb
