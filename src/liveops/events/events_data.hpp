#pragma once

#include "framework/save/base_data.hpp"
#include "framework/time/ref_timer.hpp"
#include "liveops/events/event_status.hpp"

namespace qb {

/// The saved state of the event that runs, or ran last.
struct EventsData : BaseData {
    /// The event's id in analytics.
    int currentEventKey = 1;
    int eventStatus = 0;
    int currency = 0;
    /// All that was earned, whatever has been spent.
    int currencyTotalInEvent = 0;
    /// Of the present phase: waiting, progress or results.
    std::shared_ptr<RefTimer> timer;
    /// Paid refreshes of the reward shop.
    int refreshShopCount = 0;
    /// The start rule has been met, and no event has started since.
    bool eventRequirements = false;
    float timeInCurrentEvent = 0;
    /// Visits to the event's board.
    int entrancesInCurrentEvent = 0;
    EventNumber currentEvent = EventNumber::event0;
    EventContentType m_EventType = EventContentType::Standart;
    /// All battle passes keep the rhythm of the first.
    DateTime m_FirsStartEventDate;
    bool m_DateSet = false;

    EventStatus Status() const { return static_cast<EventStatus>(eventStatus); }
    void SetStatus(EventStatus status) { eventStatus = static_cast<int>(status); }
    void SetFirstStartEventDate(DateTime date);
    /// Forgets the player's progress, but not which event it was or when.
    void Clear();

    DESCRIBE(EventsData, (BaseData), currentEventKey, eventStatus, currency, currencyTotalInEvent, timer,
             refreshShopCount, eventRequirements, timeInCurrentEvent, entrancesInCurrentEvent, currentEvent,
             m_EventType, m_FirsStartEventDate, m_DateSet)
};

} // namespace qb
