/*
 * Passes an event's type, currency and status on to its modules and chooses the type of content
 * for an event. The constructor links each module to the event's data before anything is sent.
 */
#include "liveops/events/event_modules.hpp"

#include "content/resources/balance_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"

namespace qb {

EventModulesManager::EventModulesManager(std::optional<EventModules> modules, Ref<IEventDataController> eventData)
    : m_EventModules(std::move(modules)), m_EventData(std::move(eventData)) {
    // Uses the member, since the parameter has already been moved from.
    for (const auto& module : Modules()) module->Link(m_EventData);
}

void EventModulesManager::ChangeEventType() const {
    for (const auto& module : Modules()) module->ChangedEventType(m_EventData->GetEventType());
}

void EventModulesManager::SendCurrentCurrency() const {
    for (const auto& module : Modules()) module->ChangedEventCurrency(m_EventData->GetCurrency());
}

void EventModulesManager::SendChangeEventStatus(EventStatus status) const {
    for (const auto& module : Modules()) module->ChangeEventStatus(status);
}

EventModules EventModulesManager::Modules() const {
    if (!m_EventModules) Log::Info("Attempt to access uncollected hanlders");
    // Without a collected list the result is empty, so the loops above do nothing.
    return m_EventModules.value_or(EventModules{});
}

EventModules CollectorHandlers::Collect() {
    if (const auto module = BattlePassController::Instance().As<IEventModule>()) return {module};
    Log::Info("Не получилось привести контроллер к интерфейсу IEventHandler");
    return {};
}

EventContentType EventTypeSelector::GetActualEventType(const IEventDataController& data) {
    // An event that is not inactive keeps its own type, so a changed flag cannot switch it midway.
    if (data.GetEventStatus() != EventStatus::inactive) return data.GetEventType();

    const int type = BalanceMaster::GetFlagsConfig()->GetInt("SelectEventType");
    // The cast needs this check: -1 or a number above BattlePassShort falls back to Standart. A
    // type added after BattlePassShort would be refused until the bound moves.
    if (type < 0 || type > static_cast<int>(EventContentType::BattlePassShort)) {
        Log::Error("The flag SelectEventType names no type of event: {}", type);
        return EventContentType::Standart;
    }
    return static_cast<EventContentType>(type);
}

} // namespace qb
