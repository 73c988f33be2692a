#pragma once

#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

namespace ShopDaily {

/// What is left of one listing today.
struct NodeData {
    /// The row when the entry was made.
    int ID = 0;
    int PurchasesLeft = 0;
    /// Energy chests bought over all time.
    int TotalRestores = 0;
    /// Energy chests bought since the last reset: each doubles the next price.
    int DailyRestores = 0;
    /// The device's date of the last reset.
    RefDateTime Currentday;

    bool OutOfStock() const { return PurchasesLeft == 0; }

    DESCRIBE(NodeData, (), ID, PurchasesLeft, TotalRestores, DailyRestores, Currentday)
};

struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// By row; entries beyond the last row are kept for a sheet that gains them back.
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes)
};

/// A listing on sale: its row and its stock.
class NodeBox : public RowEntry<NodeConfig, ModuleData> {
public:
    using RowEntry::RowEntry;

    /// Full stock again, and the chest at its first price.
    void ResetPurchases() const;
    bool IsFreeListing() const;
};

} // namespace ShopDaily

class DailyLotOperator;

/// The daily section of the shop: the countdown to the next stock, the daily listings and, under them, the ladder of
/// rewards for advertisements.
class ShopWindowUnitDaily : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return ShopModuleType::Daily; }
    /// Binds as many views as there are boxes and follows the countdown.
    void SetValues(const std::vector<std::shared_ptr<ShopDaily::NodeBox>>* boxes,
                   const std::shared_ptr<TweenTimer>& countdown);
    /// Hides the listings: without its table the module has none.
    void ShowNothing();
    void UpdateWindowUnit() override;

private:
    void Start() override;
    void OnDestroy() override;
    void Follow(const std::shared_ptr<TweenTimer>& countdown);

    Ref<Text> timerLabel;
    std::vector<Ref<DailyLotOperator>> lots;

    DESCRIBE(ShopWindowUnitDaily, (ShopWindowUnit), timerLabel, lots)
};

/// Sells the daily listings: a free piggy bank once a day, and an energy chest for crystals that costs more with every
/// purchase of the day. The rows from the third on are the ladder of rewards for advertisements. Everything returns at
/// the end of each period and on a new day.
class ShopDailyController : public TimedShopModule<ShopDailyController, ShopModuleType::Daily, ShopDaily::ModuleConfig,
                                                   ShopDaily::ModuleData>,
                            public IFreeListingSource {
public:
    using NodeBox = ShopDaily::NodeBox;

    std::optional<bool> IsFreeListingSoldOut() const override;
    std::shared_ptr<BaseData> CreateNewData() override;

    /// Null without a "Daily" table.
    const std::shared_ptr<ModuleConfig>& Config() const { return config; }
    const std::vector<std::shared_ptr<NodeBox>>& NodeBoxes() const { return nodeBoxes; }
    /// The chest's price: the base, doubled (by the multiplier) for each chest bought today. It reads the second row's
    /// count whichever listing asks; without a second row it is the base.
    int RestoreEnergyPrice() const;

private:
    using Base =
        TimedShopModule<ShopDailyController, ShopModuleType::Daily, ShopDaily::ModuleConfig, ShopDaily::ModuleData>;

    void AtDataLoaded() override;
    void AtInit() override;
    /// A record from an earlier day gets full stock and a period from today's midnight.
    void ValidateDay() override;
    void AtPeriodEnd() override;
    void FillWindow() override;
    void AtBuy(const Ref<ShopLotOperator>& lot);

    Ref<ShopWindowUnitDaily> windowUnit;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopDailyController, (Base), windowUnit)
};

/// Sells one daily listing.
class DailyLotOperator : public ShopLotOperator {
public:
    void SetBox(const std::shared_ptr<ShopDaily::NodeBox>& box);
    const std::shared_ptr<ShopDaily::NodeBox>& Box() const { return m_Box; }

    /// The piggy bank costs its row price; every other listing the chest's price of the moment.
    float Price() const override;
    qb::PurchaseCurrency PurchaseCurrency() const override { return m_Box->Config().currency; }
    void ValidateView();

private:
    /// Takes one from the piggy bank's stock, or counts a chest; then queues the item in the pocket, flies its icon
    /// there and saves, so that a kill keeps the item along with the payment.
    void BuyCallback() override;

    std::shared_ptr<ShopDaily::NodeBox> m_Box;

    DESCRIBE(DailyLotOperator, (ShopLotOperator))
};

} // namespace qb
