#pragma once

#include "framework/startup/controller.hpp"
#include "framework/time/ref_date_time.hpp"

namespace qb {

/// The older daily count of energy advertisements. NoEnergyController has taken over: the game does not consult this
/// one, and its record is never loaded or saved.
class EnergyAdsController : public Controller<EnergyAdsController> {
public:
    struct EnergyAdsData {
        RefDateTime savedAtDay;
        int adsWatched = 0;
    };

    /// 0 while advertisements are switched off.
    int AdsLeft() const;
    /// Counts one, and gives the energy that it is worth.
    int CountWatched();

private:
    int WatchedToday() const;

    EnergyAdsData m_Data;

    DESCRIBE(EnergyAdsController, ())
};

} // namespace qb
