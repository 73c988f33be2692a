/*
 * Gathers the scene's shop modules, opens the shop window and has the modules fill it, and carries
 * real-money purchases from the tap to the store's acknowledgement. `LinkControllers` sorts the
 * controllers into the lists that the later steps walk, so it must run before `PostInit`, which
 * already looks for sellers. Purchases arrive by two paths, a live answer in `AtStoreAnswer` and
 * leftovers in `GrantPendingPurchases`. Both go through `GrantOnce` and share the saved list of
 * granted ids, and the store is told that a purchase is done only after its grant succeeded.
 */
#include "shop/hub/shop_controller.hpp"

#include <unordered_set>

#include "content/localization/localization.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/process.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "services/outside_services.hpp"
#include "services/store/store.hpp"
#include "services/web/no_internet_controller.hpp"
#include "shop/hub/shop_festival.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "shop/window/shop_window.hpp"
#include "ui/windows/ui_warning.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(ShopControllerData);
REGISTER(ShopController, Stage{PhaseM2, 210}, Stage{PhaseC2, -70}, SceneBeanController{});

// Configurations.

std::shared_ptr<ShopModuleConfig> ShopController::GetConfigOf(ShopModuleType type) {
    // Static, so it finds the hub itself; a null from here passes through the cast in `GetConfig`
    // and stays null.
    const Ref<ShopController> hub = Instance();
    if (!hub) {
        Log::Warning("Instance is null");
        return nullptr;
    }
    if (!hub->m_Config) {
        Log::Warning("Config is null");
        return nullptr;
    }
    return hub->m_Config->GetConfig(type);
}

// Steps.

void ShopController::Preload() {
    Controller::Preload();
    m_Config = ShopParser::GetShopConfig();
}

// The lists are emptied first, so linking again does not double the entries.
void ShopController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_Modules.clear();
    m_ModulesInOrder.clear();
    m_IhasTimerList.clear();
    for (const Ref<BaseController>& controller : controllers) {
        if (const auto module = controller.As<IShopModule>()) {
            // The first module of a type wins: `emplace` refuses a second one, which then stays
            // out of the refresh order too. The timer list below has no such check.
            if (m_Modules.emplace(module->Type(), module).second) m_ModulesInOrder.push_back(module);
        }
        if (const auto timed = controller.As<IHasTimer>()) m_IhasTimerList.push_back(timed);
    }
    m_Sellers = WithRole<IInappSeller>(controllers);
}

void ShopController::Init() {
    Controller::Init();
    if (window) window->Init(m_EventsController);
    const auto bind = [this](const Ref<Button>& control, auto open) {
        if (!control) return;
        // Dropping this object's earlier handlers first keeps one tap to one opening if Init runs
        // again.
        control->OnClick.UnsubscribeAll(this);
        control->OnClick.Subscribe(this, open);
    };
    bind(button, [this] { ShowShopWindowAt(ShopBlockType::Event, "ShopButton"); });
    bind(coinsButton, [this] { ShowWindowAtCoins("HudSoft"); });
    bind(hardButton, [this] { ShowWindowAtHard("HudHard"); });
    // A festival's listings are sold once its bundle is open, which may come after this start.
    if (m_EventsController) {
        m_EventsController->BundleLoaded().UnsubscribeAll(this);
        m_EventsController->BundleLoaded().Subscribe(this, [this](bool isOpen) {
            // While a purchase is under way its answer comes through `AtStoreAnswer`, so this pass
            // leaves the store's list alone.
            if (isOpen && !m_IsBuyingInapp) GrantPendingPurchases();
        });
    }
}

OperationStatus ShopController::PostInit() {
    GrantPendingPurchases();
    return {};
}

// Opening.

void ShopController::ShowShopWindowAt(ShopBlockType type, std::string_view source) {
    // Remembered even when the scene has no window to open.
    m_InvokeWindowSource = source;
    if (!window) return;
    // Covered by another window, the shop is shown again rather than moved behind it.
    const auto stack = WindowsController::Instance();
    const bool showing = stack && stack->ActiveWindow() == Ref<qb::Window>(window);
    if (showing) {
        window->DoSwipeTo(type);
    } else {
        window->ShowAt(type);
    }
    RefreshModules();
}

