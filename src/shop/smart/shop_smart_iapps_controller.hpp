#pragma once

#include "board/field/holiday_runs.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/delay_task_manager.hpp"
#include "shop/hub/holiday_starts.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/markers/manager_indicator.hpp"
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"
#include "shop/smart/smart_inapp_box.hpp"

namespace qb {

class ButtonSmartInapp;
class InappPurchaseAnimator;
class SmartInappsWindow;
class TweenTimer;

/// The hub of the offers that raise themselves: at player levels, in a repeating cycle, during holidays and during
/// events. Its modules arm the offers and say which are on show; the hub orders them, opens their window on the right
/// one, keeps the offers button current and grants what a bought offer holds. One stands in each scene with the shop;
/// the button and the opening at the start are the room's.
class ShopSmartIappsController : public Controller<ShopSmartIappsController>,
                                 public DataController<ShopSmartIapps::ModuleData>,
                                 public IBuyHandler,
                                 public IInappSeller,
                                 public IHolidayRunPart {
public:
    using NodeConfig = ShopSmartIapps::NodeConfig;
    using NodeHolidayConfig = ShopSmartIapps::NodeHolidayConfig;
    using BoxSmartInapp = ShopSmartIapps::BoxSmartInapp;
    using Boxes = ShopSmartIapps::Boxes;
    static constexpr std::string_view kShowAllFlag = "ShowAllSmartInapps";
    static constexpr std::string_view kHideAllFlag = "HideAllSmartInapps";
    static constexpr std::string_view kWindowSource = "SmartInappButton";

    /// Once for every level passed since the last start, in ascending order.
    Event<int> OnlevelChange;
    /// The player starts buying an offer.
    Event<SmartIappType, int> OnValidatePurchase;
    /// Inside the grant of a bought offer.
    Event<> OnSuccessPurchase;
    /// A started purchase ended without the offer.
    Event<> OnFailPurchase;

    /// The offers on show, event offers first: the window's tabs in order.
    const Boxes& GetNeededInapps();
    /// The look that the offer's module gives, or null with an error for a kind without module.
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(SmartIappType type, int id) const;
    /// Opens the window on the right offer, when any is on show. It also counts as this run's opening.
    void ShowWindow();
    /// The same, unasked: it counts as this run's opening at once, and opens when the story lets it.
    void ShowWindowByItself();
    void UpdateButton() { UpdateButtonStatus(); }
    /// Offers that arrive while the game runs, such as an event's.
    void AddConfigs(const std::vector<std::shared_ptr<NodeConfig>>& nodes);

    const Boxes& AllBoxes() const { return boxSmartInapps; }
    /// The result of the last gathering.
    const Boxes& NeededInapps() const { return neededInapps; }
    const Ref<SmartInappsWindow>& Window() const { return window; }
    const Ref<ButtonSmartInapp>& Button() const { return smartInappButton; }
    const std::shared_ptr<BoxSmartInapp>& ChosenIapps() const { return chosenIapps; }
    const std::vector<Ref<SmartInapModule>>& Modules() const { return smartInapModules; }
    /// The holidays controller, where the scene has one.
    const InjectList<IHolidayStarts>& HolidayStarts() const { return m_HolidayStarts; }
    /// Whether the window has been offered in this run.
    static bool FirstShowed();
    /// The offer that the button shows, or null.
    std::shared_ptr<BoxSmartInapp> ButtonOffer() const { return m_ButtonOffer; }

    // Record and stages.
    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }
    OperationStatus PreInit() override;
    void Init() override;
    OperationStatus PostInit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

    // Purchases.
    void AddPurchaseCallback(Callback<> callback) override { m_BuyCallback = std::move(callback); }
    bool WasAnyPurchase() const override;
    bool Sells(const InappKey& key) const override { return static_cast<bool>(FindByKey(key)); }
    /// Marks the offer bought, grants its contents with a full save after each, and shows what it gave.
    std::vector<InappKey> Listings() const override;
    bool GrantPurchase(const InappKey& key, bool isRestored) override;

    /// A holiday's offers belong to its run by their show windows: a new run arms them anew. One bought stays
    /// bought in every run, and is never shown again.
    std::string_view RunPartName() const override { return "Offers"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

private:
    Routine CRT_ShowAtStart();
    void AtDataLoaded() override;
    /// Builds the configuration: the SmartInapp rows, then the Holiday rows; a missing table adds nothing.
    static std::vector<std::shared_ptr<NodeConfig>> ReadNodes();
    void AddBox(const std::shared_ptr<NodeConfig>& node);

    void CheckLevelChange(int level);
    void UpdateButtonStatus();
    /// The button's offer: the first event offer with a timer, else the one with least time left.
    std::shared_ptr<BoxSmartInapp> GetRandomInapp(const Boxes& boxes) const;
    void ChooseFirstOrHide();
    void SetInapp(const std::shared_ptr<BoxSmartInapp>& box);
    /// The first box of that id in the module of that kind.
    std::shared_ptr<BoxSmartInapp> FindInModule(SmartIappType type, int id) const;
    std::shared_ptr<BoxSmartInapp> FindByKey(const InappKey& key) const;
    void RestartChosenTimer();
    /// The saved entries of the holiday's offers.
    std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> HolidayItems(Holidays holiday) const;

    void ShowAtStart();
    void AtTabClick(SmartIappType type, int id);
    void AtBuyClick(SmartIappType type, int id);
    void AtStoreAnswer(bool bought);
    void AtTimerComplete();
    void AtPurchaseWindowClosed();
    void CollectRewards(const BoxSmartInapp& box);

    // Scene values.
    std::vector<Ref<SmartInapModule>> smartInapModules;
    Ref<SmartInappsWindow> window;
    /// The room's only.
    Ref<ButtonSmartInapp> smartInappButton;
    Ref<InappPurchaseAnimator> purchaseAnimator;
    /// The room opens the window at its first start in a run.
    bool showAtStart = false;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    InjectList<IHolidayStarts> m_HolidayStarts;

    std::vector<std::shared_ptr<NodeConfig>> configs;
    Boxes boxSmartInapps;
    Boxes neededInapps;
    std::shared_ptr<BoxSmartInapp> chosenIapps;
    std::shared_ptr<BoxSmartInapp> m_ButtonOffer;
    std::shared_ptr<TweenTimer> Timer;
    std::map<SmartIappType, Ref<SmartInapModule>> m_ModulesMap;
    bool forceShowAll = false;
    bool forceHideAll = false;
    bool m_IsPostInitialized = false;
    bool m_IsBuying = false;
    DelayTaskManager m_DelayTaskManager;
    std::shared_ptr<IManagerIndicator> m_ManagerIndicator;
    std::shared_ptr<CurrencyIconsProvider> m_IconsProvider;
    std::unique_ptr<PurchaseLotViewSettingsConfigurator> m_PurchaseLotViewSettingsConfigurator;
    Callback<> m_BuyCallback;
    std::string m_TimerShown;

    DESCRIBE(ShopSmartIappsController, (DataController<ShopSmartIapps::ModuleData>), smartInapModules, window,
             smartInappButton, purchaseAnimator, showAtStart, m_CurrencyResolver, m_HolidayStarts)
};

} // namespace qb
