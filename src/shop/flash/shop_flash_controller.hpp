#pragma once

#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/pooled_stock.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

namespace ShopFlash {

using NodeData = PooledStock::NodeData;
using ModuleData = PooledStock::ModuleData;
using NodeBox = PooledStock::NodeBox<NodeConfig>;

} // namespace ShopFlash

class FlashLotOperator;

/// The flash module's section: its countdown and one view for each listing of the pool.
class ShopWindowUnitFlash : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return ShopModuleType::Flash; }
    /// Binds as many listings as there are views; the rest of the pool is not shown.
    void SetValues(const std::vector<std::shared_ptr<ShopFlash::NodeBox>>& boxes,
                   const std::shared_ptr<TweenTimer>& countdown);

private:
    void Start() override;
    void OnDisable() override;
    void Follow(const std::shared_ptr<TweenTimer>& countdown);

    Ref<Text> timerLabel;
    std::vector<Ref<FlashLotOperator>> lots;

    DESCRIBE(ShopWindowUnitFlash, (ShopWindowUnit), timerLabel, lots)
};

/// Sells a pool of listings drawn by weight from its rows, each with its own stock, new every period. No content
/// configures it: it runs when a sheet gives it rows.
class ShopFlashController : public TimedShopModule<ShopFlashController, ShopModuleType::Flash, ShopFlash::ModuleConfig,
                                                   ShopFlash::ModuleData> {
public:
    using NodeBox = ShopFlash::NodeBox;

    std::shared_ptr<BaseData> CreateNewData() override;

    const std::vector<std::shared_ptr<NodeBox>>& SelectedBoxes() const { return selectedBoxes; }
    int PoolSize() const { return poolSize; }

private:
    using Base =
        TimedShopModule<ShopFlashController, ShopModuleType::Flash, ShopFlash::ModuleConfig, ShopFlash::ModuleData>;

    void AtDataLoaded() override;
    void AtInit() override;
    /// A record from an earlier day gets full stock, a new pool and a period from today's midnight.
    void ValidateDay() override;
    void AtPeriodEnd() override;
    void FillWindow() override;
    /// Up to `poolSize` rows, each at most once, by weight.
    std::vector<int> SelectRandomNodesID() const;
    /// False when an id names no row.
    bool SetSelectedBoxes(const std::vector<int>& ids);
    void DrawPool();
    void ResetAll();
    void AtBuy(const Ref<ShopLotOperator>& lot);

    Ref<ShopWindowUnitFlash> windowUnit;
    int poolSize = 6;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;
    std::vector<std::shared_ptr<NodeBox>> selectedBoxes;

    DESCRIBE(ShopFlashController, (Base), windowUnit, poolSize)
};

/// Sells one listing of the flash pool.
class FlashLotOperator : public ShopLotOperator {
public:
    void SetBox(const std::shared_ptr<ShopFlash::NodeBox>& box);
    const std::shared_ptr<ShopFlash::NodeBox>& Box() const { return m_Box; }

    float Price() const override { return m_Box->Config().price; }
    qb::PurchaseCurrency PurchaseCurrency() const override { return m_Box->Config().currency; }

private:
    void BuyCallback() override;
    void ValidateView();

    std::shared_ptr<ShopFlash::NodeBox> m_Box;

    DESCRIBE(FlashLotOperator, (ShopLotOperator))
};

} // namespace qb
