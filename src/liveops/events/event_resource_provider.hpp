#pragma once

#include "liveops/events/event_modules.hpp"

namespace qb {

/// Names the folder of the current event's art.
class EventResourcePathHolder {
public:
    explicit EventResourcePathHolder(Ref<IEventDataController> events) : m_EventsController(std::move(events)) {}

    /// Only the first three events have a folder of their own; the others borrow the first's.
    std::string GetEventPath() const;

private:
    Ref<IEventDataController> m_EventsController;
};

/// The packaged art of whichever event is current at the time of asking: "Events/event1/IconButton".
class EventResourceProvider {
public:
    explicit EventResourceProvider(Ref<IEventDataController> events) : m_PathHolder(std::move(events)) {}

    /// Null when the event has no such resource.
    template <class T>
    std::shared_ptr<T> GetData(std::string_view name) const {
        return Resources().Load<T>(Path(name));
    }
    /// A template of the event's, such as its pages; empty when it has none.
    Ref<Node> GetTemplate(std::string_view name) const;

private:
    std::string Path(std::string_view name) const {
        return fmt::format("Events/{}/{}", m_PathHolder.GetEventPath(), name);
    }

    EventResourcePathHolder m_PathHolder;
};

} // namespace qb
