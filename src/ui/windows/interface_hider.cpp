#include "ui/windows/interface_hider.hpp"

namespace qb {

REGISTER(InterfaceHider, Stage{PhaseC2, 170});
REGISTER(MetaInterfaceHider, Stage{PhaseM2, 280});

void InterfaceHider::SetInterfacesVisible(bool visible) {
    for (const Ref<UIHiderBase>& hider : m_Hiders) {
        if (hider) hider->DoVisible(visible);
    }
}

void InterfaceHider::Awake() {
    m_Hiders = World::FindAll<UIHiderBase>(Search::All);
    std::erase_if(m_Hiders, [](const Ref<UIHiderBase>& hider) { return !hider->isHudPart; });
}

Routine MetaInterfaceHider::CRT_SetInterfacesVisible(bool visible) {
    co_await EndOfFrame{};
    SetInterfacesVisible(visible);
}

} // namespace qb
