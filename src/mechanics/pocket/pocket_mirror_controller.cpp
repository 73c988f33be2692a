#include "mechanics/pocket/pocket_mirror_controller.hpp"

#include "liveops/holidays/holidays_controller.hpp"

namespace qb {

REGISTER(PocketMirrorController, Stage{PhaseM2, 310}, SceneBeanController{}, Implements<IPocket>());

void PocketHolder::AddItemToQueue(const ItemPattern& item, PlayType playType) {
    Data().Queue(playType).push_back(Require(item, "the item for the pocket").Copy());
}

void PocketMirrorController::Init() {
    HolidaysController::ListenToNewRuns(this, &PocketMirrorController::AtNewHolidayRun);
}

void PocketMirrorController::AtNewHolidayRun() {
    Data().pocketHolidayItems.clear();
    Data().SetHasChanges(true);
}

} // namespace qb
