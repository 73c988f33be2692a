#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "shop/currency_packs/solid_currency_lot_operator.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/row_entry.hpp"
#include "shop/shortage/not_enough_currency_controller.hpp"

namespace qb {

class InappPurchaseAnimator;

/// Packs of one currency sold for real money. While the first-purchase bonus lasts, a pack marked for it grants a
/// multiple of its amount. A shortage of the currency is answered with the bonus packs that cover it best.
template <class Self, ShopModuleType kType>
class ShopSolidCurrencyController
    : public ShopRecordModule<Self, kType, SolidCurrency::ModuleConfig, SolidCurrency::ModuleData>,
      public IBuyHandler,
      public IUseBonus,
      public IInappSeller,
      public IShortageOffer {
    using Base = ShopRecordModule<Self, kType, SolidCurrency::ModuleConfig, SolidCurrency::ModuleData>;

public:
    using NodeBox = SolidCurrency::NodeBox;
    static constexpr std::string_view m_FlagKey = "CountActualNotEnouthOffers";

    std::shared_ptr<BaseData> CreateNewData() override;
    OperationStatus PostInit() override;

    void AddPurchaseCallback(Callback<> callback) override { m_BuyCallback = std::move(callback); }
    bool WasAnyPurchase() const override;
    void SetUseBonus(bool useBonus) override;
    CurrencyType OfferedCurrency() const override {
        return kType == ShopModuleType::Soft ? CurrencyType::Soft : CurrencyType::Hard;
    }
    void NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) override;

    bool Sells(const InappKey& key) const override { return static_cast<bool>(Find(key)); }
    /// Takes the amount, counts the purchase (which may end the bonus), grants the amount and saves with an upload,
    /// so that a kill at any point neither forgets the purchase nor keeps a doubled amount twice.
    std::vector<InappKey> Listings() const override;
    bool GrantPurchase(const InappKey& key, bool isRestored) override;

    /// The packs to offer for a shortage: bonus packs only, at most the flag's number, the cheapest of those that cover
    /// it, or else the largest.
    NodeBoxes GetActualNodes(const ShortageInfo& info) const;
    const NodeBoxes& Boxes() const { return m_Boxes; }
    /// Whether the last purchase showed its result card; without one the listing's own callback runs.
    bool ShowedResult() const { return m_ShowedResult; }

    using Base::Data;

protected:
    using Base::config;
    using typename Base::ModuleConfig;
    using typename Base::ModuleData;

    /// "Soft" or "Hard", the type of the packs' keys.
    static std::string KeyType() { return std::string(EnumName(kType)); }
    void FillWindow() override;

    Ref<ShopWindowSolidCurrencyUnit> WindowUnit;
    Ref<InappPurchaseAnimator> m_PurchaseAnimator;
    Inject<ICurrencyResolver> m_CurrencyResolver;

private:
    /// Pairs the rows with the saved entries by position. A row that the sheet gained since gets a new entry; without
    /// the table there are no packs, and the record stays as it is.
    void AtDataLoaded() override;
    void AddPurchase();
    std::shared_ptr<NodeBox> Find(const InappKey& key) const;

    NodeBoxes m_Boxes;
    int m_CountBoxes = 2;
    std::unique_ptr<ISolidPurchaseLotViewSettingsConfigurator> m_AnimationViewGenerator;
    Callback<> m_BuyCallback;
    bool m_ShowedResult = false;

    DESCRIBE(ShopSolidCurrencyController, (Base), WindowUnit, m_PurchaseAnimator, m_CurrencyResolver)
};

/// Coin packs.
class ShopSoftController : public ShopSolidCurrencyController<ShopSoftController, ShopModuleType::Soft> {
    using Base = ShopSolidCurrencyController<ShopSoftController, ShopModuleType::Soft>;
    DESCRIBE(ShopSoftController, (Base))
};

/// Crystal packs.
class ShopHardController : public ShopSolidCurrencyController<ShopHardController, ShopModuleType::Hard> {
    using Base = ShopSolidCurrencyController<ShopHardController, ShopModuleType::Hard>;
    DESCRIBE(ShopHardController, (Base))
};

} // namespace qb
