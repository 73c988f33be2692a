/*
 * Resolves the art folder of the current event on each request, falling back to event0 without a
 * controller.
 */
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

std::string EventResourcePathHolder::GetEventPath() const {
    if (!m_EventsController) Log::Info("At select event path in EventResourcesPathHandler EventsController is null");
    const EventNumber number = m_EventsController ? m_EventsController->GetEventNumber() : EventNumber::event0;
    return std::string(EnumName(number <= EventNumber::event2 ? number : EventNumber::event0));
}

// Asks Contains first, so a missing template gives null without a load.
Ref<Node> EventResourceProvider::GetTemplate(std::string_view name) const {
    const std::string path = Path(name);
    return Resources().Contains(path) ? LoadTemplate(path) : nullptr;
}

} // namespace qb
