#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/injection/scene_beans.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/event_shop/event_shop_block.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/shop_window_lot.hpp"

namespace qb {

/// What is left of one listing on show.
struct EventLotData {
    std::string m_ID;
    int m_RemainderAmount = 0;

    bool HasAmount() const { return m_RemainderAmount > 0; }
    void AddPurchase() { --m_RemainderAmount; }

    DESCRIBE(EventLotData, (), m_ID, m_RemainderAmount)
};

/// The drawn listings of a section, their period and the event that they belong to. It outlives events.
struct EventLotsData : BaseData {
    std::vector<EventLotData> m_SelectedLots;
    /// None until the first draw, and again whenever the section finds no pass in progress.
    std::shared_ptr<RefTimer> m_PeriodTimer;
    int m_EventNumber = 0;

    /// Full amounts.
    void SetSelectedLots(const std::vector<const WeightNode<EventLotConfig>*>& lots);
    /// Every kept listing with the id.
    void AddPurchase(std::string_view id);
    bool Keeps(std::string_view id) const;

    DESCRIBE(EventLotsData, (BaseData), m_SelectedLots, m_PeriodTimer, m_EventNumber)
};
struct EventBoostersData : EventLotsData {
    DESCRIBE(EventBoostersData, (EventLotsData))
};
struct EventFlashData : EventLotsData {
    DESCRIBE(EventFlashData, (EventLotsData))
};

/// The draw's rule: `count` entries chosen by weight, none twice, without changing the list's order. Round r chooses
/// among the first length − r entries of a working copy and moves its pick to the end. A list no longer than `count`
/// is taken whole, in order.
std::vector<const WeightNode<EventLotConfig>*> SelectItemsByWeight(std::vector<const WeightNode<EventLotConfig>*> list,
                                                                   int count);

/// One drawn listing: the item on a card, what is left of it, its price and the info button. It buys for itself
/// and tells the section which listing was paid for.
class EventLotsWindowLotOperator : public FastSceneController {
public:
    void Init(Callback<std::string> clickCallback);
    /// Redraws at once.
    void SetData(const EventLotConfig& config, const EventLotData& data);
    void UpdateView();

    const Ref<ShopWindowLot>& WindowLot() const { return m_WindowLot; }

protected:
    /// Names the class in the logs.
    virtual std::string_view ClassName() const = 0;

private:
    void OnEnable() override;
    void AtBuyClick();

    Ref<ShopWindowLot> m_WindowLot;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    std::string m_RequestWindow = "Shop";
    Callback<std::string> m_ClickCallback;
    std::optional<EventLotConfig> m_Config;
    /// An entry of the record, copied: the section redraws after every purchase.
    EventLotData m_Data;

    DESCRIBE(EventLotsWindowLotOperator, (Component), m_WindowLot, m_CurrencyResolver, m_RequestWindow)
};
class BoostersEventWindowLotOperator : public EventLotsWindowLotOperator {
    std::string_view ClassName() const override { return "BoostersEventWindowLotOperator"; }
    DESCRIBE(BoostersEventWindowLotOperator, (EventLotsWindowLotOperator))
};
class FlashEventWindowLotOperator : public EventLotsWindowLotOperator {
    std::string_view ClassName() const override { return "FlashEventWindowLotOperator"; }
    DESCRIBE(FlashEventWindowLotOperator, (EventLotsWindowLotOperator))
};

/// A drawn section of the event page: a title, the countdown to the next draw and the listings.
class ShopUnitWindowEventLots : public Component {
public:
    void Init(Callback<std::string> purchaseCallback);
    /// Nothing for none.
    void UpdateTimer(const std::shared_ptr<TweenTimer>& timer);
    /// A place without a configuration, whose row the table lost, shows no view. Views beyond the listings hide.
    void SetData(const std::vector<const WeightNode<EventLotConfig>*>& configs, const std::vector<EventLotData>& datas);
    void UpdateView();
    void SetEnable() { GetNode().SetActive(true); }
    void SetDisable() { GetNode().SetActive(false); }

    /// The views' pop items, of those on show.
    UnboundUnitTweener::Items PopItems() const;
    const std::vector<Ref<EventLotsWindowLotOperator>>& Lots() const { return m_Lots; }

private:
    void AtTick(TimerStatus status);

    std::vector<Ref<EventLotsWindowLotOperator>> m_Lots;
    Ref<Text> m_TextTimer;
    /// The shop window's, which pops the views in when it opens.
    Ref<UnboundWindowTweener> m_UnboundWindowTweener;
    Callback<std::string> m_PurchaseCallback;
    std::shared_ptr<TweenTimer> m_Timer;

