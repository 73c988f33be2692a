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
    m_Data = {RefDateTime::Now(), WatchedToday() + 1};
    return BalanceMaster::GetConstantsConfig()->GetInt("EnergyAddAds");
}

int EnergyAdsController::WatchedToday() const {
    return m_Data.savedAtDay.Value().Date() == TimeMaster::StartOfDay() ? m_Data.adsWatched : 0;
}

} // namespace qb
