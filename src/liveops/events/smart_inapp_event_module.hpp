#pragma once

#include <set>

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "liveops/events/event_modules.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "shop/smart/smart_inapp_box.hpp"

namespace qb {

class EventsController;
class ShopEventModule;

/// The show window of one of a festival's offers, as a run that was put aside had it.
struct FestivalOfferCountdown {
    SmartIappType type = SmartIappType::Event0Smart;
    int id = 0;
    /// Null for an offer that the run never armed.
    std::shared_ptr<RefTimer> timer;

    DESCRIBE(FestivalOfferCountdown, (), type, id, timer)
};

/// The chain of an event's offers: the one on show, the ones bought, and the window in which the event has offers.
struct SmartInappEventData : BaseData {
    /// The id on show; -1 before the chain starts.
    int m_SelectedIndex = -1;
    /// The ids bought during this event; the value is always true.
    OrderedMap<int, bool> m_PurchasedLots;
    std::shared_ptr<RefTimer> m_EventTimer;
    /// Empty while the run is the record's: the offers' own entries count down for it. A run put aside takes their
    /// show windows along, so that each offer's time left comes back with the run.
    std::vector<FestivalOfferCountdown> m_Countdowns;

    void ClearData();
    void SuccessPurchase(int id) { m_PurchasedLots[id] = true; }
    bool WasBuy(int id) const { return m_PurchasedLots.Contains(id); }

    DESCRIBE(SmartInappEventData, (BaseData), m_SelectedIndex, m_PurchasedLots, m_EventTimer, m_Countdowns)
};

/// Raises a battle-pass event's offers one at a time: the first, then after a purchase the dearest left, after an
/// expiry the cheapest left, and the first again when none is left, until the event ends. It hands the event's sheet
/// to the offers hub once per scene and follows the hub's purchases, which belong to the event's run.
class SmartInappEventModuleController : public Controller<SmartInappEventModuleController>,
                                        public DataController<SmartInappEventData>,
                                        public IEventModule,
                                        public IEventRunPart {
public:
    int LoadOrder() const override { return 430; }
    void Init() override;
    OperationStatus PostInit() override;
    void OnDisable() override;

    void Link(Ref<IEventDataController> eventData) override;
    void ChangedEventType(EventContentType type) override;
    void ChangedEventCurrency(int) override {}
    void ChangeEventStatus(EventStatus status) override;

    std::string_view RunPartName() const override { return "Offers"; }
    Value PutRunAside() override;
    void TakeRunBack(const Value& part) override;
    /// The offers that the run bought.
    Value RunProgress() const override;

    /// The festivals' offers in the offers' record, each with the show window that it counts down; empty in a scene
    /// without the offers.
    static std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> FestivalOffers();

    bool GetIsAvailable() const { return m_IsAvailable; }
    /// Whether the running festival's offers are of that kind: another festival's offers wait for their own run.
    bool RunsOffersOf(SmartIappType type) const;
    /// Seconds left of the event's timer; 0 without one.
    float GetEventTimeLeft() const;
    int GetSelectedIndex() const { return Data().m_SelectedIndex; }
    void SetSelectedIndex(int id) { Data().m_SelectedIndex = id; }
    bool WasBuy(int id) const { return Data().WasBuy(id); }
    const Ref<IEventDataController>& EventData() const { return m_EventData; }

private:
    void UpdateAvailable(EventStatus status, EventContentType type);
    void AtValidatePurchase(SmartIappType type, int id);
    void AtFailPurchase() { m_InappIndex = -1; }
    void AtSuccessPurchase();

    std::vector<Ref<ShopEventModule>> m_Modules;
    Ref<EventsController> m_EventsController;

    Ref<IEventDataController> m_EventData;
    /// The offers of the festival that the chain last ran, and the festivals whose offers the hub holds in this scene.
    std::shared_ptr<std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>>> m_Config;
    EventNumber m_ConfigEvent = EventNumber::event0;
    std::set<EventNumber> m_HandedOver;
    bool m_IsAvailable = false;
    SmartIappType m_InappType = SmartIappType::Novice;
    int m_InappIndex = 0;

    DESCRIBE(SmartInappEventModuleController, (DataController<SmartInappEventData>), m_Modules, m_EventsController)
};

/// The look of an event's offers: the pictures come from the running event's art, the rest from a base look.
class SmartInappEventConfig : public ISmartInappConfig {
public:
    SmartInappEventConfig(Ref<IEventDataController> events, std::shared_ptr<SmartInappConfig> base,
                          Ref<ShopEventModule> module);

    int GetId() const override { return 0; }
    SmartIappType GetType() const override;
    std::shared_ptr<Sprite> GetBackSprite() const override { return Event("Back"); }
    /// The selected offer's tab art, for every tab of the event.
    std::shared_ptr<Sprite> GetTabSprite() const override;
    std::shared_ptr<Sprite> GetBackButtonSprite() const override { return Event("TabBack"); }
    std::shared_ptr<Sprite> GetTimerSprite() const override;
    Color GetTimerTextColor() const override;
    std::shared_ptr<Sprite> GetParticleSprite() const override { return Event("TabStar"); }
    Color GetTimerColor() const override;
    std::shared_ptr<Sprite> GetInappBackSprite() const override;

private:
    std::shared_ptr<Sprite> Event(std::string_view name) const;

    Ref<IEventDataController> m_EventsController;
    std::shared_ptr<SmartInappConfig> m_Config;
    Ref<ShopEventModule> m_Module;
    mutable std::optional<EventResourceProvider> m_Provider;
};

/// Runs the chain's rules over the offers of one event kind, and names the tab art of the selected offer.
class ShopEventModule : public SmartInapModule {
public:
    static constexpr std::array m_TabIdSequence{1, 0, 0, 1, 2};

    void Init(Ref<SmartInappEventModuleController> controller, Ref<EventsController> eventsController);
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int id) const override;
    /// "Tab_1": the art of the selected offer's tab; empty with an error where there is none.
    std::string GetTabPathName() const;

private:
    using Box = std::shared_ptr<ShopSmartIapps::BoxSmartInapp>;

    Boxes GetAvailableInapps();
    void GenerateMapTabPaths();
    /// A show window of at most the event's time left, from now.
    void GenerateTimer(const ShopSmartIapps::BoxSmartInapp& box, float duration) const;
    bool HasBoxes() const;
    Box GetMaxBox();
    Box GetMinBox();
    /// The first offer again, for the rest of the event; it may be bought again.
    Box GetEndBox();
    Box FindByID(int id) const;
    bool IsBought(const ShopSmartIapps::BoxSmartInapp& box) const;

    std::shared_ptr<SmartInappConfig> m_BaseEventConfig;
    mutable std::shared_ptr<SmartInappEventConfig> m_SmartInappConfig;
    std::optional<std::map<int, std::string>> m_MapTabPaths;
    Ref<SmartInappEventModuleController> m_EventModulesController;
    Ref<EventsController> m_EventsController;

    DESCRIBE(ShopEventModule, (SmartInapModule), m_BaseEventConfig)
};

} // namespace qb
