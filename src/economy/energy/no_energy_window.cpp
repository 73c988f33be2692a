/*
 * Shows the energy offers and forwards taps as events, whose handlers do the paying and counting.
 * A tap on the ad button goes from its own OnClick through Pass to the window's OnAdsClick. That
 * button depends on both the stored count and the ad service, so it is checked again when
 * availability changes.
 */
#include "economy/energy/no_energy_window.hpp"

#include "content/localization/localization.hpp"
#include "services/ads/ads_controller.hpp"

namespace qb {

REGISTER(NoEnergyAdsButton);
REGISTER(NoEnergyWindow);

void NoEnergyAdsButton::SetAdsCount(int count) {
    m_AdsLeft = count;
    // The count can be negative, as when the limit drops to 3 after 4 views; the text then shows
    // 0.
    adsCount->text = LocalizeFormat("no_energy/ads_left", std::max(count, 0));
    if (count <= 0) btn->interactable = false;
}

void NoEnergyAdsButton::Start() {
    btn->OnClick.Subscribe(this, [this] { OnClick(); });
}

void NoEnergyAdsButton::OnEnable() {
    AdsController::OnRewardedAdAvailableChange.Subscribe(this, &NoEnergyAdsButton::ValidateAds);
    // Availability may have changed while the button was disabled and not subscribed.
    ValidateAds();
}

void NoEnergyAdsButton::OnDisable() { AdsController::OnRewardedAdAvailableChange.UnsubscribeAll(this); }

void NoEnergyAdsButton::ValidateAds() { btn->interactable = m_AdsLeft > 0 && AdsController::IsRewardReady(); }

void NoEnergyWindow::SetShortage(bool isShort, int energy) {
    title->SetKey(isShort ? "no_energy/title" : "no_energy/topped_up");
    message->text = isShort ? Localize("no_energy/body") : LocalizeFormat("no_energy/topped_up_body", energy);
}

void NoEnergyWindow::Start() {
    Pass(button->OnClick, OnRestoreForCurrencyClick);
    Pass(adsButton->OnClick, OnAdsClick);
    closeButton->OnClick.Subscribe(this, &Window::Hide);
}

// A second tap on a window that is closing after a purchase must not buy again.
void NoEnergyWindow::Pass(Event<>& click, const Event<>& request) {
    // Holds the event by reference, so handlers added after Start are called too.
    click.Subscribe(this, [this, &request] {
        if (FullVisible() && !IsPlayingShowTween()) request();
    });
}

} // namespace qb
