#pragma once

#include "engine/ui/pointer_events.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Knows whether the pointer is over its piece of the interface. Leaving takes effect at the end of the frame, so that
/// a drop made by lifting the finger still finds the pointer there.
class PointerListener : public Component, public IPointerHoverHandler {
public:
    Event<> OnEnter;
    Event<> OnExit;

    bool IsPointerOver() const { return m_IsPointerOver; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnDisable() override { m_IsPointerOver = false; }
    Routine WaitNextFrameCrt();

    bool m_IsPointerOver = false;

    DESCRIBE(PointerListener, (Component))
};

} // namespace qb
