/*
 * Lets the player watch a rewarded advertisement while watches are left. Awake subscribes to
 * availability and then checks it once itself; a successful watch takes one off adsLeft, and a
 * failed one costs nothing.
 */
#include "mechanics/ads/unlock_ads_button.hpp"

#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"

namespace qb {

REGISTER(UnlockAdsButton);

void UnlockAdsButton::Awake() {
    btn->OnClick.Subscribe(this, &UnlockAdsButton::AtClick);
    AdsController::OnRewardedAdAvailableChange.Subscribe(this, &UnlockAdsButton::ValidateAds);
    ValidateAds();
}

void UnlockAdsButton::SetAdsCount(int count, bool isEnabled) {
    adsLeft = count;
    btn->interactable = isEnabled;
}

void UnlockAdsButton::ValidateAds() { btn->interactable = AdsController::IsRewardReady() && adsLeft > 0; }

void UnlockAdsButton::AtClick() {
    OnClick();
    AdsController::ShowRewardedVideo({this, &UnlockAdsButton::AtAdsWatched});
}

void UnlockAdsButton::AtAdsWatched(bool isSuccess) {
    if (isSuccess) {
        // Both arguments use the old count: 2 gives 1 and enabled, 1 gives 0 and disabled.
        SetAdsCount(adsLeft - 1, adsLeft > 1);
    } else {
        AdsErrorWindow::TryShow();
        Log::Info("AdsLef: {}", adsLeft);
    }
}

} // namespace qb
