/*
 * Waits for the end of the frame, then switches off the listed objects one by one.
 */
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(UIMaster, Stage{PhaseM2, 140}, Stage{PhaseC2, 490});
REGISTER(UIContainer);
REGISTER(UIContainerMeta);

Routine UIMaster::HideObjects() {
    co_await EndOfFrame{};
    for (const Ref<Node>& object : objectsToHide) object->SetActive(false);
}

} // namespace qb
