/*
 * Decides which events are on offer and tells the controller when the rule for starting them is
 * met. A config flag picks between a manager that offers one event at a time, in a cycle, and one
 * that offers the whole schedule. The count of completed tasks is read once at Init and then
 * raised by each completion heard.
 */
#include "liveops/events/events_managers.hpp"

#include "content/resources/balance_master.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

int CountEvents() { return static_cast<int>(ScheduledEvents(*BalanceMaster::GetConstantsConfig()).size()); }

// A bundle that gives no config is left out, so positions here need not match those in `numbers`.
EventConfigList LoadConfigs(const std::vector<EventNumber>& numbers) {
    EventConfigList configs;
    for (const EventNumber number : numbers) {
        if (auto config = EventBundleLoader::LoadBundle(EnumName(number))) configs.push_back(std::move(config));
    }
    return configs;
}

} // namespace

std::vector<EventNumber> ScheduledEvents(const GameConstantsConfig& constants) {
    constexpr int kSlots = static_cast<int>(EventNumber::event4) + 1;
    std::vector<EventNumber> events;
    // A count above kSlots is cut to it; zero or less gives an empty list.
    for (int number = 0; number < std::min(constants.GetInt("CountEvents"), kSlots); ++number) {
        events.push_back(static_cast<EventNumber>(number));
    }
    return events;
}

std::shared_ptr<IEventsManager> IEventsManager::Create(Ref<EventsController> controller) {
    if (BalanceMaster::GetFlagsConfig()->GetInt("EventsManager") != 0) {
        return std::make_shared<AutoEventsManager>(std::move(controller));
    }
    return std::make_shared<OldEventsManager>(std::move(controller));
}

void EventsManager::Init() {
    m_RequiredTasks = BalanceMaster::GetConstantsConfig()->GetInt("StartEventsAfterTasksSum", m_DefaultRequiredTasks);
    const Ref<TasksMirrorController> orders = TasksMirrorController::Instance();
    if (!orders) return;
    m_TasksCompleted = orders->GetAmountAllCompletedTasks();
    // Dropping the old subscription first keeps a repeated Init from counting each task twice.
    orders->OnTaskCompleted.UnsubscribeAll(this);
    orders->OnTaskCompleted.Subscribe(this, &EventsManager::AtTaskCompleted);
}

void EventsManager::CheckAvailableEvent() const {
    if (IsStartRuleMet()) m_EventsController->ApplyEventRequirements();
}

void EventsManager::AtTaskCompleted(TaskKey) {
    ++m_TasksCompleted;
    CheckAvailableEvent();
}

EventConfigList AutoEventsManager::GetAvailableConfigs() {
    // The first list that is not empty is kept and spares later loads; an empty one is tried again
    // on the next call.
    if (m_Configs.empty()) m_Configs = LoadConfigs({CurrentEventIndex()});
    return m_Configs;
}

std::vector<EventNumber> AutoEventsManager::GetAvailableEvents() const {
    if (HasBegun(m_EventsController->GetEventStatus())) return {};
    return {CurrentEventIndex()};
}

void AutoEventsManager::Init() {
    EventsManager::Init();
    // Checked at once, so that a rule already met need not wait for another task. It comes after
    // the base Init, which reads the threshold and the count.
    CheckAvailableEvent();
}

bool AutoEventsManager::IsStartRuleMet() const {
    return TestingFlags::GetValue("EventReady") || EventsManager::IsStartRuleMet();
}

EventNumber AutoEventsManager::CurrentEventIndex() const {
    if (!m_EventsController->GetTimer()) return EventNumber::event0;
    const EventNumber current = m_EventsController->CurrentEvent();
    if (HasBegun(m_EventsController->GetEventStatus())) return current;
    const int next = static_cast<int>(current) + 1;
    // Wraps at the end of the schedule: with three events, event1 leads to event2, and event2 back
    // to event0.
    return next < CountEvents() ? static_cast<EventNumber>(next) : EventNumber::event0;
}

EventConfigList OldEventsManager::GetAvailableConfigs() { return LoadConfigs(GetAvailableEvents()); }

std::vector<EventNumber> OldEventsManager::GetAvailableEvents() const {
    // The whole schedule, whether or not an event has begun.
    return ScheduledEvents(*BalanceMaster::GetConstantsConfig());
}

} // namespace qb
