#pragma once

#include "liveops/events/event_config.hpp"

namespace qb {

class EventsController;
class GameConstantsConfig;
struct TaskKey;

/// The festivals that take turns, from event0: as many as the constants' CountEvents, within the slots.
std::vector<EventNumber> ScheduledEvents(const GameConstantsConfig& constants);

/// Decides which events are on offer, and tells the controller when the player has completed enough orders for one.
class IEventsManager : public Object {
public:
    /// The kind that the flags ask for.
    static std::shared_ptr<IEventsManager> Create(Ref<EventsController> controller);

    virtual EventConfigList GetAvailableConfigs() = 0;
    /// The controller starts the first.
    virtual std::vector<EventNumber> GetAvailableEvents() const = 0;
    /// Counts the orders afresh. It may be called any number of times.
    virtual void Init() = 0;
};

/// Counts the completed orders, which only the room scene knows of.
class EventsManager : public IEventsManager {
public:
    EventsManager(Ref<EventsController> controller, int defaultRequiredTasks)
        : m_EventsController(std::move(controller)), m_DefaultRequiredTasks(defaultRequiredTasks) {}

    void Init() override;

protected:
    virtual bool IsStartRuleMet() const { return m_TasksCompleted >= m_RequiredTasks; }
    void CheckAvailableEvent() const;

    Ref<EventsController> m_EventsController;

private:
    void AtTaskCompleted(TaskKey);

    int m_DefaultRequiredTasks;
    int m_RequiredTasks = 0;
    int m_TasksCompleted = 0;
};

/// Offers one event at a time, each in its turn, and starts it without waiting for another order.
class AutoEventsManager : public EventsManager {
public:
    explicit AutoEventsManager(Ref<EventsController> controller) : EventsManager(std::move(controller), 17) {}

    /// The first definition that it finds is kept for the scene.
    EventConfigList GetAvailableConfigs() override;
    std::vector<EventNumber> GetAvailableEvents() const override;
    void Init() override;

private:
    bool IsStartRuleMet() const override;
    EventNumber CurrentEventIndex() const;

    EventConfigList m_Configs;
};

/// Offers every event at once, whatever the status, and looks at the start rule only when an order is completed.
class OldEventsManager : public EventsManager {
public:
    explicit OldEventsManager(Ref<EventsController> controller) : EventsManager(std::move(controller), 0) {}

    EventConfigList GetAvailableConfigs() override;
    std::vector<EventNumber> GetAvailableEvents() const override;
};

} // namespace qb
