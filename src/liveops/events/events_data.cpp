/*
 * Turns the part of the event record that belongs to one run into a detachable value and back, and
 * keeps a short shelf of such runs. The start rule's flag, the first start date and the shelf
 * itself stay with the record when a run is swapped. Shelved runs are told apart by their stored
 * start alone.
 */
#include "liveops/events/events_data.hpp"

namespace qb {

REGISTER(EventsData);

void EventsData::SetFirstStartEventDate(DateTime date) {
    m_FirsStartEventDate = date;
    m_DateSet = true;
}

void EventsData::Clear() {
    SetStatus(EventStatus::inactive);
    currency = currencyTotalInEvent = refreshShopCount = entrancesInCurrentEvent = 0;
    timeInCurrentEvent = 0;
    Log::Info("Clear Event");
}

DateTime EventsData::RunStart(double progressLength) const {
    // A stored start wins over the timer. Without one, a results timer begun at 12:00 with a
    // progressLength of 3600 gives 11:00.
    if (m_RunStart != DateTime{} || !timer || timer->IsDefault()) return m_RunStart;
    if (Status() == EventStatus::inProgress) return timer->StartTime();
    if (Status() == EventStatus::completed) return timer->StartTime().AddSeconds(-progressLength);
    return m_RunStart;
}

EventRun EventsData::TakeRun() const {
    return {currentEventKey,
            eventStatus,
            currency,
            currencyTotalInEvent,
            timer ? timer->Copy() : nullptr,
            refreshShopCount,
            timeInCurrentEvent,
            entrancesInCurrentEvent,
            currentEvent,
            m_EventType,
            m_RunStart};
}

void EventsData::PutRun(const EventRun& run) {
    currentEventKey = run.currentEventKey;
    eventStatus = run.eventStatus;
    currency = run.currency;
    currencyTotalInEvent = run.currencyTotalInEvent;
    // The timer is held by shared pointer, so it is copied both ways; otherwise the record and the
    // kept run would share one.
    timer = run.timer ? run.timer->Copy() : nullptr;
    refreshShopCount = run.refreshShopCount;
    timeInCurrentEvent = run.timeInCurrentEvent;
    entrancesInCurrentEvent = run.entrancesInCurrentEvent;
    currentEvent = run.currentEvent;
    m_EventType = run.m_EventType;
    m_RunStart = run.m_RunStart;
}

void EventsData::Shelve(KeptEventRun kept) {
    constexpr std::size_t kKept = 3;
    std::erase_if(m_KeptRuns, [&](const KeptEventRun& other) { return other.run.m_RunStart == kept.run.m_RunStart; });
    m_KeptRuns.push_back(std::move(kept));
    // Latest start first, so the cut below drops the oldest: starts on days 1 to 4 leave 4, 3 and
    // 2.
    std::ranges::sort(m_KeptRuns, std::greater{}, [](const KeptEventRun& run) { return run.run.m_RunStart; });
    if (m_KeptRuns.size() > kKept) m_KeptRuns.resize(kKept);
}

std::optional<KeptEventRun> EventsData::Unshelve(DateTime start) {
    const auto found = std::ranges::find(m_KeptRuns, start, [](const KeptEventRun& run) { return run.run.m_RunStart; });
    if (found == m_KeptRuns.end()) return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    KeptEventRun kept = std::move(*found);
    m_KeptRuns.erase(found);
    return kept;
}

} // namespace qb
