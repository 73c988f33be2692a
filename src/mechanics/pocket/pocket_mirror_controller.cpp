#include "mechanics/pocket/pocket_mirror_controller.hpp"

#include "board/field/holiday_runs.hpp"

namespace qb {

REGISTER(PocketMirrorController, Stage{PhaseM2, 310}, SceneBeanController{}, Implements<IPocket>());

void PocketHolder::AddItemToQueue(const ItemPattern& item, PlayType playType) {
    Data().Queue(playType).push_back(Require(item, "the item for the pocket").Copy());
}

void PocketMirrorController::Init() { IHolidayRuns::Listen(this, &PocketMirrorController::AtNewHolidayRun); }

void PocketMirrorController::AtNewHolidayRun() {
    Data().pocketHolidayItems.clear();
    Data().SetHasChanges(true);
}

} // namespace qb
