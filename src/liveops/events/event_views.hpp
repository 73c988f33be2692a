#pragma once

#include "framework/time/tween_timer.hpp"
#include "liveops/events/event_config.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class EventResourceProvider;
class EventsController;

// What the events controller shows. Events have no button and no window yet, so no scene holds these.

class EventMainButton : public Component {
public:
    void AddCallback(Callback<>) {}
    void SetTimerStatus(TimerStatus) {}
    void SetTimeActive(bool) {}
    void UpdateIcon(const EventsController&, const EventResourceProvider&) {}

    DESCRIBE(EventMainButton, (Component))
};

class EventWindow : public Window {
public:
    /// The player has chosen this event.
    Event<EventNumber> OnStartEvent;

    void Init(Ref<EventsController>) {}
    void SetData(const EventConfigList&, EventStatus, EventNumber) {}

    DESCRIBE(EventWindow, (Window))
};

} // namespace qb
