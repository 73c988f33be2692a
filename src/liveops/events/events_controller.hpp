#pragma once

#include "board/field/field_roles.hpp"
#include "economy/currency/currency_controller.hpp"
#include "economy/shortage/shortage_handlers.hpp"
#include "framework/time/runs.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "liveops/events/events_data.hpp"
#include "liveops/events/events_managers.hpp"
#include "shop/hub/shop_festival.hpp"
#include "ui/widgets/resolution_presets.hpp"

namespace qb {

class EventCurrencyIndicator;
class EventMainButton;
class EventWindow;
class SceneController;
class TweenTimer;

/// Runs the limited-time events, one at a time: opens an event's bundle, moves it from progress to its results, and
/// clears all that it leaves behind. It is also the wallet of the event's currency, and it tells the scene's
/// controllers which board is being played. It stands in the room scene and on the board; only the first starts events.
///
/// A run that ends is put aside with what the player had of it, not dropped: when the clock was only set ahead and
/// comes back inside it, the run is the player's again, and a later run that the clock glimpsed meanwhile is put aside
/// in its turn, to be taken up if its own start comes. A new run starts empty.
class EventsController : public Controller<EventsController>,
                         public DataController<EventsData>,
                         public IMasterController,
                         public IEventSchedule,
                         public IEventDataController,
                         public ICurrencyController,
                         public IShopFestival,
                         public IRunsInTime {
public:
    /// A piece of the interface that stands elsewhere on an event's board.
    struct Element {
        std::string description;
        Ref<RectTransformResolutionAdapter> adapter;
        std::vector<RTResolutionPreset> presets;

        DESCRIBE(Element, (), description, adapter, presets)
    };

    Event<> OnStartEvent;
    /// With whether the bundle is now open.
    Event<bool> OnCompleteLoadingBundle;
    /// This scene has asked for the event's bundle and not yet heard back.
    bool IsLoadingBundle() const override { return m_IsLoadingBundle; }
    Event<bool>& BundleLoaded() override { return OnCompleteLoadingBundle; }
    bool IsInProgress() const override { return GetEventStatus() == EventStatus::inProgress; }

    // The lengths of the phases, in seconds.
    static int EventProgressDuration();
    static int EventCompleteDuration();
    static int EventWaitDuration();

    // The event that runs, or ran last.
    EventNumber CurrentEvent() const override { return Data().currentEvent; }
    /// The stored status, whether or not the bundle is open.
    EventStatus CurrentEventStatus() const;
    void SetCurrentEventStatus(EventStatus status);
    bool EventAvailable() const { return HasData() && CurrentEventStatus() != EventStatus::inactive; }
    bool IsEventShopAwailable() const { return HasBegun(CurrentEventStatus()); }
    /// Whether the player holds the event's tokens, and so sees their counter: only a plain event pays in them.
    bool ShowsCurrency() const override { return IsStandart() && EventAvailable(); }
    /// Only ever on an event's board.
    bool NeedSpecialLogicTile() override;
    int RefreshShopCount() const { return Data().refreshShopCount; }
    void OnRefreshRewardShop() { ++Data().refreshShopCount; }

    EventNumber GetEventNumber() const override { return CurrentEvent(); }
    int GetCurrency() const override { return Value(); }
    EventContentType GetEventType() const override { return Data().m_EventType; }
    EventStatus GetEventStatus() const override;
    float GetEventTimeLeft() const override { return GetTimer() ? GetTimer()->TimeLeft() : 0; }
    std::shared_ptr<RefTimer> GetTimer() const override { return Data().timer; }
    float GetCompletePeriodTime() const override { return static_cast<float>(EventCompleteDuration()); }

    // The events on offer.
    IEventsManager& GetEventManager();
    EventConfigList EventConfigs() { return GetEventManager().GetAvailableConfigs(); }
    std::vector<EventNumber> GetAvailableEvents() { return GetEventManager().GetAvailableEvents(); }

    // Starting and entering.
    /// The start rule is met: opens the first event on offer, unless one has begun.
    void ApplyEventRequirements();
    void AtChooseEvent(EventNumber number);
    /// Begins the chosen event if need be, and goes to its board.
    void SetPlayInEvent();
    /// An event in progress shows its window only on its own board.
    void ShowWindow();
    /// Marks the event's lessons as done.
    static void OFFTutorEvent(EventNumber number);

    // The wallet. Nothing here saves, and only AddValue tells the modules.
    CurrencyType Type() const override { return CurrencyType::Event; }
    int Value() const override { return Data().currency; }
    void AddValue(int value, float delay = 0) override;
    void SetValue(int value, float delay = 0) override;
    /// For the developer panel.
    void SetValueWithoutNotify(int value) { Data().currency = value; }
    bool TryBuy(int price, Callback<> callback = {}) override;
    IShortageHandler& GetShortageHandler() override { return m_ShortageHandler; }
    Ref<CurrencyIconAnimator> IconAnimator() const override;

    void Preload() override;
    /// Before the board, which asks for the current event as it loads.
    int LoadOrder() const override { return 9; }
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    OperationStatus PostInit() override;

    /// The run that the record holds: the event's name and the start of its progress, its tokens, its board, and what
    /// each part of it holds of the player's doing.
    std::optional<Run> CurrentRun() const override;
    /// The start of the run that the record holds; the default while none has begun.
    DateTime RunStart() const;

private:
    enum class Period { Wait, Progress, Completion };

    void AtDataLoaded() override;
    void OnApplicationFocus(bool hasFocus) override;
    bool IsStandart() const { return GetEventType() == EventContentType::Standart; }

    // The event's life.
    void UpdateEventState();
    void CheckTimer();
    void StartEvent();
    void StartNewEvent();
    void SetEvent();
    void CompleteEvent();
    void OffEvent();
    void LeaveEventBoard() const;
    /// Puts the run that the record holds on the shelf, each part with it.
    void PutRunAside();
    /// Takes a kept run of that start back, its parts with it; false when none was kept.
    bool TakeRunBack(DateTime start);
    void TakeRunBack(const KeptEventRun& kept);
    /// The items of the festival's board, each with its cell, in a stable order; empty before its first visit.
    static engine::Value BoardOf(EventNumber number);
    /// The festival's board goes with its run, which holds it from then on, and comes back with it.
    void PutBoardAside(KeptEventRun& kept) const;
    void TakeBoardBack(const KeptEventRun& kept) const;
    /// A new run of the current event from that start: every part empty, its board and pocket too.
    void BeginRun(DateTime start);
    /// The clock is set back before the run that the record holds: the latest kept run that began by now is taken back.
    void ReturnToEarlierRun();
    /// When a run is over, its results day included.
    static DateTime EndOf(const EventRun& run);
    /// The start of the run that a phase of the schedule belongs to.
    DateTime RunStartOf(Period period) const;
    Period SetupTimer(EventStatus status);
    void InitTimer();
    void KillTimer();

    // Its bundle.
    void AutoStart(EventNumber number);
    void AtCompleteLoading(bool success);
    void SetHasBundle();

    // What the player sees.
    void BindViews();
    void AtValueSet(int value, float delay);
    void UpdateIndicator();
    void ValidateButtonState();
    bool NeedsButton();
    void AtButtonClick();

    // A scene may lack any of these.
    Ref<EventMainButton> m_Button;
    Ref<EventWindow> m_Window;
    Ref<EventCurrencyIndicator> m_Indicator;
    Ref<CurrencyIconAnimator> m_BattlePassIconAnimator;
    std::vector<Element> elements;
    Inject<SceneController> m_SceneController;

    std::optional<EventModules> m_EventModules;
    std::vector<Ref<IEventRunPart>> m_RunParts;
    /// There is none until the scene's start-up ends.
    std::optional<EventModulesManager> m_ModulesManager;
    std::shared_ptr<IEventsManager> m_EventsManager;
    EventShortageHanlder m_ShortageHandler;
    std::shared_ptr<TweenTimer> m_DisplayTimer;
    /// The event's bundle has been opened in this scene.
    bool m_HasBundle = false;
    bool m_IsLoadingBundle = false;

    DESCRIBE(EventsController, (DataController<EventsData>), m_Button, m_Window, m_Indicator, m_BattlePassIconAnimator,
             elements, m_SceneController)
};

} // namespace qb
