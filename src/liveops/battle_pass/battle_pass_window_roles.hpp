#pragma once

#include "content/resources/event_number.hpp"
#include "liveops/battle_pass/battle_pass_view_data.hpp"

namespace qb {

class EventResourceProvider;
class ICurrencyResolver;
class IBattlePassDataManager;
class IContainerBattlePass;
class RefTimer;

/// The button that buys the next level for crystals.
class IBattlePassButtonToBuyLevel {
public:
    virtual void SetActivate() = 0;
    virtual void SetDeactivate() = 0;

protected:
    ~IBattlePassButtonToBuyLevel() = default;
};

using BuyLevelCallback = Callback<Ref<IBattlePassButtonToBuyLevel>>;

/// Either pass window: the one of a running event or the one of its results day. The controller drives them only
/// through this.
class IBattlePassWindow {
public:
    /// When the window has finished opening, or at once when it is asked to show while open.
    Event<> OnWindowOpen;

    /// A drag of the strip calls `dragCallback`.
    virtual void Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider,
                      Callback<> dragCallback) = 0;
    /// Counts down to the timer's end; null keeps the countdown that runs.
    virtual void UpdateTimer(std::shared_ptr<RefTimer> timer) = 0;
    virtual void SetData(std::shared_ptr<const BattlePassWindowSettings> windowSettings, int lastCompletedLevel,
                         BuyLevelCallback clickCallback) = 0;
    /// Which of the end window's frames shows; the running window ignores it.
    virtual void SetCompletedPass(bool wasMaxLevel, bool isCompleted) = 0;
    /// The index of the last completed level, -1 for none.
    virtual void UpdateStatusesLots(int lastCompletedLevel) = 0;
    /// Points inside the level shown, the level's width, the number shown, and the crystals for it (0 for none).
    virtual void UpdateCurrency(int currency, int needCurrency, int levelData, int priceLevel) = 0;
    virtual bool IsOpen() const = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void ShowAdditionalLevelAnimaton() = 0;
    /// The strip; null, logged, without one.
    virtual Ref<IContainerBattlePass> GetContainer() const = 0;
    virtual Ref<IBattlePassButtonToBuyLevel> GetBuyLevelButton() const = 0;

protected:
    ~IBattlePassWindow() = default;
};

/// The pages that explain the pass, brought by each event.
class IBattlePassInfoWindow {
public:
    /// When the last page is reached.
    Event<> OnEndPages;

    /// A later call, for a later event, replaces the pages of the earlier one.
    virtual void Init(EventNumber eventNumber, std::shared_ptr<const EventResourceProvider> eventProvider) = 0;
    /// Never kept on the window stack.
    virtual void ShowPages(bool needEnableWindowInStack) = 0;

protected:
    ~IBattlePassInfoWindow() = default;
};

/// Fills the pass windows from the pass's data and plays their animations.
class IBattlePassViewManager {
public:
    virtual void Init(std::shared_ptr<IBattlePassDataManager> dataManager,
                      std::shared_ptr<const EventResourceProvider> eventResourcesProvider,
                      Ref<ICurrencyResolver> currencyResolver, BuyLevelCallback clickBuy) = 0;
    virtual void GenerateWindow(Ref<IBattlePassWindow> window) = 0;
    virtual void UpdateCurrencyView(Ref<IBattlePassWindow> window) = 0;
    virtual void UpdateWindowStatus(Ref<IBattlePassWindow> window) = 0;
    /// Plays the level just reached in an open window, or opens it.
    virtual void ChangeCompletedLevel(Ref<IBattlePassWindow> window, Callback<> completeCallback) = 0;
    virtual void ShowStartScroll(Ref<IBattlePassWindow> window, Callback<> callback) = 0;
    virtual void StopAnimations() = 0;

protected:
    ~IBattlePassViewManager() = default;
};

} // namespace qb
