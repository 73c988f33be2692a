#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "shop/hub/shop_types.hpp"

namespace qb {

namespace BuyBonus {
struct BonusData : BaseData {
    /// A real-money purchase has happened: the bonus is over for good.
    bool WasPurchase = false;

    DESCRIBE(BonusData, (BaseData), WasPurchase)
};
} // namespace BuyBonus

/// The shop's banner of the first-purchase bonus, shown while the bonus lasts.
class BonusHeader : public Component, public IUseBonus {
public:
    void SetUseBonus(bool on) override { GetNode().SetActive(on); }

    DESCRIBE(BonusHeader, (Component))
};

/// Until the first real-money purchase of any kind, packs marked for it grant a multiple of their amount. Ends the
/// bonus at that purchase, or at the start when any seller already counts one, and tells every bonus user at once.
class ShopBonusController : public Controller<ShopBonusController>,
                            public DataController<BuyBonus::BonusData>,
                            public IMasterController {
public:
    static constexpr int m_Order = 20;

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return m_Order; }
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Init() override;

    bool IsBonusOn() const { return !Data().WasPurchase; }

private:
    void CheckPurchases();
    void UpdateUseBonus();
    void PurchaseCallback();

    Ref<BonusHeader> m_BonusHeader;
    std::vector<Ref<IBuyHandler>> m_BuyHandlers;
    std::vector<Ref<IUseBonus>> m_UseBonuses;

    DESCRIBE(ShopBonusController, (DataController<BuyBonus::BonusData>), m_BonusHeader)
};

} // namespace qb
