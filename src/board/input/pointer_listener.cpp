/*
 * Sets the hover flag at once on entering, but clears it in a routine at the end of the frame.
 */
#include "board/input/pointer_listener.hpp"

namespace qb {

REGISTER(PointerListener);

void PointerListener::OnPointerEnter(const PointerEvent&) {
    m_IsPointerOver = true;
    OnEnter();
}

void PointerListener::OnPointerExit(const PointerEvent&) {
    // On a disabled component OnDisable has already cleared the flag, without raising OnExit.
    if (IsActiveAndEnabled()) StartRoutine(WaitNextFrameCrt());
}

Routine PointerListener::WaitNextFrameCrt() {
    co_await EndOfFrame{};
    m_IsPointerOver = false;
    OnExit();
}

} // namespace qb
