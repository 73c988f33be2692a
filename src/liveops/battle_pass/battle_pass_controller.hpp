#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/runs.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/battle_pass/battle_pass_data.hpp"
#include "liveops/battle_pass/battle_pass_window_roles.hpp"
#include "liveops/events/event_modules.hpp"
#include "shop/markers/manager_indicator.hpp"

namespace qb {

class BattlePassIndicatorSource;
class EventResourceProvider;
class EventsController;
class HardCurrencyController;
class IBattlePassDataManager;
class IBattlePassManager;
class ICurrencyResolver;

/// Turns a running battle-pass event into the player's track of levels: it follows the event's type, status and
/// currency, pays each level reached, shows the pass windows from its heads-up button, sells the next level for
/// crystals and pays the end-of-event bonus. While a pass runs, a real-money lot not yet bought during it carries the
/// event's marker, and its first purchase completes the current level. It stands in the room scene and on the board.
class BattlePassController : public Controller<BattlePassController>,
                             public DataController<BattlePassData>,
                             public IEventModule,
                             public IEventRunPart,
                             public IRunsInTime,
                             public ISourceIndicator,
                             public IMasterController {
public:
    // What the events controller and the developer panel call.
    /// The results-day window of a pass.
    void OpenEndBattlePassWindow();
    /// Pays all levels reached.
    void CollectReward();
    void UpdateWindowStatus();
    /// The end window for results, the running window for progress, else none.
    Ref<IBattlePassWindow> SelectWindow(EventStatus status) const;
    static bool ValidateActiveButtonByPrice(int price) { return price > 0; }
    void OffBattlePass();
    /// The window's buy button: the next level for crystals, or the shortage window.
    void BuyLevel(Ref<IBattlePassButtonToBuyLevel> button);

    /// Null before the scene's start.
    std::shared_ptr<IBattlePassDataManager> GetDataManager() const { return m_DataManager; }
    /// Whether a pass is built in this scene.
    bool HasBattlePass() const { return m_BattlePassManager != nullptr; }
    /// The lessons that open each festival's pass on its pages first, by festival number.
    const std::vector<std::string>& TutorialsList() const { return m_TutorialsList; }

    // The shop's lot marker.
    int GetIndicatorsOrder() const override;
    /// The event's marker for a lot not yet bought during a running pass; null otherwise.
    std::shared_ptr<Sprite> TryShowIndicator(const InappKey& lotKey) override;
    /// The first purchase of a lot completes the current level.
    void PurchaseSuccess(const InappKey& lotKey) override;

    // The controller's steps.
    void Preload() override;
    void Init() override;
    OperationStatus PostInit() override;

    // The record.
    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 500; }

    // The event's changes.
    void Link(Ref<IEventDataController> eventData) override;
    void ChangedEventType(EventContentType type) override;
    void ChangedEventCurrency(int amount) override;
    void ChangeEventStatus(EventStatus status) override;

    // The track belongs to the festival's run.
    std::string_view RunPartName() const override { return "BattlePass"; }
    Value PutRunAside() override;
    void TakeRunBack(const Value& part) override;
    /// The levels taken and bought on the track.
    Value RunProgress() const override;
    /// The festival's run, with the levels taken and bought on its track.
    std::optional<Run> CurrentRun() const override;

    /// Keeps the scene's marker registry.
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

private:
    void AtDataLoaded() override;

    void ChangeEventState(EventContentType type, EventStatus status);
    /// Forgets the track, and the scene's build of it.
    void ForgetRun();
    void Launch();
    bool GetButtonAvailable() const;
    bool IsBattlePassType() const;
    void UpdateButton();
    /// The board's button also tells where the points stand and how long the festival has left.
    void UpdateButtonProgress();
    void AtButtonClick();
    bool IsTutorialDue() const;

    void CollectRewards();
    void ShowBattlePassWindow();
    void CheckCompleteEvent();
    void AtWindowOpen();
    void SuccessPurchase();
    int Currency() const;

    // Set in the scene.
    Ref<Button> m_BattlePassButton;
    Ref<Image> m_ButtonIcon;
    // On the event's board only.
    Ref<Text> m_ButtonProgress;
    Ref<Text> m_ButtonTimer;
    Ref<IBattlePassViewManager> m_WindowsManager;
    /// One tutorial block per event, in event order.
    std::vector<std::string> m_TutorialsList;
    Ref<IBattlePassWindow> m_WindowBattlePass;
    Ref<IBattlePassWindow> m_EndBattlePassWindow;
    Ref<IBattlePassInfoWindow> m_InfoWindow;
    Inject<EventsController> m_EventsController;
    Inject<HardCurrencyController> m_HardCurrency;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    std::shared_ptr<IBattlePassDataManager> m_DataManager;
    std::shared_ptr<IBattlePassManager> m_BattlePassManager;
    std::shared_ptr<const EventResourceProvider> m_EventResources;
    std::shared_ptr<BattlePassIndicatorSource> m_IndicatorSource;
    Ref<IManagersIndicatorsController> m_IndicatorsController;
    Ref<IBattlePassWindow> m_ActualWindow;
    std::shared_ptr<TweenTimer> m_ButtonCountdown;
    /// A level was reached and the open window is to play it.
    bool m_NeedShowAnimaion = false;
    /// A collection is paying, and a currency change during it asks for another when it ends.
    bool m_IsCollecting = false, m_CollectionDue = false;

    DESCRIBE(BattlePassController, (DataController<BattlePassData>), m_BattlePassButton, m_ButtonIcon, m_ButtonProgress,
             m_ButtonTimer, m_WindowsManager, m_TutorialsList, m_WindowBattlePass, m_EndBattlePassWindow, m_InfoWindow,
             m_EventsController, m_HardCurrency, m_CurrencyResolver)
};

} // namespace qb
