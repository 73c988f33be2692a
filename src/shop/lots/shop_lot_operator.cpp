#include "shop/lots/shop_lot_operator.hpp"

#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

void ShopLotOperator::Start() {
    if (lot) lot->OnBuyClick.Subscribe(this, [this] { AtBuyClick(); });
}

void ShopLotOperator::AtBuyClick() {
    const Ref<ICurrencyController> wallet = m_CurrencyResolver->InGameCurrency(PurchaseCurrency());
    if (!wallet) return;
    if (PurchaseCurrency() == qb::PurchaseCurrency::Ads) {
        if (!CanBeBoughtByAds()) {
            Log::Error("Only a flash sale can be bought by an advertisement");
            return;
        }
        AtAdshButtonClicked();
        return;
    }
    if (wallet->TryBuy(ToInt(Price()), {this, [this] { BuyCallback(); }})) {
        if (m_SoundControllerBase) m_SoundControllerBase->PlaySound("purchase");
        OnBuy(this);
    } else {
        Log::Info("Out of money");
        OnNotEnoughToBuy(this);
    }
}

void ShopLotOperator::AtAdshButtonClicked() {
    AdsController::ShowRewardedVideo({this, &ShopLotOperator::BuyByAdsSale});
}

void ShopLotOperator::BuyByAdsSale(bool success) {
    if (!success) {
        AdsErrorWindow::TryShow();
        return;
    }
    BuyCallback();
    if (m_SoundControllerBase) m_SoundControllerBase->PlaySound("purchase");
    AtBoughtByAds();
}

Ref<Indicator> ShopLotOperator::GetIndicator() const {
    if (!lot) {
        Log::Error("lot is null, in ShopLotOperator");
        return nullptr;
    }
    return lot->GetImageIndicator();
}

Vec2 ShopLotOperator::LotButtonPosition() const {
    if (m_lotButtonTransform) return m_lotButtonTransform->Position();
    return lot ? lot->ButtonPosition() : GetNode().Position();
}

} // namespace qb
