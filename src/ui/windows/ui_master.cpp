#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(UIMaster, Stage{PhaseM2, 140}, Stage{PhaseC2, 490});
REGISTER(UIContainer);
REGISTER(UIContainerMeta);
REGISTER(HideOnSceneLeave);

Routine UIMaster::HideObjects() {
    co_await EndOfFrame{};
    for (const Ref<HideOnSceneLeave>& marker : World::FindAll<HideOnSceneLeave>()) marker->SetActive(false);
}

} // namespace qb
