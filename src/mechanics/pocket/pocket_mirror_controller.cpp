/*
 * Adds items to the pocket's record, and moves the holiday queue out and back in as a single
 * value. TakeRunBack replaces the present queue instead of adding to it, and a null part leaves it
 * empty.
 */
#include "mechanics/pocket/pocket_mirror_controller.hpp"

namespace qb {

REGISTER(PocketMirrorController, Stage{PhaseM2, 310}, SceneBeanController{}, Implements<IPocket>());

void PocketHolder::AddItemToQueue(const ItemPattern& item, PlayType playType) {
    Data().Queue(playType).push_back(Require(item, "the item for the pocket").Copy());
}

Value PocketMirrorController::PutRunAside(Holidays /*holiday*/) {
    // Packed before the clear below, or the part would be empty.
    Value part = ToValue(Data().pocketHolidayItems, Format::Binary);
    Data().pocketHolidayItems.clear();
    Data().SetHasChanges(true);
    return part;
}

void PocketMirrorController::TakeRunBack(Holidays /*holiday*/, const Value& part) {
    Data().pocketHolidayItems = part.IsNull() ? GIDataList{} : FromValue<GIDataList>(part);
    Data().SetHasChanges(true);
}

} // namespace qb