void ShopController::ShowShopWindow(std::string_view source) {
    m_InvokeWindowSource = source;
    if (!window) return;
    window->ShowAt(window->RequestedType());
    RefreshModules();
}

void ShopController::SetWindowSource(std::string_view source) {
    if (const auto hub = Instance()) hub->m_InvokeWindowSource = source;
}

void ShopController::RefreshWindow() {
    if (window && window->GetNode().IsActiveSelf()) RefreshModules();
}

void ShopController::UpdateWindowState() { RefreshModules(); }

void ShopController::RefreshModules() {
    for (const Ref<IShopModule>& module : m_ModulesInOrder)
        if (module) module->AtWindowOpen();
}

// Goes by the window's own active flag, not by whether it is the top window as `ShowShopWindowAt`
// does.
bool ShopController::BlocksClick() const { return window && window->GetNode().IsActiveSelf(); }

// Real money.

bool ShopController::RefusesOffline(Vec2 button) {
    if (NoInternetController::HasInternet()) return false;
    UIWarning::Show(Localize("No internet"), button);
    return true;
}

bool ShopController::BuyInapp(const InappKey& key, const InappLotView& view, Vec2 button, Callback<bool> answered) {
    if (RefusesOffline(button)) return false;
    if (m_IsBuyingInapp) {
        Log::Info("A purchase is under way: {} waits", key.ToString());
        return false;
    }
    // The flag and the callback are set before the store is called, so an answer given during that
    // call finds both in place.
    m_IsBuyingInapp = true;
    m_InappAnswered = std::move(answered);
    Outside().store->Buy(key, view, {this, &ShopController::AtStoreAnswer});
    return true;
}

void ShopController::AtStoreAnswer(const std::optional<StorePurchase>& purchase) {
    // The flag is cleared and the callback moved out before anything else runs, so the caller may
    // start another purchase from within its answer.
    m_IsBuyingInapp = false;
    const Callback<bool> answered = std::exchange(m_InappAnswered, {});
    const bool granted = purchase && Grant(*purchase, false);
    answered(granted);
}

bool ShopController::Grant(const StorePurchase& purchase, bool isRestored) {
    const bool isGranted = std::ranges::find(Data().grantedPurchases, purchase.id) != Data().grantedPurchases.end();
    // An id granted earlier also passes, and is acknowledged again rather than paid again.
    if (!GrantOnce(purchase, isRestored, isGranted)) return false;
    Outside().store->Acknowledge({purchase.id});
    return true;
}

bool ShopController::GrantOnce(const StorePurchase& purchase, bool isRestored, bool isGranted) {
    if (isGranted) return true;
    const auto seller = std::ranges::find_if(
        m_Sellers, [&](const Ref<IInappSeller>& candidate) { return candidate && candidate->Sells(purchase.key); });
    if (seller == m_Sellers.end()) {
        Log::Warning("Nothing here sells {}: the purchase waits for a scene that does", purchase.key.ToString());
        return false;
    }
    // Recorded before the grant, whose full save then writes both together.
    std::vector<std::string>& granted = Data().grantedPurchases;
    // `GrantPurchase` writes the save itself, so an id added afterwards could be missing from it,
    // and the next start would pay the purchase twice. A failed grant takes the id out again
    // below.
    granted.push_back(purchase.id);
    bool isDone = false;
    RunIsolated([&] { isDone = (*seller)->GrantPurchase(purchase.key, isRestored); });
    if (isDone) return true;
    std::erase(granted, purchase.id);
    Log::Error("The purchase {} of {} could not be granted: it stays with the store for a later start", purchase.id,
               purchase.key.ToString());
    return false;
}

