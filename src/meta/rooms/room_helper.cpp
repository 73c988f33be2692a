/*
 * Works out room numbers from the saved selection record, which can have either of two shapes.
 * Saved gives null for the other shape just as for a missing record, so each function has a
 * fallback number.
 */
#include "meta/rooms/room_helper.hpp"

#include "board/field/play_type_master.hpp"
#include "framework/save/data_manager.hpp"
#include "meta/rooms/select_room_controller.hpp"

namespace qb::RoomHelper {
namespace {

constexpr int kUnknownRoomCount = 2000;

template <class Record>
std::shared_ptr<Record> Saved() {
    return std::dynamic_pointer_cast<Record>(DataManager::TryGetData(SelectRoom::kRecordName));
}

// The place is an index into the list, the result the id stored there. With ids 0 and 4, place 1
// gives 4 and place 2 gives 0, as do a missing list and a negative id.
int IdAt(const std::vector<RoomData>* rooms, int place) {
    return rooms && place >= 0 && place < std::ssize(*rooms) ? std::max(0, (*rooms)[place].RoomId) : 0;
}

} // namespace

int CurrentActiveRoomForBundleStarter() {
    if (const auto older = Saved<SelectRoom::GeneralData>()) return IdAt(&older->Rooms, older->SelectedRoomID);
    const auto record = DataManager::TryGetData<SelectRoom::GeneralData_1_10_0>(SelectRoom::kRecordName);
    return record ? IdAt(record->Rooms.Find(PlayType::story), record->SelectedRoomID) : 0;
}

int CurrentActiveRoom() {
    const auto record = Saved<SelectRoom::GeneralData_1_10_0>();
    return record ? std::max(0, record->ActiveRoomData(PlayTypeMaster::CurrentPlayType()).RoomId) : 0;
}

int LastActiveRoom() {
    const auto record = Saved<SelectRoom::GeneralData_1_10_0>();
    if (!record) return 0;
    SelectRoomController::UpdateLastActive(*record);
    return std::max(0, record->ActiveRoomID);
}

int LastRoom() {
    if (const auto older = Saved<SelectRoom::GeneralData>(); older && older->ActiveRoomID >= 0) {
        return static_cast<int>(older->Rooms.size());
    }
    const auto record = Saved<SelectRoom::GeneralData_1_10_0>();
    // A negative id counts as a record not yet known.
    if (!record || record->ActiveRoomID < 0) return kUnknownRoomCount;
    return static_cast<int>(record->Rooms.At(PlayType::story).size());
}

} // namespace qb::RoomHelper
