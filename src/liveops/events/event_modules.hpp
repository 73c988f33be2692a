#pragma once

#include "liveops/events/event_status.hpp"

namespace qb {

class RefTimer;

/// What the parts that build on an event may read of it.
class IEventDataController {
public:
    virtual EventNumber GetEventNumber() const = 0;
    virtual int GetCurrency() const = 0;
    virtual EventContentType GetEventType() const = 0;
    /// In the room scene it is `available` until the event's bundle is open, so that nothing is shown without content.
    virtual EventStatus GetEventStatus() const = 0;
    /// The seconds left of the present phase; 0 without a timer.
    virtual float GetEventTimeLeft() const = 0;
    virtual std::shared_ptr<RefTimer> GetTimer() const = 0;
    /// For how many seconds an event's results are shown.
    virtual float GetCompletePeriodTime() const = 0;

protected:
    ~IEventDataController() = default;
};

/// A controller that builds on the running event.
class IEventModule {
public:
    virtual void Link(Ref<IEventDataController> eventData) = 0;
    virtual void ChangedEventType(EventContentType type) = 0;
    virtual void ChangedEventCurrency(int amount) = 0;
    virtual void ChangeEventStatus(EventStatus status) = 0;

protected:
    ~IEventModule() = default;
};

using EventModules = std::vector<Ref<IEventModule>>;

/// A controller whose record belongs to the event's run. When a run ends, or the clock is set back before the run, the
/// events controller puts the run aside with each part; a run that the clock comes back inside is taken back whole, and
/// a new one starts with every part empty.
class IEventRunPart {
public:
    /// The name under which a kept run holds the part; the same in both scenes.
    virtual std::string_view RunPartName() const = 0;
    /// What the record holds of the run, which it then forgets.
    virtual Value PutRunAside() = 0;
    /// What a kept run held, or null for a run that starts empty.
    virtual void TakeRunBack(const Value& part) = 0;
    /// What the player has gained in the run through the part by their own doing (levels, purchases), never what the
    /// clock alone changes, for whatever compares runs; null for a part that holds nothing of the kind.
    virtual Value RunProgress() const = 0;

protected:
    ~IEventRunPart() = default;
};

/// Passes the event's changes on to its modules, in scene order.
class EventModulesManager {
public:
    /// Links every module. Without a list, which means that the scene was never linked, it can only complain.
    EventModulesManager(std::optional<EventModules> modules, Ref<IEventDataController> eventData);

    void ChangeEventType() const;
    void SendCurrentCurrency() const;
    void SendChangeEventStatus(EventStatus status) const;

private:
    EventModules Modules() const;

    std::optional<EventModules> m_EventModules;
    Ref<IEventDataController> m_EventData;
};

namespace CollectorHandlers {
/// The battle pass, where the scene has one.
EventModules Collect();
} // namespace CollectorHandlers

namespace EventTypeSelector {
/// The flags choose the type of the next event; one that has begun keeps its own.
EventContentType GetActualEventType(const IEventDataController& data);
} // namespace EventTypeSelector

} // namespace qb
