#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "economy/shortage/not_enough_currency_controller.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/delay_task_manager.hpp"
#include "shop/currency_packs/solid_currency_lot_operator.hpp"
#include "shop/hub/shop_controller.hpp"

namespace qb {

class InappPurchaseAnimator;

/// Packs of one currency sold for real money. While the first-purchase bonus lasts, a pack marked for it grants a
/// multiple of its amount. A shortage of the currency is answered with the bonus packs that cover it best.
template <class T>
class ShopSolidCurrencyController : public Controller<T>,
                                    public DataController<SolidCurrency::ModuleData>,
                                    public IShopModule,
                                    public IBuyHandler,
                                    public IUseBonus,
                                    public IInappSeller,
                                    public INotEnoughControll {
public:
    using ModuleConfig = SolidCurrency::ModuleConfig;
    using NodeConfig = SolidCurrency::NodeConfig;
    using ModuleData = SolidCurrency::ModuleData;
    using NodeData = SolidCurrency::NodeData;
    using NodeBox = SolidCurrency::NodeBox;
    static constexpr std::string_view m_FlagKey = "CountActualNotEnouthOffers";

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }
    OperationStatus PostInit() override;

    void AddPurchaseCallback(Callback<> callback) override { m_BuyCallback = std::move(callback); }
    bool WasAnyPurchase() const override;
    void SetUseBonus(bool useBonus) override;
    void NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) override;

    bool Sells(const InappKey& key) const override { return static_cast<bool>(Find(key)); }
    /// Takes the amount, counts the purchase (which may end the bonus), grants the amount and saves with an upload,
    /// so that a kill at any point neither forgets the purchase nor keeps a doubled amount twice.
    void GrantPurchase(const InappKey& key, bool isRestored) override;

    /// The packs to offer for a shortage: bonus packs only, at most the flag's number, the cheapest of those that cover
    /// it, or else the largest.
    NodeBoxes GetActualNodes(const ShortageInfo& info) const;
    const NodeBoxes& Boxes() const { return m_Boxes; }
    /// Whether the last purchase showed its result card; without one the listing's own callback runs.
    bool ShowedResult() const { return m_ShowedResult; }

protected:
    virtual ShopModuleType ModuleType() const = 0;
    /// "Soft" or "Hard", the type of the packs' keys.
    std::string KeyType() const { return std::string(EnumName(ModuleType())); }
    void FillWindow();

    Ref<ShopWindowSolidCurrencyUnit> WindowUnit;
    Ref<InappPurchaseAnimator> m_PurchaseAnimator;
    Inject<ICurrencyResolver> m_CurrencyResolver;

private:
    /// Pairs the rows with the saved entries by position. A row that the sheet gained since gets a new entry; without
    /// the table there are no packs, and the record stays as it is.
    void AtDataLoaded() override;
    void AddPurchase();
    std::shared_ptr<NodeBox> Find(const InappKey& key) const;

    std::shared_ptr<ModuleConfig> m_Config;
    NodeBoxes m_Boxes;
    int m_CountBoxes = 2;
    std::unique_ptr<ISolidPurchaseLotViewSettingsConfigurator> m_AnimationViewGenerator;
    Callback<> m_BuyCallback;
    bool m_ShowedResult = false;

    DESCRIBE(ShopSolidCurrencyController, (DataController<SolidCurrency::ModuleData>), WindowUnit, m_PurchaseAnimator,
             m_CurrencyResolver)
};

/// Coin packs. A shop opened before this module has started is filled once it starts.
class ShopSoftController : public ShopSolidCurrencyController<ShopSoftController> {
public:
    ShopModuleType Type() const override { return ShopModuleType::Soft; }
    void AtWindowOpen() override;
    void Preload() override;
    void Init() override;

private:
    ShopModuleType ModuleType() const override { return ShopModuleType::Soft; }

    bool m_IsInitialized = false;
    DelayTaskManager m_DelayTaskManager;

    DESCRIBE(ShopSoftController, (ShopSolidCurrencyController<ShopSoftController>))
};

/// Crystal packs.
class ShopHardController : public ShopSolidCurrencyController<ShopHardController> {
public:
    ShopModuleType Type() const override { return ShopModuleType::Hard; }
    void AtWindowOpen() override { FillWindow(); }

private:
    ShopModuleType ModuleType() const override { return ShopModuleType::Hard; }

    DESCRIBE(ShopHardController, (ShopSolidCurrencyController<ShopHardController>))
};

} // namespace qb
