#pragma once

#include "framework/save/base_data.hpp"
#include "framework/time/ref_timer.hpp"
#include "liveops/events/event_status.hpp"

namespace qb {

/// What belongs to one run of an event: which event, its phase and what the player has gained in it.
struct EventRun {
    int currentEventKey = 1;
    int eventStatus = 0;
    int currency = 0;
    int currencyTotalInEvent = 0;
    std::shared_ptr<RefTimer> timer;
    int refreshShopCount = 0;
    float timeInCurrentEvent = 0;
    int entrancesInCurrentEvent = 0;
    EventNumber currentEvent = EventNumber::event0;
    EventContentType m_EventType = EventContentType::Standart;
    DateTime m_RunStart;

    DESCRIBE(EventRun, (), currentEventKey, eventStatus, currency, currencyTotalInEvent, timer, refreshShopCount,
             timeInCurrentEvent, entrancesInCurrentEvent, currentEvent, m_EventType, m_RunStart)
};

/// A run that the record no longer holds but that may be the player's again: one that a clock set ahead ended, or one
/// that the clock only glimpsed before it was set back. It keeps what each module of the event held of it, by name.
struct KeptEventRun {
    EventRun run;
    OrderedMap<std::string, Value> parts;

    DESCRIBE(KeptEventRun, (), run, parts)
};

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
    /// When the run that the record holds began: the start of its progress. A record from before it was kept tells it
    /// by its timer.
    DateTime m_RunStart;
    /// Runs put aside, the latest few by their start.
    std::vector<KeptEventRun> m_KeptRuns;

    EventStatus Status() const { return static_cast<EventStatus>(eventStatus); }
    void SetStatus(EventStatus status) { eventStatus = static_cast<int>(status); }
    void SetFirstStartEventDate(DateTime date);
    /// Forgets the player's progress, but not which event it was or when.
    void Clear();

    /// The start of the run held, or the default while none has begun. `progressLength` is the length of a progress
    /// phase, from which a record that lacks the start finds it.
    DateTime RunStart(double progressLength) const;
    EventRun TakeRun() const;
    void PutRun(const EventRun& run);
    /// Keeps the run on the shelf in place of one of the same start, and only the latest few.
    void Shelve(KeptEventRun kept);
    /// Takes the kept run of that start off the shelf.
    std::optional<KeptEventRun> Unshelve(DateTime start);

    DESCRIBE(EventsData, (BaseData), currentEventKey, eventStatus, currency, currencyTotalInEvent, timer,
             refreshShopCount, eventRequirements, timeInCurrentEvent, entrancesInCurrentEvent, currentEvent,
             m_EventType, m_FirsStartEventDate, m_DateSet, m_RunStart, m_KeptRuns)
};

} // namespace qb
