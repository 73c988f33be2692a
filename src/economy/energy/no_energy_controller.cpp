/*
 * Sells energy and keeps the day's counts, from which the price and the advertisements left
 * follow. AtDataLoaded resets those counts on a new day and reads the balance; Init then builds
 * the ad restorer on the loaded data and subscribes to the window's clicks. A purchase runs
 * through TryBuy to BuyCallback, an advertisement through ShowRewardedVideo to AtAdsWatched, and
 * both pay out in AddEnergy. UpdateWindowState refreshes the window, also when the restorer
 * reports a changed amount.
 */
#include "economy/energy/no_energy_controller.hpp"

#include "board/model/gi_key.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/energy/no_energy_window.hpp"
#include "framework/time/time_master.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/analytics/analytic_events.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr const char* kRequest = "RestoreEnergy";

} // namespace

REGISTER(EnergyRestoreData);
REGISTER(NoEnergyController, Stage{PhaseM2, 240}, Stage{PhaseC2, 560}, SceneBeanController{});

void NoEnergyController::ShowNoEnergyWindow() {
    UpdateWindowState();
    // Brings back the shortage texts, which a watched advertisement replaces with the topped-up
    // ones.
    window->SetShortage(true, m_EnergyCurrencyController->Value());
    window->Show();
}

int NoEnergyController::CurrentPrice() const {
    // With basePrice 10 and priceMul 2, the day's purchases cost 10, 20, 40: no restores gives a
    // factor of 1, two give 4.
    const float growth = std::pow(static_cast<float>(m_Balance.priceMul), static_cast<float>(Data().restores));
    return RoundToInt(growth * static_cast<float>(m_Balance.basePrice));
}

void NoEnergyController::Init() {
    // The restorer shares the saved object and writes its last payment there. It must exist before
    // UpdateWindowState runs, which requires it.
    m_RestorerByAds = std::make_unique<RestorerEnergyByAds>(Data().m_RestoreDataByAds,
                                                            Callback<>{this, &NoEnergyController::UpdateWindowState});
    window->OnAdsClick.Subscribe(this, &NoEnergyController::AtRestoreForAdsButtonClicked);
    window->OnRestoreForCurrencyClick.Subscribe(this, &NoEnergyController::AtRestoreForHardCurrencyButtonClicked);
    UpdateWindowState();
}

std::optional<IRenewsWithTime::Renewal> NoEnergyController::CurrentRenewal() const {
    if (!HasData()) return std::nullopt;
    return Renewal{Data().savedDay.Value().Date(),
                   Value::Members{{"adsWatched", Data().adsWatched}, {"restores", Data().restores}}};
}

void NoEnergyController::AtDataLoaded() {
    EnergyRestoreData& data = Data();
    if (data.daysHad.EnterToday(data.savedDay)) {
        data.adsWatched = 0;
        data.restores = 0;
    }
    // Init hands this object to the restorer, whose constructor reads through it, so it must not
    // be null.
    if (!data.m_RestoreDataByAds) data.m_RestoreDataByAds = std::make_shared<RestoreEnergyDataByAds>();

    const auto constants = BalanceMaster::GetConstantsConfig();
    m_Balance = {
        .adsPerDayTotal = constants->GetInt("CountAdsPerDay"),
        .adsAllown = BalanceMaster::GetFlagsConfig()->GetInt("AllowEnergyAds") == 1,
        .basePrice = constants->GetInt("EnergyForHardPriceBase"),
        .priceMul = constants->GetInt("EnergyForHardPriceMul"),
        .addEnergyAmount = constants->GetInt("EnergyForHardAddValue"),
    };
}

void NoEnergyController::OnApplicationFocus(bool hasFocus) {
    // Null until Init, so an earlier focus change is ignored.
    if (m_RestorerByAds) m_RestorerByAds->ChangeApplicationFocus(hasFocus);
}

void NoEnergyController::UpdateWindowState() {
    window->SetAdsAllown(m_Balance.adsAllown);
    window->SetAdsLeft(AdsLeft());
    window->SetEnergyRestorePerAdsAmount(Require(m_RestorerByAds.get(), "the restorer").GetRestoreValue());
    window->SetEnergyRestorePerPurchase(m_Balance.addEnergyAmount);
    window->SetRestoreEnergyPrice(CurrentPrice());
}

void NoEnergyController::AtRestoreForHardCurrencyButtonClicked() {
    HardCurrencyController& crystals = *m_HardCurrencyController;
    const int price = CurrentPrice();
    if (crystals.TryBuy(price, {this, [this, price] { BuyCallback(price); }})) return;
    // Passes on only what is missing: at a price of 40 with 15 crystals, 25.
    crystals.GetShortageHandler().NotEnough({price - crystals.Value(), kRequest});
}

// The price is the one fixed at the click. Once `restores` grows, CurrentPrice gives that of the
// next purchase, which UpdateWindowState then shows.
void NoEnergyController::BuyCallback(int price) {
    AddEnergy(m_Balance.addEnergyAmount);
    AnalyticEvents::SendEventCrystalSpend(price, kRequest, GIKey{5, "Energy"}.ToString());
    Data().restores = SaturatingAdd(Data().restores, 1);
    Data().totalResores = SaturatingAdd(Data().totalResores, 1);
    UpdateWindowState();
    window->Hide();
}

void NoEnergyController::AtRestoreForAdsButtonClicked() {
    AdsController::ShowRewardedVideo({this, &NoEnergyController::AtAdsWatched});
}

void NoEnergyController::AtAdsWatched(bool isWatched) {
    if (!isWatched) {
        if (const auto error = WindowsController::Instance()->TryGetWindow<AdsErrorWindow>()) error->Show();
        return;
    }
    Data().adsWatched = SaturatingAdd(Data().adsWatched, 1);
    window->SetAdsLeft(AdsLeft());
    // Must come before ToCompleteRestore, which ends the first-of-the-day state: with the default
    // amounts the first advertisement would otherwise give 10, not 25.
    AddEnergy(m_RestorerByAds->GetRestoreValue());
    m_RestorerByAds->ToCompleteRestore();
    window->SetShortage(false, m_EnergyCurrencyController->Value());
    AnalyticEvents::SendViewingAdsEnergy(Data().adsWatched);
}

void NoEnergyController::AddEnergy(int amount) {
    // The energy maximum is not applied here; the sum stops only at the limit of int.
    m_EnergyCurrencyController->SetValue(SaturatingAdd(m_EnergyCurrencyController->Value(), amount));
}

} // namespace qb
