/*
 * Claims drags as soon as one of the four drag events has a subscriber.
 */
#include "engine/ui/event_trigger.hpp"

#include "engine/core/reflection.hpp"

namespace engine {

REGISTER(EventTrigger);

bool EventTrigger::TakesDrags() const {
    return IsHeard(PotentialDrag) || IsHeard(BeginDrag) || IsHeard(Drag) || IsHeard(EndDrag);
}

} // namespace engine
