#pragma once

#include "board/model/gi_config.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"

namespace qb {

namespace ShopFlashSale {

/// Listings of a set, each with this stock.
inline constexpr int kStock = 5;

/// One generated listing.
struct NodeData {
    GIKey key;
    PurchaseCurrency currencyType = PurchaseCurrency::Hard;
    int price = 0;
    /// Stock left.
    int Amount = kStock;

    DESCRIBE(NodeData, (), key, currencyType, price, Amount)
};

struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// The periods had, so that a moved clock gives none twice and withholds none.
    HadPeriods PeriodsHad;
    /// The set on sale, in the order it was made.
    std::vector<NodeData> SelectedItemsKey;
    /// Refreshes for an advertisement on `DayToday`.
    int amountByDay = 0;
    /// Listings bought for an advertisement on `DayToday`.
    int amountBuyItemByAds = 0;
    /// The device's date of the two counts.
    RefDateTime DayToday;
    /// The days of the two counts had, so that a moved clock withholds no day's counting afresh.
    HadPeriods DaysHad;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, SelectedItemsKey, amountByDay, amountBuyItemByAds, DayToday,
             PeriodsHad, DaysHad)
};

/// Built by the module itself: it reads no table.
struct ModuleConfig : ShopModuleConfig {
    /// Seconds.
    float Period = 28'800;

    ShopModuleType Type() const override { return ShopModuleType::FlashSale; }
};

/// A listing of the set, also for an advertisement.
class NodeBox : public ItemListing {
public:
    NodeBox(ModuleData& record, std::size_t index) : m_Record(record), m_Index(index) {}

    NodeData& Data() const { return m_Record.SelectedItemsKey.at(m_Index); }
    const GIKey& Key() const { return Data().key; }

    std::shared_ptr<GIData> Item() const override { return GIData::Create(Data().key); }
    PurchaseCurrency Currency() const override { return Data().currencyType; }
    float Price() const override { return static_cast<float>(Data().price); }
    std::optional<int> Left() const override { return Data().Amount; }
    bool SoldOut() const override { return Data().Amount <= 0; }
    /// Whether it is still one of the set on sale: a new set may have come while an advertisement played.
    bool OnSale() const override;
    bool SellsForAds() const override { return true; }
    void CountPurchase() override;
    void ReportBuy() const override;
    void CountAdsPurchase() override;

private:
    ModuleData& m_Record;
    std::size_t m_Index;
};

/// The currencies that an item can be sold for here, in the order the draw counts them. With `adsOnly`, only an
/// advertisement.
std::vector<PurchaseCurrency> EnabledCurrencies(const ValueGIConfig& value, bool adsAllowed, bool adsOnly);

} // namespace ShopFlashSale

/// Sells six board items that it draws itself every period, and whenever the player watches an advertisement on its
/// refresh button: one for an open producer, the dearest and a lower level of what the orders ask for, and three at
/// random. Each costs coins, crystals or an advertisement, by the item's own values, and five of each are on sale.
class ShopFlashSaleController : public TimedShopModule<ShopFlashSaleController, ShopModuleType::FlashSale,
                                                       ShopFlashSale::ModuleConfig, ShopFlashSale::ModuleData> {
public:
    using NodeBox = ShopFlashSale::NodeBox;

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 15; }

    const std::vector<std::shared_ptr<NodeBox>>& Boxes() const { return nodeBoxes; }
    /// Whether the box is still one of the set on sale.
    bool IsOnSale(const NodeBox& box) const;
    /// Counts a listing bought for an advertisement.
    void AtBoughtByAds(const NodeBox& box);
    /// Draws a new set for a watched advertisement; the countdown goes on.
    void Refresh();

private:
    void AtDataLoaded() override;
    void AtInit() override;
    void BuildConfig();
    /// A new set is due: it is drawn when the shop next shows it, so that the draw sees the scene's orders and
    /// spends the game's chance only for a player who looks.
    void Restock() override;
    void AtPeriodEnd() override;
    /// A new set into the record, and its boxes.
    void SelectGIkey();
    void RebuildBoxes();
    void AtRefreshWatched(bool success);
    void FillWindow() override;

    Ref<ItemSection> windowUnit;
    Ref<Button> refrashButton;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopFlashSaleController, (TimedShopModule), windowUnit, refrashButton)
};

} // namespace qb
