/*
 * Counts watched advertisements by day; a count from an earlier day reads as 0, so nothing has to
 * reset it at midnight.
 */
#include "economy/energy/energy_ads_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

REGISTER(EnergyAdsController, Stage{PhaseM2, 410});

int EnergyAdsController::AdsLeft() const {
    const auto constants = BalanceMaster::GetConstantsConfig();
    return constants->GetInt("AllowAds") == 1 ? constants->GetInt("CountAdsPerDay") - WatchedToday() : 0;
}

int EnergyAdsController::CountWatched() {
    // Read before the day is moved on: afterwards yesterday's 5 would pass for today's and give 6
    // instead of 1.
    const int watched = WatchedToday() + 1;
    // A clock set back leaves the day of the last watch as it was.
    if (TimeMaster::IsNewDay(m_Data.savedAtDay.Value())) m_Data.savedAtDay = RefDateTime::Now();
    m_Data.adsWatched = watched;
    return BalanceMaster::GetConstantsConfig()->GetInt("EnergyAddAds");
}

int EnergyAdsController::WatchedToday() const {
    return TimeMaster::IsNewDay(m_Data.savedAtDay.Value()) ? 0 : m_Data.adsWatched;
}

} // namespace qb
