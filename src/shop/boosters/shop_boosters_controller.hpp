#pragma once

#include "shop/hub/shop_module.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

class BoostersLotOperator;

/// The boosters' section of the shop: one listing view for each booster.
class ShowWindowBoostersUnit : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return type; }
    /// Views beyond the boosters are hidden. However often it is refreshed, each view's shortage is passed on once.
    ShowWindowBoostersUnit& SetValues(const std::vector<ShopBoosters::NodeConfig>& nodes);

private:
    std::vector<Ref<BoostersLotOperator>> lots;
    ShopModuleType type = ShopModuleType::Boosters;
    /// The views whose shortage is already passed on.
    std::set<BoostersLotOperator*> m_Forwarded;

    DESCRIBE(ShowWindowBoostersUnit, (ShopWindowUnit), lots, type)
};

/// Sells boosters for crystals at fixed prices. They go to the pocket of the story board. Nothing is saved.
class ShopBoostersController
    : public ShopModule<ShopBoostersController, ShopModuleType::Boosters, ShopBoosters::ModuleConfig> {
private:
    void AtInit() override;
    void FillWindow() override;

    Ref<ShowWindowBoostersUnit> windowUnit;

    DESCRIBE(ShopBoostersController, (), windowUnit)
};

/// Sells one booster.
class BoostersLotOperator : public ShopLotOperator {
public:
    void SetBox(const ShopBoosters::NodeConfig& nodeConfig);

    float Price() const override { return static_cast<float>(nodeConfig.Price); }
    qb::PurchaseCurrency PurchaseCurrency() const override { return PurchaseCurrency::Hard; }

private:
    /// Queues the booster in the pocket, flies its icon there and saves at once, so that a kill keeps the booster
    /// along with the payment.
    void BuyCallback() override;

    ShopBoosters::NodeConfig nodeConfig;

    DESCRIBE(BoostersLotOperator, (ShopLotOperator))
};

} // namespace qb
