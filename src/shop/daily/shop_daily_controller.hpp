#pragma once

#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"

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
    /// The periods had, so that a moved clock gives none twice and withholds none.
    HadPeriods PeriodsHad;
    /// By row; entries beyond the last row are kept for a sheet that gains them back.
    std::vector<NodeData> Nodes;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, Nodes, PeriodsHad)
};

/// A listing on sale: its row and its stock.
class NodeBox : public RowEntry<NodeConfig, ModuleData>, public ItemListing {
public:
    using RowEntry::RowEntry;

    /// Full stock again, and the chest at its first price.
    void ResetPurchases() const;
    bool IsFreeListing() const;

    std::shared_ptr<GIData> Item() const override { return Config().item; }
    PurchaseCurrency Currency() const override { return Config().currency; }
    /// The piggy bank costs its row price; every other listing the chest's price of the moment.
    float Price() const override;
    bool SoldOut() const override { return Data().OutOfStock(); }
    /// Takes one from the piggy bank's stock, or counts a chest.
    void CountPurchase() override;
    /// At the row's price.
    void ReportBuy() const override;
};

} // namespace ShopDaily

/// The daily section of the shop: the countdown to the next stock, the daily listings and, under them, the ladder of
/// rewards for advertisements, which it redraws with the listings and after each purchase.
class ShopWindowUnitDaily : public ItemSection {
public:
    void UpdateWindowUnit() override;
    /// The listings' views, and past them the ladder's steps.
    std::optional<std::size_t> Room() const override;

private:
    void Start() override;

    DESCRIBE(ShopWindowUnitDaily, (ItemSection))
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
    void AtDataLoaded() override;
    /// Full stock, the chest at its first price.
    void Restock() override;
    void AtPeriodEnd() override;
    /// A new day's period is a day, whatever the table's.
    float NewDayPeriod() const override { return 86'400; }
    void FillWindow() override;

    Ref<ShopWindowUnitDaily> windowUnit;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopDailyController, (TimedShopModule), windowUnit)
};

} // namespace qb
