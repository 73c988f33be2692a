/*
 * Finds the queue of a play type and carries older records over. Queue returns a reference, so
 * what callers add or erase changes the record itself.
 */
#include "mechanics/pocket/pocket_data.hpp"

namespace qb {

REGISTER(PocketData_160);
REGISTER(PocketData);
REGISTER(PoketControllerBinaryBrige);

GIDataList& PocketData_160::Queue(PlayType playType) {
    switch (playType) {
        case PlayType::story: return pocketItemsQueue;
        case PlayType::events: return pocketEventItemsQueue;
        case PlayType::holiday: return pocketHolidayItems;
    }
    throw Error("Неизвестный тип игры");
}

std::shared_ptr<BaseData> PoketControllerBinaryBrige::Brige(std::shared_ptr<BaseData> data) {
    const auto older = std::dynamic_pointer_cast<PocketData>(data);
    // A null record fails the cast too and comes back as it is. A converted one starts with an
    // empty holiday queue.
    if (!older) return data;
    const auto record = std::make_shared<PocketData_160>();
    record->pocketItemsQueue = older->PocketItemsQueue;
    record->pocketEventItemsQueue = older->PocketEventItemsQueue;
    return record;
}

} // namespace qb
