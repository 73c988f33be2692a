#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/injection/scene_beans.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/lots/shop_window_lot.hpp"

namespace qb {

/// Drives one listing view: knows the listing's price and currency, pays from the right wallet and grants the
/// listing. A subclass per kind of listing; real-money listings override the click.
class ShopLotOperator : public FastSceneController {
public:
    /// After a paid purchase, once BuyCallback has granted it.
    Event<Ref<ShopLotOperator>> OnBuy;
    /// The wallet held too little.
    Event<Ref<ShopLotOperator>> OnNotEnoughToBuy;

    virtual float Price() const = 0;
    virtual qb::PurchaseCurrency PurchaseCurrency() const = 0;

    /// Pays through the wallet, the price truncated; a real-money listing without its own click does nothing.
    virtual void AtBuyClick();
    /// The view's marker; null, with a log, without a view.
    Ref<Indicator> GetIndicator() const;

    const Ref<ShopWindowLot>& Lot() const { return lot; }
    /// The wallet that pays the listing; none for one paid otherwise.
    Ref<ICurrencyController> Wallet() const { return m_CurrencyResolver->InGameCurrency(PurchaseCurrency()); }
    /// Where shortage hints start, in the world.
    Vec2 LotButtonPosition() const;

protected:
    void Start() override;

    /// Grants the listing once it has been paid.
    virtual void BuyCallback() = 0;
    /// Only listings that may be sold for an advertisement answer true; any other refuses an `Ads` price.
    virtual bool CanBeBoughtByAds() const { return false; }
    /// After a watched advertisement has paid for the listing.
    virtual void AtBoughtByAds() {}
    /// What a purchase sounds like; none is silent.
    virtual std::string_view PurchaseSound() const { return "purchase"; }
    void PlayPurchaseSound() const;

    void AtAdshButtonClicked();
    void BuyByAdsSale(bool success);

    Ref<ShopWindowLot> lot;
    Ref<Node> m_lotButtonTransform;
    Inject<SoundController> m_SoundControllerBase;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    DESCRIBE(ShopLotOperator, (Component), lot, m_lotButtonTransform, m_SoundControllerBase, m_CurrencyResolver)
};

} // namespace qb
