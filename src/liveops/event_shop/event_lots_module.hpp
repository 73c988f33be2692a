#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/event_shop/event_shop_block.hpp"
#include "liveops/events/event_modules.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/item_listing.hpp"
#include "shop/window/item_section.hpp"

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
    /// The periods of the run that had a draw, so that a moved clock draws none twice and withholds none.
    HadPeriods m_PeriodsHad;

    /// Full amounts.
    void SetSelectedLots(const std::vector<const WeightNode<EventLotConfig>*>& lots);
    /// Every kept listing with the id.
    void AddPurchase(std::string_view id);
    bool Keeps(std::string_view id) const;

    DESCRIBE(EventLotsData, (BaseData), m_SelectedLots, m_PeriodTimer, m_EventNumber, m_PeriodsHad)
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

/// A drawn listing on show: its row, and what is left of it in the section's record, reported as bought in the section
/// `source`.
class EventLotBox : public ItemListing {
public:
    EventLotBox(EventLotConfig config, EventLotsData& record, std::size_t index, std::string_view source)
        : m_Config(std::move(config)), m_Record(record), m_Index(index), m_Source(source) {}

    std::shared_ptr<GIData> Item() const override { return m_Config.m_GameItem; }
    PurchaseCurrency Currency() const override { return m_Config.m_Currency; }
    float Price() const override { return static_cast<float>(m_Config.m_Price); }
    std::optional<int> Left() const override { return Entry().m_RemainderAmount; }
    bool SoldOut() const override { return !Entry().HasAmount(); }
    void CountPurchase() override;

private:
    const EventLotData& Entry() const { return m_Record.m_SelectedLots.at(m_Index); }

    EventLotConfig m_Config;
    EventLotsData& m_Record;
    std::size_t m_Index;
    std::string_view m_Source;
};

/// A drawn section of the event page: a title, the countdown to the next draw and the listings, which pop in with the
/// shop window. It is none of the window's sections, so it tells a shortage to the wallet itself.
class ShopUnitWindowEventLots : public ItemSection {
public:
    /// As a section's listings; the views shown pop in with the window.
    void Show(const std::vector<std::shared_ptr<EventLotBox>>& boxes, const std::shared_ptr<TweenTimer>& timer);
    void SetEnable() { GetNode().SetActive(true); }
    void SetDisable() { GetNode().SetActive(false); }
    /// A draw of the table's rows, however many.
    std::optional<std::size_t> Room() const override { return std::nullopt; }

    /// The views' pop items, of those on show.
    UnboundUnitTweener::Items PopItems() const;

private:
    void Start() override;
    void AtNotEnoughToBuy(const Ref<ShopLotOperator>& lot);

    /// The shop window's, which pops the views in when it opens.
    Ref<UnboundWindowTweener> m_UnboundWindowTweener;
    std::string m_RequestWindow = "Shop";

    DESCRIBE(ShopUnitWindowEventLots, (ItemSection), m_UnboundWindowTweener, m_RequestWindow)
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
/// then as many in coins, each in a limited amount. The draw is renewed once in each period, counted from the start of
/// the event's phase, and for the block's advertisement; a new draw never repeats the listings on show. Bought items
/// wait in the event's pocket. The draw and what is left of it belong to the event's run.
template <class Self, class Record, const EventLotsParameters& kParameters>
class ShopEventLotsController : public Controller<Self>,
                                public DataController<Record>,
                                public IEventShopModule,
                                public IEventRunPart {
public:
    using DataController<Record>::Data;
    using DataController<Record>::HasData;

    int LoadOrder() const override { return kParameters.loadOrder; }

    void Init(Ref<IShopModulesController> controller) override;
    void ChangeStatus(EventContentType type, EventStatus status) override;
    bool IsActiveWindowUnit() const override { return m_ShopUnit && m_ShopUnit->GetNode().IsActiveSelf(); }
    void RefreshLots() override;
    bool IsModuleActive() const override { return m_IsModuleEnable; }
    ShopModuleType EventShopType() const override { return kParameters.type; }
    std::string_view ModuleName() const override { return kParameters.className; }

    std::string_view RunPartName() const override { return kParameters.className; }
    Value PutRunAside() override;
    void TakeRunBack(const Value& part) override;
    /// Nothing: what is left of a draw changes with its periods, and what was paid for it shows in the wallets.
    Value RunProgress() const override { return {}; }

    /// The listings on show, in the record's order; a null place is one whose row the table lost.
    const std::vector<const WeightNode<EventLotConfig>*>& SelectedConfigs() const { return m_SelectedConfigs; }

protected:
    Ref<ShopUnitWindowEventLots> m_ShopUnit;

private:
    void OnApplicationFocus(bool hasFocus) override;
    /// The draw of the period that holds `at`, drawn anew when that period is still to come.
    void ProcessingData(DateTime at);
    void AtPeriodEnd();
    /// Enters the period that holds `at`; true when it brings a new draw.
    bool EnterPeriod(DateTime at);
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

    DESCRIBE(ShopEventLotsController, (DataController<Record>), m_ShopUnit)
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
