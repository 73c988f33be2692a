/*
 * Turns pointer callbacks into events that can be subscribed to, one per EventTriggerType. On and
 * the handlers index the same array by enum value, and the Takes methods look at its subscribers
 * to tell whether clicks, presses or drags are wanted, so the answer changes as listeners come and
 * go.
 */
#pragma once

#include <array>

#include "engine/ui/pointer_events.hpp"

namespace engine {

// The values index m_Events, so they must run from 0 without gaps, with EndDrag last.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

/// Offers its node's pointer events for subscription: `trigger->On(EventTriggerType::Drag).Subscribe(this, ...)`.
/// Clicks, presses and drags that nobody listens to pass on to the nodes above.
class EventTrigger : public Component,
                     public IPointerClickHandler,
                     public IPointerPressHandler,
                     public IPointerHoverHandler,
                     public IDragHandler {
public:
    // The reference points into the trigger itself, so it must not be kept beyond the trigger's
    // life.
    Event<PointerEvent>& On(EventTriggerType type) { return m_Events.at(static_cast<std::size_t>(type)); }

    DESCRIBE(EventTrigger, (Component))

private:
    using enum EventTriggerType;

    bool IsHeard(EventTriggerType type) const { return m_Events.at(static_cast<std::size_t>(type)).HasSubscribers(); }

    bool TakesClicks() const override { return IsHeard(PointerClick); }
    // A listener for either half is enough to claim the press, even one for PointerUp alone.
    bool TakesPresses() const override { return IsHeard(PointerDown) || IsHeard(PointerUp); }
    bool TakesDrags() const override;

    void OnPointerEnter(const PointerEvent& event) override { On(PointerEnter)(event); }
    void OnPointerExit(const PointerEvent& event) override { On(PointerExit)(event); }
    void OnPointerDown(const PointerEvent& event) override { On(PointerDown)(event); }
    void OnPointerUp(const PointerEvent& event) override { On(PointerUp)(event); }
    void OnPointerClick(const PointerEvent& event) override { On(PointerClick)(event); }
    void OnPotentialDrag(const PointerEvent& event) override { On(PotentialDrag)(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(BeginDrag)(event); }
    void OnDrag(const PointerEvent& event) override { On(Drag)(event); }
    void OnEndDrag(const PointerEvent& event) override { On(EndDrag)(event); }

    // EndDrag + 1 is 9, one slot for each type.
    std::array<Event<PointerEvent>, static_cast<std::size_t>(EndDrag) + 1> m_Events;
};

} // namespace engine
