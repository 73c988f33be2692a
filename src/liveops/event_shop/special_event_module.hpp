#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/event_shop/event_shop_block.hpp"
#include "liveops/events/event_modules.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/markers/manager_indicator.hpp"
#include "shop/special/shop_special_controller.hpp"

namespace qb {

class InappPurchaseAnimator;

/// One bundle of the period.
struct LotSpecialData {
    /// Its row, from 0.
    int m_OfferID = 0;
    /// Only counted.
    int m_TotalPurchases = 0;
    bool m_IsSoldOut = false;

    void AddPurchase() {
        m_IsSoldOut = true;
        ++m_TotalPurchases;
    }

    DESCRIBE(LotSpecialData, (), m_OfferID, m_TotalPurchases, m_IsSoldOut)
};

/// Which bundles of the period are sold. The sold marks outlive an event until the stored period ends.
struct SpecialEventData : BaseData {
    std::shared_ptr<RefTimer> m_PeriodTimer;
    /// The entry on show.
    int m_ActiveLotIndex = 0;
    std::vector<LotSpecialData> m_Lots;
    /// Whether a bundle was ever bought, for the first-purchase bonus.
    bool m_WasPurchase = false;
    /// The periods of the run whose bundles were on sale, so that a moved clock sells none twice and withholds none.
    HadPeriods m_PeriodsHad;

    DESCRIBE(SpecialEventData, (BaseData), m_PeriodTimer, m_ActiveLotIndex, m_Lots, m_WasPurchase, m_PeriodsHad)
};

/// The special offer's section: the bundle's picture and contents, its price with the price before the sale, the
/// countdown of the period and the pass's marker.
class ShopWindowUnitSpecialEvent : public Component {
public:
    /// The bundle to show, with the countdown of its period and a tap on its price.
    void UpdateContent(const SpecialEventLotConfig& lot, const std::shared_ptr<TweenTimer>& timer,
                       Callback<> buyCallback);
    /// Gives the marker its view.
    void InitPurchaseProcessor(std::shared_ptr<IManagerIndicator> marker);
    /// Tells the marker and shows the purchase result.
    void AtPurchaseComplete(const SpecialEventLotConfig& lot, bool showResult);
    /// The price takes no taps while the store is busy.
    void SetBuying(bool buying);
    void SetEnable() { GetNode().SetActive(true); }
    void SetDisable() { GetNode().SetActive(false); }

    /// What the store's confirmation shows.
    InappLotView LotView() const;
    /// Where a refusal is told.
    Vec2 ButtonPosition() const;

private:
    /// The pass may have started since the marker last asked.
    void OnEnable() override;
    void AtTick(TimerStatus status);

    Ref<Image> m_ImageIcon;
    Ref<Text> m_TextTimer;
    Ref<Indicator> m_ImageIndicator;
    /// The shop's bundle button, with the price and the price before the sale.
    Ref<SpecialPurchaseButton> m_PurchaseButton;
    /// One icon and one amount for each thing that a bundle grants; those beyond its contents hide.
    std::vector<Ref<Image>> m_RewardIcons;
    std::vector<Ref<Text>> m_RewardAmounts;
    Ref<InappPurchaseAnimator> m_PurchaseAnimator;

    std::shared_ptr<IManagerIndicator> m_MangerIndicator;
    std::shared_ptr<TweenTimer> m_Timer;
    InappKey m_InappKey;
    /// As the button shows it.
    std::string m_Price;

    DESCRIBE(ShopWindowUnitSpecialEvent, (Component), m_ImageIcon, m_TextTimer, m_ImageIndicator, m_PurchaseButton,
             m_RewardIcons, m_RewardAmounts, m_PurchaseAnimator)
};

/// Sells the event's bundles for real money during a pass in progress, one at a time in row order, each once a
/// period; when all are sold the section hides until the next period, counted from the start of the event's phase.
class ShopSpecialEventController : public Controller<ShopSpecialEventController>,
                                   public DataController<SpecialEventData>,
                                   public IEventShopModule,
                                   public IEventRunPart,
                                   public IBuyHandler,
                                   public IInappSeller {
public:
    int LoadOrder() const override { return 720; }
    OperationStatus PostInit() override;

    void Init(Ref<IShopModulesController> controller) override;
    void ChangeStatus(EventContentType type, EventStatus status) override;
    bool IsActiveWindowUnit() const override { return m_ShopUnit && m_ShopUnit->GetNode().IsActiveSelf(); }
    /// The block's advertisement leaves the bundles as they are.
    void RefreshLots() override {}
    bool IsModuleActive() const override { return m_IsModuleEnable; }
    ShopModuleType EventShopType() const override { return ShopModuleType::EventSpecial; }
    std::string_view ModuleName() const override { return "ShopSpecialEventController"; }

    void AddPurchaseCallback(Callback<> callback) override { m_PurchaseCallback = std::move(callback); }
    bool WasAnyPurchase() const override { return HasData() && Data().m_WasPurchase; }

    bool Sells(const InappKey& key) const override;
    /// Grants the bought bundle's row, whatever is on show by now, marks it sold and saves everything at once.
    std::vector<InappKey> Listings() const override;
    bool GrantPurchase(const InappKey& key, bool isRestored) override;

    /// The bundles sold belong to the event's run.
    std::string_view RunPartName() const override { return "ShopSpecialEventController"; }
    Value PutRunAside() override;
    void TakeRunBack(const Value& part) override;
    /// The bundles bought, by row.
    Value RunProgress() const override;

    /// The row on show, or null while the section hides.
    const SpecialEventLotConfig* ShownLot() const;

private:
    void OnApplicationFocus(bool hasFocus) override;
    bool ValidateDataByConfig() const;
    void ProcessingDataByConfig();
    /// The bundles of the period that holds `at`, all on sale again when that period is still to come.
    void ProcessingData(DateTime at);
    void AtPeriodEnd();
    void UpdateShopUnit();
    /// The entry to show: the active one, or else the first unsold one that has a row; -1 for none.
    int ShownIndex() const;
    bool HasRow(const LotSpecialData& lot) const;
    void AtBuyClick();
    void AtStoreAnswered(bool granted);
    void Grant(const OfferItem& reward) const;

    Ref<ShopWindowUnitSpecialEvent> m_ShopUnit;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    std::optional<EventConfigsCollector<SpecialEventConfig>> m_ConfigsCollector;
    PeriodCountdown m_Countdown;
    Ref<IShopModulesController> m_ModulesController;
    Callback<> m_PurchaseCallback;
    std::shared_ptr<IManagerIndicator> m_Marker;
    bool m_IsModuleEnable = false;

    DESCRIBE(ShopSpecialEventController, (DataController<SpecialEventData>), m_ShopUnit, m_CurrencyResolver)
};

} // namespace qb
