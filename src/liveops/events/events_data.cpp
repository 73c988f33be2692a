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

} // namespace qb
