#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/markers/manager_indicator.hpp"
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

class InappPurchaseAnimator;

namespace ShopSpecial {

struct NodeData {
    int OfferID = 0;
    int TotalPurchases = 0;
    /// Bought in the current period.
    bool SoldOut = false;

    DESCRIBE(NodeData, (), OfferID, TotalPurchases, SoldOut)
};

struct ModuleData : BaseData {
    std::shared_ptr<RefTimer> PeriodTimer;
    /// The periods had, so that a moved clock gives none twice and withholds none.
    HadPeriods PeriodsHad;
    /// The bundle on show; only its id counts.
    NodeData ActiveNodeData;
    /// One per bundle. Bundles that left the sheet keep their entry; new rows are added at load.
    std::vector<NodeData> Nodes;
    /// Kept for the stored form.
    bool WasPurchase = false;

    DESCRIBE(ModuleData, (BaseData), PeriodTimer, ActiveNodeData, Nodes, WasPurchase, PeriodsHad)
};

/// A bundle on sale: its row, its saved entry and its key in the store.
class NodeBox : public RowEntry<NodeConfig, ModuleData> {
public:
    using RowEntry::RowEntry;

    qb::InappKey InappKey() const { return {Config().OfferID, "Offer"}; }
};

} // namespace ShopSpecial

/// The price button of a bundle: the store's price over the crossed-out one.
class SpecialPurchaseButton : public Component {
public:
    /// A tap. Without a connection the hub refuses the purchase, and says so at the button.
    Event<> OnClick;

    void SetPrice(std::string_view price, std::string_view oldPrice);
    /// Off while a purchase is under way.
    void SetInteractable(bool interactable);
    /// The crossed-out price goes when there is no sale to show.
    void SetOldPriceActive(bool active);
    const Ref<Button>& GetButton() const { return button; }

private:
    void Start() override;

    Ref<Button> button;
    Ref<Text> priceLabel;
    Ref<Text> oldPriceLabel;

    DESCRIBE(SpecialPurchaseButton, (Component), button, priceLabel, oldPriceLabel)
};

/// One thing in a bundle: its icon and amount.
class SpecialOfferItem : public Component {
public:
    /// An item's amount reads "x3".
    void SetValues(std::shared_ptr<Sprite> sprite, int amount, bool isItem);
    const Ref<Image>& Icon() const { return icon; }

private:
    Ref<Image> icon;
    Ref<Text> amountLabel;

    DESCRIBE(SpecialOfferItem, (Component), icon, amountLabel)
};

/// The section of the bundle on show: its picture, contents, prices, sale badge and countdown.
class ShopWindowUnitSpecial : public ShopWindowUnit {
public:
    /// A tap on the price button.
    Event<> OnBuyClick;

    ShopModuleType Type() const override { return ShopModuleType::Special; }
    void Init(std::shared_ptr<IManagerIndicator> marker);
    /// Shows the bundle unless it is sold out, and follows the countdown.
    void SetValues(const std::shared_ptr<ShopSpecial::NodeBox>& box, const std::shared_ptr<TweenTimer>& countdown);
    /// Shrinks the bundle away and grows the next in its place.
    void SwapValue(const std::shared_ptr<ShopSpecial::NodeBox>& box, const std::shared_ptr<TweenTimer>& countdown);
    /// Without a bundle to sell the section stays hidden.
    void ShowNothing();
    /// After a purchase: the module moves on, and the marker hears of it.
    void PurchaseSuccess();
    void SetBuying(bool buying);

    const Ref<SpecialPurchaseButton>& PurchaseButton() const { return button; }

private:
    struct CurrencyItemInfo {
        std::shared_ptr<Sprite> sprite;

        DESCRIBE(CurrencyItemInfo, (), sprite)
    };

    void Start() override;
    void OnDestroy() override;
    void Follow(const std::shared_ptr<TweenTimer>& countdown);
    std::shared_ptr<Sprite> SpriteOf(const OfferItem& item) const;

    Ref<Image> icon;
    Ref<SpecialPurchaseButton> button;
    std::vector<Ref<SpecialOfferItem>> items;
    Ref<Text> timerLabel;
    CurrencyItemInfo softInfo;
    CurrencyItemInfo hardInfo;
    /// Energy has no entry of its own in a bundle's row: its icon is the currency's.
    CurrencyItemInfo energyInfo;
    Ref<Node> offerRoot;
    Ref<Node> saleRoot;
    Ref<Text> saleLabel;
    Ref<Indicator> m_Indicator;
    std::shared_ptr<IManagerIndicator> m_Marker;
    Tween m_Swap;

    DESCRIBE(ShopWindowUnitSpecial, (ShopWindowUnit), icon, button, items, timerLabel, softInfo, hardInfo, energyInfo,
             offerRoot, saleRoot, saleLabel, m_Indicator)
};

/// Sells one bundle at a time for real money. The bundle on show moves on to the next id when it is bought and at the
/// end of every period; a bought one stays sold out until the period ends.
class ShopSpecialController : public TimedShopModule<ShopSpecialController, ShopModuleType::Special,
                                                     ShopSpecial::ModuleConfig, ShopSpecial::ModuleData>,
                              public IBuyHandler,
                              public IInappSeller {
public:
    using NodeBox = ShopSpecial::NodeBox;

    void AddPurchaseCallback(Callback<> callback) override { m_PurchaseCallback = std::move(callback); }
    bool WasAnyPurchase() const override;

    bool Sells(const InappKey& key) const override { return static_cast<bool>(Find(key)); }
    /// Grants the bundle's contents, marks it sold, moves the section on and saves with an upload, so that a kill keeps
    /// the bundle sold along with its contents.
    std::vector<InappKey> Listings() const override;
    bool GrantPurchase(const InappKey& key, bool isRestored) override;

    std::shared_ptr<BaseData> CreateNewData() override;
    void Preload() override;
    OperationStatus PostInit() override;

    /// Null while no bundle of the sheet can be shown.
    const std::shared_ptr<NodeBox>& ActiveBox() const { return activeBox; }
    const std::vector<std::shared_ptr<NodeBox>>& Boxes() const { return nodeBoxes; }

private:
    void AtDataLoaded() override;
    /// A new day's period is a day, whatever the table's.
    float NewDayPeriod() const override { return 86'400; }
    /// Every bundle on sale again, and the next one on show.
    void Restock() override;
    void AtPeriodEnd() override;
    void FillWindow() override;
    /// The first bundle after the one on show, in row order, with a greater id; else the first.
    void SelectNextNode();
    void SetActive(const std::shared_ptr<NodeBox>& box);
    void AtBuyClick();
    void AtStoreAnswer(bool granted);
    void AtBuy();
    std::shared_ptr<NodeBox> Find(const InappKey& key) const;
    std::shared_ptr<NodeBox> BoxOf(int offerId) const;

    Ref<ShopWindowUnitSpecial> windowUnit;
    Ref<InappPurchaseAnimator> purchaseAnimator;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;
    std::shared_ptr<NodeBox> activeBox;
    std::unique_ptr<IPurchaseLotViewSettingsConfigurator> m_Configurator;
    Callback<> m_PurchaseCallback;

    DESCRIBE(ShopSpecialController, (TimedShopModule), windowUnit, purchaseAnimator, m_CurrencyResolver)
};

} // namespace qb
