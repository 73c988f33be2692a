/*
 * Switches the hiders gathered in Awake, at once or, for a show while the story holds the windows,
 * from a routine that checks again each frame.
 */
#include "ui/windows/interface_hider.hpp"

#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(InterfaceHider, Stage{PhaseC2, 170});
REGISTER(MetaInterfaceHider, Stage{PhaseM2, 280});

namespace {

bool IsStoryHolding() {
    const Ref<WindowsController> stack = WindowsController::Instance();
    return stack && stack->HoldsWindows();
}

} // namespace

void InterfaceHider::SetInterfacesVisible(bool visible) {
    const int request = ++m_Requests;
    if (visible && IsStoryHolding()) {
        StartRoutine(CRT_ShowWhenFree(request));
        return;
    }
    Apply(visible);
}

void InterfaceHider::Apply(bool visible) {
    for (const Ref<UIHiderBase>& hider : m_Hiders) {
        // A hider found in Awake may be gone by now.
        if (hider) hider->DoVisible(visible);
    }
}

Routine InterfaceHider::CRT_ShowWhenFree(int request) {
    do {
        co_await NextFrame{};
    } while (IsStoryHolding());
    // If show 3 waits and a hide comes as 4, the numbers differ and the display stays hidden.
    if (request == m_Requests) Apply(true);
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
