#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(UIMaster, STAGES_UIMASTER);
REGISTER(UIContainer);
REGISTER(UIContainerMeta);
REGISTER(HideOnSceneLeave);

Routine UIMaster::HideObjects() {
    co_await EndOfFrame{};
    for (const Ref<HideOnSceneLeave>& marker : World::FindAll<HideOnSceneLeave>()) marker->SetActive(false);
}

} // namespace qb
