#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/tween_timer.hpp"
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
class ShopFlashController : public Controller<ShopFlashController>,
                            public DataController<ShopFlash::ModuleData>,
                            public IShopModule,
                            public IHasTimer {
public:
    using ModuleConfig = ShopFlash::ModuleConfig;
    using NodeConfig = ShopFlash::NodeConfig;
    using ModuleData = ShopFlash::ModuleData;
    using NodeData = ShopFlash::NodeData;
    using NodeBox = ShopFlash::NodeBox;

    ShopModuleType Type() const override { return ShopModuleType::Flash; }
    void AtWindowOpen() override;
    float TimeLeft() const override;
    bool HasTimer() const override;

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }
    void Init() override;

    const std::vector<std::shared_ptr<NodeBox>>& SelectedBoxes() const { return selectedBoxes; }
    int PoolSize() const { return poolSize; }

private:
    void AtDataLoaded() override;
    void OnDestroy() override;
    /// Up to `poolSize` rows, each at most once, by weight.
    std::vector<int> SelectRandomNodesID() const;
    /// False when an id names no row.
    bool SetSelectedBoxes(const std::vector<int>& ids);
    void DrawPool();
    void ResetAll();
    void StartCountdown();
    void AtTimerComplete();
    void AtBuy(const Ref<ShopLotOperator>& lot);

    Ref<ShopWindowUnitFlash> windowUnit;
    int poolSize = 6;
    std::shared_ptr<ModuleConfig> config;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;
    std::vector<std::shared_ptr<NodeBox>> selectedBoxes;
    std::shared_ptr<TweenTimer> periodTimer;

    DESCRIBE(ShopFlashController, (DataController<ShopFlash::ModuleData>), windowUnit, poolSize)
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
