#pragma once

#include "economy/energy/restorer_energy_by_ads.hpp"
#include "framework/injection/markers.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/ref_date_time.hpp"
#include "framework/time/renewals.hpp"

namespace qb {

class EnergyCurrencyController;
class HardCurrencyController;
class NoEnergyWindow;

struct EnergyRestoreData : BaseData {
    int adsWatched = 0;
    /// The day that `adsWatched` and `restores` belong to.
    RefDateTime savedDay = RefDateTime::Now();
    // Purchases for crystals, over the whole game and on that day.
    int totalResores = 0;
    int restores = 0;
    std::shared_ptr<RestoreEnergyDataByAds> m_RestoreDataByAds;

    /// The days had, so that a moved clock gives no day's count twice and withholds none.
    HadPeriods daysHad;

    DESCRIBE(EnergyRestoreData, (BaseData), adsWatched, savedDay, totalResores, restores, m_RestoreDataByAds, daysHad)
};

/// Runs the window that sells energy: for crystals, dearer with each purchase of the day, or for a few advertisements a
/// day. A new day counts from the first scene that starts in it.
class NoEnergyController : public Controller<NoEnergyController>,
                           public DataController<EnergyRestoreData>,
                           public IRenewsWithTime {
public:
    void ShowNoEnergyWindow();

    int CurrentPrice() const;
    int AdsLeft() const { return ToInt(static_cast<double>(m_Balance.adsPerDayTotal) - Data().adsWatched); }
    int DailyRestores() const { return Data().restores; }
    int TotalResoresCount() const { return Data().totalResores; }
    /// The day of the advertisements and restores counted.
    std::optional<Renewal> CurrentRenewal() const override;

    void Init() override;
    int LoadOrder() const override { return 10; }

private:
    struct Balance {
        int adsPerDayTotal = 0;
        bool adsAllown = false;
        int basePrice = 0;
        int priceMul = 0;
        int addEnergyAmount = 0;
    };

    void AtDataLoaded() override;
    void OnApplicationFocus(bool hasFocus) override;
    void UpdateWindowState();
    void AtRestoreForHardCurrencyButtonClicked();
    void BuyCallback(int price);
    void AtRestoreForAdsButtonClicked();
    void AtAdsWatched(bool isWatched);
    void AddEnergy(int amount);

    Ref<NoEnergyWindow> window;
    Inject<EnergyCurrencyController> m_EnergyCurrencyController;
    Inject<HardCurrencyController> m_HardCurrencyController;
    Balance m_Balance;
    std::unique_ptr<IRestorerEnergyByAds> m_RestorerByAds;

    DESCRIBE(NoEnergyController, (), window, m_EnergyCurrencyController, m_HardCurrencyController)
};

} // namespace qb
