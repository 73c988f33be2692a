#include "meta/rooms/room_helper.hpp"

#include "board/field/play_type_master.hpp"
#include "framework/save/data_manager.hpp"
#include "meta/rooms/select_room_controller.hpp"

namespace qb::RoomHelper {
namespace {

constexpr int kUnknownRoomCount = 2000;

template <class Record>
std::shared_ptr<Record> Saved() {
    return std::dynamic_pointer_cast<Record>(DataManager::TryGetData(SelectRoomData::kRecordName));
}

int IdAt(const std::vector<RoomData>* rooms, int place) {
    return rooms && place >= 0 && place < std::ssize(*rooms) ? std::max(0, (*rooms)[place].RoomId) : 0;
}

} // namespace

int CurrentActiveRoomForBundleStarter() {
    if (const auto older = Saved<OlderSelectRoomData>()) return IdAt(&older->Rooms, older->SelectedRoomID);
    const auto record = DataManager::TryGetData<SelectRoomData>(SelectRoomData::kRecordName);
    return record ? IdAt(record->Rooms.Find(PlayType::story), record->SelectedRoomID) : 0;
}

int CurrentActiveRoom() {
    const auto record = Saved<SelectRoomData>();
    return record ? std::max(0, record->ActiveRoomData(PlayTypeMaster::CurrentPlayType()).RoomId) : 0;
}

int LastActiveRoom() {
    const auto record = Saved<SelectRoomData>();
    if (!record) return 0;
    SelectRoomController::UpdateLastActive(*record);
    return std::max(0, record->ActiveRoomID);
}

int LastRoom() {
    if (const auto older = Saved<OlderSelectRoomData>(); older && older->ActiveRoomID >= 0) {
        return static_cast<int>(older->Rooms.size());
    }
    const auto record = Saved<SelectRoomData>();
    if (!record || record->ActiveRoomID < 0) return kUnknownRoomCount;
    return static_cast<int>(record->Rooms.At(PlayType::story).size());
}

} // namespace qb::RoomHelper
