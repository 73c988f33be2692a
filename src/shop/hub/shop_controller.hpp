#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "services/notifications/push_info.hpp"
#include "services/store/store.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class IShopFestival;
class ShopWindow;

/// A module that sells real-money listings: the hub hands it each purchase that the store has confirmed.
class IInappSeller {
public:
    /// Whether the key names one of its listings.
    virtual bool Sells(const InappKey& key) const = 0;
    /// The keys of the listings that it sells now.
    virtual std::vector<InappKey> Listings() const = 0;
    /// Grants a confirmed purchase in full and writes a full save. `isRestored` for one that an earlier run left
    /// pending, which shows no result window. False, having granted nothing, when the key names no listing any more or
    /// the listing pays nothing: the purchase then stays with the store.
    virtual bool GrantPurchase(const InappKey& key, bool isRestored) = 0;

protected:
    ~IInappSeller() = default;
};

/// The purchases that the game has granted, oldest first: each is granted once, though the store hand it over again.
/// A list of the store's that leaves one out forgets nothing; only the oldest beyond `kRemembered` are forgotten, and
/// never one that the store still holds.
struct ShopControllerData : BaseData {
    static constexpr std::size_t kRemembered = 1000;

    std::vector<std::string> grantedPurchases;

    DESCRIBE(ShopControllerData, (BaseData), grantedPurchases)
};

/// The way into the shop in each scene: gathers the modules, keeps the parsed sheet, opens the window at a page,
/// remembers where it was opened from, and buys through the store.
class ShopController : public Controller<ShopController>,
                       public DataController<ShopControllerData>,
                       public IMasterController,
                       public IInputBlocker,
                       public IPushNotificationsController {
public:
    static constexpr int m_CountAddDays = 1;
    static constexpr int m_CoundAddHours = 12;

    /// The module's configuration, or null (with a log) without a hub, a sheet, or a table of that class.
    template <class T>
    static std::shared_ptr<T> GetConfig(ShopModuleType type) {
        return std::dynamic_pointer_cast<T>(GetConfigOf(type));
    }

    // Opening. Each remembers the source and refreshes every module; an open shop jumps to the page.
    void ShowShopWindowAt(ShopBlockType type, std::string_view source);
    void ShowWindowAtCoins(std::string_view source) { ShowShopWindowAt(ShopBlockType::Purchase, source); }
    void ShowWindowAtHard(std::string_view source) { ShowShopWindowAt(ShopBlockType::Purchase, source); }
    void ShowWindowAtEnergy(std::string_view source) { ShowShopWindowAt(ShopBlockType::Main, source); }
    void ShowWindowAtEvent(std::string_view source) { ShowShopWindowAt(ShopBlockType::Event, source); }
    void ShowWindowAtEventRewardShop(std::string_view source) { ShowShopWindowAt(ShopBlockType::Event, source); }
    /// At the page that it last had.
    void ShowShopWindow(std::string_view source);
    /// Static so that callers need not check for a hub; without one it does nothing.
    static void SetWindowSource(std::string_view source);
    const std::string& InvokeWindowSource() const { return m_InvokeWindowSource; }
    /// None in a scene without festivals.
    const Ref<IShopFestival>& Festival() const { return m_EventsController; }

    /// Every module's section, while the shop shows.
    void RefreshWindow();
    /// Every module's section, whether or not the shop shows.
    void UpdateWindowState();

    // Real money.
    /// Asks the store, for a tap on the button at `button` (a point of the world). Refused without a network, with
    /// the bubble that says so at the button, and ignored while another purchase is under way; false for both.
    /// `answered` hears whether it went through, after the seller has granted it.
    bool BuyInapp(const InappKey& key, const InappLotView& view, Vec2 button, Callback<bool> answered);
    /// True, with the bubble at the button, when the store cannot be reached: for a button that does more than buy.
    static bool RefusesOffline(Vec2 button);
    bool IsBuyingInapp() const { return m_IsBuyingInapp; }
    /// Grants, once each, the purchases that the store still holds from an earlier run, in one pass with one save and
    /// one acknowledgement, however many there are; a quit asked for on the way ends it early. At every scene's start,
    /// and again once a festival's bundle has opened, for its listings.
    void GrantPendingPurchases();

    const std::vector<Ref<IInappSeller>>& Sellers() const { return m_Sellers; }
    const Ref<ShopWindow>& Window() const { return window; }
    const std::shared_ptr<ShopBigConfig>& Config() const { return m_Config; }

    // Notifications.
    /// Seconds to the next renewal of a timed module, or -1 without one.
    float GetTimeToUpdateShop() const;
    /// When the daily free listing is next there, by the device's clock.
    std::optional<DateTime> GetDateTimeNotificationDaily() const;
    std::vector<PushInfo> GetPushes() override;

    bool BlocksClick() const override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Preload() override;
    void Init() override;
    OperationStatus PostInit() override;
    int LoadOrder() const override { return 20; }

private:
    static std::shared_ptr<ShopModuleConfig> GetConfigOf(ShopModuleType type);
    void RefreshModules();
    void AtStoreAnswer(const std::optional<StorePurchase>& purchase);
    /// Grants what the store confirmed and acknowledges it; once for each purchase id.
    bool Grant(const StorePurchase& purchase, bool isRestored);
    /// Grants and records a purchase unless `isGranted`; false when nothing here sells it or the grant failed.
    bool GrantOnce(const StorePurchase& purchase, bool isRestored, bool isGranted);

    Ref<ShopWindow> window;
    Ref<Button> button;
    /// The plus on the coin and on the crystal counter.
    Ref<Button> coinsButton;
    Ref<Button> hardButton;
    Ref<IShopFestival> m_EventsController;
    std::map<ShopModuleType, Ref<IShopModule>> m_Modules;
    /// In the order that they registered, which is the order of refreshes.
    std::vector<Ref<IShopModule>> m_ModulesInOrder;
    std::vector<Ref<IHasTimer>> m_IhasTimerList;
    std::vector<Ref<IInappSeller>> m_Sellers;
    std::string m_InvokeWindowSource;
    std::shared_ptr<ShopBigConfig> m_Config;
    bool m_IsBuyingInapp = false;
    Callback<bool> m_InappAnswered;

    DESCRIBE(ShopController, (DataController<ShopControllerData>), window, button, coinsButton, hardButton,
             m_EventsController)
};

} // namespace qb
