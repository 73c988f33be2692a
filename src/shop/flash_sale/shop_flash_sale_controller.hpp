#pragma once

#include "board/model/gi_config.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/shop_window_unit.hpp"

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
    /// The set on sale, in the order it was made.
    std::vector<NodeData> SelectedItemsKey;
    /// Refreshes for an advertisement on `DayToday`.
    int amountByDay = 0;
    /// Listings bought for an advertisement on `DayToday`.
    int amountBuyItemByAds = 0;
    /// The device's date of the two counts.
    RefDateTime DayToday;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, SelectedItemsKey, amountByDay, amountBuyItemByAds, DayToday)
};

/// Built by the module itself: it reads no table.
struct ModuleConfig : ShopModuleConfig {
    /// Seconds.
    float Period = 28'800;

    ShopModuleType Type() const override { return ShopModuleType::FlashSale; }
};

/// A listing of the set.
class NodeBox {
public:
    NodeBox(ModuleData& record, std::size_t index) : m_Record(record), m_Index(index) {}

    NodeData& Data() const { return m_Record.SelectedItemsKey.at(m_Index); }
    bool SoldOut() const { return Data().Amount <= 0; }
    std::shared_ptr<GIData> GiData() const { return GIData::Create(Data().key); }
    const GIKey& Key() const { return Data().key; }
    PurchaseCurrency CurrencyType() const { return Data().currencyType; }
    int Price() const { return Data().price; }

private:
    ModuleData& m_Record;
    std::size_t m_Index;
};

/// The currencies that an item can be sold for here, in the order the draw counts them. With `adsOnly`, only an
/// advertisement.
std::vector<PurchaseCurrency> EnabledCurrencies(const ValueGIConfig& value, bool adsAllowed, bool adsOnly);

} // namespace ShopFlashSale

class FlashSaleLotOperator;

/// The flash sale's section: its countdown, six listings and the button that draws a new set for an advertisement.
class ShopWindowUnitFlashSale : public ShopWindowUnit {
public:
    ShopModuleType Type() const override { return ShopModuleType::FlashSale; }
    /// Views beyond the set are hidden.
    void SetValues(const std::vector<std::shared_ptr<ShopFlashSale::NodeBox>>& boxes,
                   const std::shared_ptr<TweenTimer>& countdown);

private:
    void Start() override;
    void OnDestroy() override;
    void Follow(const std::shared_ptr<TweenTimer>& countdown);

    Ref<Text> timerLabel;
    std::vector<Ref<FlashSaleLotOperator>> lots;

    DESCRIBE(ShopWindowUnitFlashSale, (ShopWindowUnit), timerLabel, lots)
};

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
    bool IsOnSale(const std::shared_ptr<NodeBox>& box) const;
    /// Counts a listing bought for an advertisement.
    void AtBoughtByAds(const NodeBox& box);
    /// Draws a new set for a watched advertisement; the countdown goes on.
    void Refresh();

private:
    using Base = TimedShopModule<ShopFlashSaleController, ShopModuleType::FlashSale, ShopFlashSale::ModuleConfig,
                                 ShopFlashSale::ModuleData>;

    void AtDataLoaded() override;
    void AtInit() override;
    void BuildConfig();
    void ValidateDay() override;
    void AtPeriodEnd() override;
    /// A new set into the record, and its boxes.
    void SelectGIkey();
    /// A new set is due: it is drawn when the shop next shows it, so that the draw sees the scene's orders and
    /// spends the game's chance only for a player who looks.
    void ClearSet();
    void RebuildBoxes();
    void AtRefreshWatched(bool success);
    void FillWindow() override;
    void AtBuy(const Ref<ShopLotOperator>& lot);

    Ref<ShopWindowUnitFlashSale> windowUnit;
    Ref<Button> refrashButton;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;

    DESCRIBE(ShopFlashSaleController, (Base), windowUnit, refrashButton)
};

/// Sells one listing of the flash sale, also for an advertisement.
class FlashSaleLotOperator : public ShopLotOperator {
public:
    void SetBox(const std::shared_ptr<ShopFlashSale::NodeBox>& box);
    const std::shared_ptr<ShopFlashSale::NodeBox>& Box() const { return m_Box; }

    float Price() const override { return static_cast<float>(m_Box->Price()); }
    qb::PurchaseCurrency PurchaseCurrency() const override { return m_Box->CurrencyType(); }
    /// An advertisement pays for the listing tapped, even if the view shows another by the time it ends.
    void AtBuyClick() override;

private:
    bool CanBeBoughtByAds() const override { return true; }
    void AtBoughtByAds() override;
    /// Takes one from the stock and queues the item in the pocket, unless the listing has left the set meanwhile.
    void BuyCallback() override;
    void ValidateView();

    std::shared_ptr<ShopFlashSale::NodeBox> m_Box;
    /// The listing whose advertisement is playing.
    std::shared_ptr<ShopFlashSale::NodeBox> m_Tapped;
    /// The listing that the last advertisement paid for, if it was still on sale.
    std::shared_ptr<ShopFlashSale::NodeBox> m_Granted;

    DESCRIBE(FlashSaleLotOperator, (ShopLotOperator))
};

} // namespace qb
