/*
 * Takes a tap on the buy button through payment to the grant. A wallet price is settled within the
 * tap, and OnBuy or OnNotEnoughToBuy tells the result; an `Ads` price waits for the rewarded video
 * and ends in BuyByAdsSale, which raises neither event. Subclasses supply the price, the currency
 * and the grant.
 */
#include "shop/lots/shop_lot_operator.hpp"

#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

void ShopLotOperator::Start() {
    if (lot) lot->OnBuyClick.Subscribe(this, [this] { AtBuyClick(); });
}

void ShopLotOperator::AtBuyClick() {
    const Ref<ICurrencyController> wallet = Wallet();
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
        PlayPurchaseSound();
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
    // The grant must come before AtBoughtByAds, which follows up on it: ItemLotOperator reads
    // there the listing that its BuyCallback has just set.
    BuyCallback();
    PlayPurchaseSound();
    AtBoughtByAds();
}

void ShopLotOperator::PlayPurchaseSound() const {
    if (const std::string_view sound = PurchaseSound(); m_SoundControllerBase && !sound.empty())
        m_SoundControllerBase->PlaySound(sound);
}

Ref<Indicator> ShopLotOperator::GetIndicator() const {
    if (!lot) {
        Log::Error("lot is null, in ShopLotOperator");
        return nullptr;
    }
    return lot->GetImageIndicator();
}

Vec2 ShopLotOperator::LotButtonPosition() const {
    // Falls back from the scene's own anchor to the view's button, then to this node, so a hint
    // has a start even without a view.
    if (m_lotButtonTransform) return m_lotButtonTransform->Position();
    return lot ? lot->ButtonPosition() : GetNode().Position();
}

} // namespace qb