void ShopController::GrantPendingPurchases() {
    const std::vector<StorePurchase> pending = Outside().store->PendingPurchases();
    // A set, so that each pending purchase is not searched for through the whole saved list. It is
    // kept up to date in the loop: an id that the store lists twice is granted the first time and
    // merely acknowledged the second.
    std::unordered_set<std::string> granted(Data().grantedPurchases.begin(), Data().grantedPurchases.end());
    std::vector<std::string> done;
    std::size_t waiting = 0;
    {
        // The guard's scope closes before the acknowledgement below, which keeps the order of save
        // first, store second.
        const MiniGameMaster::OneSave save;
        for (const StorePurchase& purchase : pending) {
            // The purchases not reached are neither acknowledged nor counted as waiting; they stay
            // pending with the store.
            if (Process::WasAskedToQuit()) break;
            if (GrantOnce(purchase, true, granted.contains(purchase.id))) {
                granted.insert(purchase.id);
                done.push_back(purchase.id);
            } else {
                ++waiting;
            }
        }
    }
    if (!done.empty()) Outside().store->Acknowledge(done);
    if (waiting > 0) Log::Warning("{} pending purchases were not granted: they wait", waiting);
    std::unordered_set<std::string> held;
    // Asked anew after the acknowledgement, so the ids that the store has let go of can be
    // forgotten.
    for (const StorePurchase& purchase : Outside().store->PendingPurchases()) held.insert(purchase.id);
    std::vector<std::string>& remembered = Data().grantedPurchases;
    // The `min` keeps the unsigned subtraction from wrapping: 400 ids give 400 - 400 = 0, and 1003
    // give 1003 - 1000 = 3.
    std::size_t excess = remembered.size() - std::min(remembered.size(), ShopControllerData::kRemembered);
    // Walks from the oldest id and drops until the excess is used up. With an excess of 3 and the
    // oldest still held, the second, third and fourth go. If too few can go, the list stays above
    // the limit, since forgetting a held id would let it be granted again.
    std::erase_if(remembered, [&](const std::string& id) {
        if (excess == 0 || held.contains(id)) return false;
        --excess;
        return true;
    });
}

// Notifications.

float ShopController::GetTimeToUpdateShop() const {
    float least = -1;
    // Needed because the starting -1 is less than any time left: modules with 5400 and 1200
    // seconds give 1200, and -1 remains only when no module has a timer.
    bool found = false;
    for (const Ref<IHasTimer>& module : m_IhasTimerList) {
        if (!module || !module->HasTimer()) continue;
        const float left = module->TimeLeft();
        if (!found || left < least) least = left;
        found = true;
    }
    return least;
}

std::optional<DateTime> ShopController::GetDateTimeNotificationDaily() const {
    Ref<IFreeListingSource> daily;
    for (const Ref<IHasTimer>& module : m_IhasTimerList) {
        // The source is looked for among the timed modules, and the first one found is used.
        if (const auto source = module.As<IFreeListingSource>()) {
            daily = source;
            break;
        }
    }
    if (!daily) return std::nullopt;
    const DateTime now = Clock::LocalNow();
    const DateTime todayNoon = now.Date() + TimeSpan::FromHours(m_CoundAddHours);
    const std::optional<bool> soldOut = daily->IsFreeListingSoldOut();
    if (!soldOut) return std::nullopt;
    // With the listing still there, 09:00 gives today at 12:00. Sold out at 09:00, or at 12:00 or
    // later in either case, it gives tomorrow at 12:00. An unknown state has already returned no
    // date.
    if (!*soldOut && now < todayNoon) return todayNoon;
    return now.Date().AddDays(m_CountAddDays) + TimeSpan::FromHours(m_CoundAddHours);
}

std::vector<PushInfo> ShopController::GetPushes() {
    std::vector<PushInfo> pushes;
    // Leaves out both the -1 for no timer and a period that has already run out, whose reminder
    // would lie in the past.
    if (const float left = GetTimeToUpdateShop(); left > 0) {
        pushes.emplace_back(Clock::LocalNow() + TimeSpan::FromSeconds(left),
                            PushText::FromPair(Localize("notification/shop")));
    }
    if (const auto date = GetDateTimeNotificationDaily()) {
        pushes.emplace_back(*date, PushText::FromPair(Localize("notification/free")));
    }
    return pushes;
}

} // namespace qb