    DESCRIBE(ShopUnitWindowEventLots, (Component), m_Lots, m_TextTimer, m_UnboundWindowTweener)
};
class ShopUnitWindowBoostersEvent : public ShopUnitWindowEventLots {
    DESCRIBE(ShopUnitWindowBoostersEvent, (ShopUnitWindowEventLots))
};
class ShopUnitWindowFlashEvent : public ShopUnitWindowEventLots {
public:
    void UpdateTiemer(const std::shared_ptr<TweenTimer>& timer) { UpdateTimer(timer); }

private:
    DESCRIBE(ShopUnitWindowFlashEvent, (ShopUnitWindowEventLots))
};

/// What tells the boosters from the flash listings.
struct EventLotsParameters {
    ShopModuleType type;
    /// From each of the two groups: priced in coins, and priced otherwise.
    int picksPerGroup;
    int loadOrder;
    std::string_view analyticsSource;
    std::string_view className;
};

inline constexpr EventLotsParameters kEventBoosters{ShopModuleType::EventBoosters, 2, 495, "ShopEventBoosters",
                                                    "ShopBoostersEventController"};
inline constexpr EventLotsParameters kEventFlash{ShopModuleType::EventFlash, 3, 720, "ShopEventFlash",
                                                 "ShopFlashEventController"};

/// Sells a few listings drawn by weight from the event's table during a pass in progress: some priced in crystals,
/// then as many in coins, each in a limited amount. The draw is renewed at each period's end, counted from the start of
/// the event's phase, and for the block's advertisement; a new draw never repeats the listings on show. Bought items
/// wait in the event's pocket.
template <class Self, class Record, const EventLotsParameters& kParameters>
class ShopEventLotsController : public Controller<Self>, public DataController<EventLotsData>, public IEventShopModule {
public:
    void Preload() override;

    std::shared_ptr<BaseData> CreateNewData() override { return std::make_shared<Record>(); }
    bool CanLoad(const BaseData& data) const override { return dynamic_cast<const Record*>(&data) != nullptr; }
    int LoadOrder() const override { return kParameters.loadOrder; }

    void Init(Ref<IShopModulesController> controller) override;
    void ChangeStatus(EventContentType type, EventStatus status) override;
    bool IsActiveWindowUnit() const override { return m_ShopUnit && m_ShopUnit->GetNode().IsActiveSelf(); }
    void RefreshLots() override;
    bool IsModuleActive() const override { return m_IsModuleEnable; }
    ShopModuleType EventShopType() const override { return kParameters.type; }
    std::string_view ModuleName() const override { return kParameters.className; }

    /// A listing with the id was paid for.
    void BuyCallback(const std::string& id);
    /// The listings on show, in the record's order; a null place is one whose row the table lost.
    const std::vector<const WeightNode<EventLotConfig>*>& SelectedConfigs() const { return m_SelectedConfigs; }

protected:
    Ref<ShopUnitWindowEventLots> m_ShopUnit;

private:
    void OnApplicationFocus(bool hasFocus) override;
    void ProcessingData();
    void UpdateLots();
    void SetLotsDataByConfig(const std::vector<const WeightNode<EventLotConfig>*>& candidates);
    std::vector<const WeightNode<EventLotConfig>*> AllLots() const;
    std::vector<const WeightNode<EventLotConfig>*> LotsNotOnShow() const;
    void RestoreSelectedConfigs();
    void ShowLots();
    void Disable(bool clearPeriod);

    std::optional<EventConfigsCollector<EventLotsConfig>> m_ConfigCollector;
    std::vector<const WeightNode<EventLotConfig>*> m_SelectedConfigs;
    PeriodCountdown m_Countdown;
    Ref<IShopModulesController> m_ModulesController;
    bool m_IsModuleEnable = false;

    DESCRIBE(ShopEventLotsController, (DataController<EventLotsData>), m_ShopUnit)
};

/// Four boosters: two for crystals and two for coins, drawn every 12 hours or as the table says.
class ShopBoostersEventController
    : public ShopEventLotsController<ShopBoostersEventController, EventBoostersData, kEventBoosters> {
    DESCRIBE(ShopBoostersEventController, (ShopEventLotsController))
};

/// Six flash listings: three for crystals and three for coins.
class ShopFlashEventController : public ShopEventLotsController<ShopFlashEventController, EventFlashData, kEventFlash> {
    DESCRIBE(ShopFlashEventController, (ShopEventLotsController))
};

} // namespace qb
