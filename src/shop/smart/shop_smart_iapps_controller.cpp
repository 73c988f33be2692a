/*
 * Keeps a box for each offer, pairing its configuration with its saved entry, and lets the modules
 * decide which boxes are on show. Loading builds the boxes, Init hands them to the modules and
 * wires the window and the button, and PostInit draws the button and may open the window. Tabs,
 * first choice and button all draw on the list that GetNeededInapps refills. A purchase leaves
 * through AtBuyClick and comes back through GrantPurchase, which marks, grants, saves and
 * refreshes. PutRunAside and TakeRunBack exchange the saved state of a holiday's offers between
 * its runs.
 */
#include "shop/smart/shop_smart_iapps_controller.hpp"

#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/outside_services.hpp"
#include "services/store/store.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_festival.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "shop/smart/smart_inapp_modules.hpp"
#include "shop/smart/smart_inapps_window.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(ShopSmartIappsController, Stage{PhaseM2, 435}, Stage{PhaseC2, 700}, SceneBeanController{});

namespace {

/// Set by the first opening of the window in a run, whether or not anything showed.
RunState<bool> g_FirstShowed;

} // namespace

bool ShopSmartIappsController::FirstShowed() { return *g_FirstShowed; }

// The record.

std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>> ShopSmartIappsController::ReadNodes() {
    std::vector<std::shared_ptr<NodeConfig>> nodes;
    for (const ShopModuleType table : {ShopModuleType::SmartInapp, ShopModuleType::Holiday}) {
        if (const auto config = ShopController::GetConfig<ShopSmartIapps::ModuleConfig>(table)) {
            std::ranges::copy(config->Nodes, std::back_inserter(nodes));
        }
    }
    return nodes;
}

std::shared_ptr<BaseData> ShopSmartIappsController::CreateNewData() {
    auto record = std::make_shared<ShopSmartIapps::ModuleData>();
    record->SetShopSmartIapps(ReadNodes());
    return record;
}

void ShopSmartIappsController::AtDataLoaded() {
    // The record takes in the configuration before the boxes are built, because AddBox looks up
    // each node's saved entry there by type and id. The old boxes are cleared so that another load
    // does not double them.
    configs = ReadNodes();
    Data().SetShopSmartIapps(configs);
    boxSmartInapps.clear();
    for (const auto& node : configs) AddBox(node);
    Data().MarkData();
}

void ShopSmartIappsController::AddBox(const std::shared_ptr<NodeConfig>& node) {
    boxSmartInapps.push_back(std::make_shared<BoxSmartInapp>(Data().Find(node->Type, node->Id), node));
}

// Only the new nodes go to the record and get boxes. The boxes already there stay the same
// objects, so the chosen offer and the button's offer remain valid, while each module is handed
// the whole list again.
void ShopSmartIappsController::AddConfigs(const std::vector<std::shared_ptr<NodeConfig>>& nodes) {
    std::ranges::copy(nodes, std::back_inserter(configs));
    Data().SetShopSmartIapps(nodes);
    for (const auto& node : nodes) AddBox(node);
    for (const Ref<SmartInapModule>& module : smartInapModules)
        if (module) module->SetBoxSmartInapps(boxSmartInapps);
    UpdateButtonStatus();
}

// Stages.

OperationStatus ShopSmartIappsController::PreInit() {
    Preload();
    // Puts the stage state back to its start: until PostInit raises the flag again, an ending
    // timer is queued here and not handled at once.
    m_DelayTaskManager = {};
    m_IsPostInitialized = false;
    m_ModulesMap.clear();
    // If two modules give the same type, emplace keeps the one that comes first in the list.
    for (const Ref<SmartInapModule>& module : smartInapModules)
        if (module) m_ModulesMap.emplace(module->Type(), module);
    return {};
}

void ShopSmartIappsController::Init() {
    Controller::Init();
    for (const Ref<SmartInapModule>& module : smartInapModules) {
        if (!module) continue;
        module->Init();
        module->SetBoxSmartInapps(boxSmartInapps);
    }
    // Has to follow the loop above: it may raise OnlevelChange at once, and the modules need their
    // boxes by then.
    if (const auto xp = XpCurrencyController::Instance()) CheckLevelChange(xp->Level());
    if (smartInappButton) {
        smartInappButton->Init({this, &ShopSmartIappsController::ShowWindow});
        // Unsubscribing first leaves a single handler even if Init runs again on the same objects.
        // The window's events and the ad event below follow the same pattern.
        smartInappButton->OnTimerEnd.UnsubscribeAll(this);
        smartInappButton->OnTimerEnd.Subscribe(this, &ShopSmartIappsController::UpdateButtonStatus);
    }
    m_IconsProvider = std::make_shared<CurrencyIconsProvider>();
    if (window) {
        window->Init(m_IconsProvider);
        window->OnTabClick.UnsubscribeAll(this);
        window->OnTabClick.Subscribe(this, &ShopSmartIappsController::AtTabClick);
        window->OnEndHide.UnsubscribeAll(this);
        window->OnEndHide.Subscribe(this, [this](const Ref<qb::Window>&) { UpdateButtonStatus(); });
        window->OnBuyClick.UnsubscribeAll(this);
        window->OnBuyClick.Subscribe(this, &ShopSmartIappsController::AtBuyClick);
    }
    const auto flags = BalanceMaster::GetFlagsConfig();
    // A flag counts only at exactly 1; without a flags configuration neither override is on.
    forceShowAll = flags && flags->GetInt(kShowAllFlag, 0) == 1;
    forceHideAll = flags && flags->GetInt(kHideAllFlag, 0) == 1;
    m_PurchaseLotViewSettingsConfigurator = std::make_unique<PurchaseLotViewSettingsConfigurator>(m_IconsProvider);
    // This event belongs to the class, not to an object of this scene, so OnDisable has to take
    // the subscription off again.
    AdsController::OnInterstitialAdShown.UnsubscribeAll(this);
    AdsController::OnInterstitialAdShown.Subscribe(this, &ShopSmartIappsController::ShowWindowByItself);
}

OperationStatus ShopSmartIappsController::PostInit() {
    m_ManagerIndicator = ManagerIndicatorCreator().Create();
    if (!m_ManagerIndicator) {
        Log::Error("ManagerIndicator при инициализации оного в ShopSmartInappsController оказался пуст");
    } else if (window) {
        m_ManagerIndicator->Init(window->IndicatorView(), "battlepass/eventmarker_description");
    }
    UpdateButtonStatus();
    // Raised before the queued tasks run, or a delayed AtTimerComplete would only queue itself
    // again.
    m_IsPostInitialized = true;
    m_DelayTaskManager.RunAllTasks();
    if (showAtStart && !FirstShowed()) StartRoutine(CRT_ShowAtStart());
    return {};
}

// What opens by itself at a start takes turns: a delivery whose look chooser the start has opened again goes first,
// with its rewards and its dialog.
Routine ShopSmartIappsController::CRT_ShowAtStart() {
    // The wait covers windows and dialogs as well as the chooser, so what the delivery opens after
    // the chooser closes still holds the offers back.
    const auto isDelivering = [] {
        const auto chooser = RoomObjectsController::Instance();
        const auto windows = WindowsController::Instance();
        const auto dialogs = DialogController::Instance();
        return (chooser && chooser->BlocksClick()) || (windows && windows->HasActiveWindow()) ||
               (dialogs && dialogs->BlocksClick());
    };
    // Only a chooser that is open at this moment starts the wait; a window or dialog alone does
    // not.
    if (const auto chooser = RoomObjectsController::Instance(); chooser && chooser->BlocksClick()) {
        while (isDelivering()) co_await NextFrame{};
    }
    // Asked again because the button or an ad may have opened the window during the wait.
    if (!FirstShowed()) ShowAtStart();
}

// A festival's offers join once the room has its bundle, which may arrive after this start: the window waits for it, so
// that it opens on the festival's offer, as the button does.
void ShopSmartIappsController::ShowAtStart() {
    const auto hub = ShopController::Instance();
    const Ref<IShopFestival> festival = hub ? hub->Festival() : nullptr;
    // With no hub, no festival or no bundle under way there is nothing to wait for.
    if (!festival || !festival->IsLoadingBundle()) return ShowWindowByItself();
    *g_FirstShowed = true;
    // The opening is counted before the wait begins, so FirstShowed is already true while the
    // bundle loads. The handler takes itself off to run once, and ignores its argument: the window
    // is asked to open whatever the loading reports.
    festival->BundleLoaded().Subscribe(this, [this, festival](bool) {
        festival->BundleLoaded().UnsubscribeAll(this);
        ShowWindowByItself();
    });
}

void ShopSmartIappsController::OnDisable() { AdsController::OnInterstitialAdShown.UnsubscribeAll(this); }

// The countdowns restart both when focus is lost and when it returns; the button is refreshed only
// on return.
void ShopSmartIappsController::OnApplicationFocus(bool hasFocus) {
    if (chosenIapps) RestartChosenTimer();
    if (window) window->RestartTabTimers();
    if (hasFocus) UpdateButtonStatus();
}

void ShopSmartIappsController::CheckLevelChange(int level) {
    const int stored = Data().level;
    // With 3 stored and level 5 reached, the event is raised for 4 and then 5. An equal or lower
    // level raises nothing but is still stored. The stored level changes after the loop, so
    // handlers still read the old one from the record.
    if (level != stored && level >= stored + 1) {
        for (int passed = stored + 1; passed <= level; ++passed) OnlevelChange(passed);
    }
    Data().level = level;
    Data().MarkData();
}

// Gathering.

const ShopSmartIapps::Boxes& ShopSmartIappsController::GetNeededInapps() {
    // The result is a reference to this one list, and every call refills it: a caller that still
    // holds an earlier result sees the new content.
    neededInapps.clear();
    for (const Ref<SmartInapModule>& module : smartInapModules) {
        if (!module) continue;
        if (const auto shown = module->GetNeededInapps(forceShowAll, forceHideAll)) {
            std::ranges::copy(*shown, std::back_inserter(neededInapps));
        }
    }
    // Event offers go first; of several, the last in list order ends up at the front.
    for (std::size_t i = 1; i < neededInapps.size(); ++i) {
        // For example, A, B, E1, E2 with two event offers becomes E1, B, A, E2 and then E2, B, A,
        // E1. The swaps also move ordinary offers out of module order.
        if (neededInapps[i]->IsEventSmartInapp()) std::swap(neededInapps[i], neededInapps[0]);
    }
    return neededInapps;
}

std::shared_ptr<const ISmartInappConfig> ShopSmartIappsController::GetSmartInappConfig(SmartIappType type,
                                                                                       int id) const {
    const auto module = m_ModulesMap.find(type);
    if (module == m_ModulesMap.end() || !module->second) {
        Log::Error("В мапу не был добавлен модуль с типом [{}]", EnumName(type));
        return nullptr;
    }
    return module->second->GetSmartInappConfig(id);
}

// Ids are compared within one kind only, so two kinds may use the same number. A kind without a
// module gives null without an error, unlike GetSmartInappConfig.
std::shared_ptr<ShopSmartIapps::BoxSmartInapp> ShopSmartIappsController::FindInModule(SmartIappType type,
                                                                                      int id) const {
    const auto module = m_ModulesMap.find(type);
    if (module == m_ModulesMap.end() || !module->second) return nullptr;
    const auto& boxes = module->second->AllBoxSmartInapps();
    const auto found = std::ranges::find(boxes, id, &BoxSmartInapp::ID);
    return found == boxes.end() ? nullptr : *found;
}

std::shared_ptr<ShopSmartIapps::BoxSmartInapp> ShopSmartIappsController::FindByKey(const InappKey& key) const {
    const auto found = std::ranges::find(boxSmartInapps, key, &BoxSmartInapp::Key);
    return found == boxSmartInapps.end() ? nullptr : *found;
}

// The window.

void ShopSmartIappsController::ShowWindow() {
    *g_FirstShowed = true;
    // The emptiness check is also what refills neededInapps, which the next line hands to the
    // window.
    if (!window || GetNeededInapps().empty()) return;
    window->SetWindow(neededInapps).Show();
    ChooseFirstOrHide();
}

void ShopSmartIappsController::ShowWindowByItself() {
    *g_FirstShowed = true;
    if (window) WindowsController::OpenByItself(window, {this, &ShopSmartIappsController::ShowWindow});
}

void ShopSmartIappsController::ChooseFirstOrHide() {
    const Boxes& shown = GetNeededInapps();
    std::shared_ptr<BoxSmartInapp> first;
    // Keeps the first match and turns later calls into no-ops, so the order of the calls below is
    // the priority. With an Ongoing offer listed before a Novice one and no event or Holiday
    // offer, Novice is chosen.
    const auto firstOf = [&](auto&& matches) {
        if (first) return;
        const auto found = std::ranges::find_if(shown, matches);
        if (found != shown.end()) first = *found;
    };
    firstOf([](const auto& box) { return box->IsEventSmartInapp(); });
    for (const SmartIappType type : {SmartIappType::Holiday, SmartIappType::Novice, SmartIappType::Ongoing}) {
        firstOf([type](const auto& box) { return box->Type() == type; });
    }
    // Reached for an empty list, and also for one that holds no event offer and none of the three
    // kinds above.
    if (!first) {
        if (window) window->Hide();
        return;
    }
    chosenIapps = FindInModule(first->Type(), first->ID());
    SetInapp(chosenIapps);
}

void ShopSmartIappsController::SetInapp(const std::shared_ptr<BoxSmartInapp>& box) {
    // The old countdown stops even when there is no box to show, so it cannot go on writing the
    // previous offer's time.
    if (Timer) Timer->Kill();
    Timer.reset();
    if (!box || !window) return;
    const InappKey key = box->Key();
    const std::string priceText = Outside().store->PriceText(key, box->nodeConfig->PriceFact);
    // Works from chosenIapps and not from the parameter, so callers set that field before they
    // call SetInapp.
    RestartChosenTimer();
    window->SetInappItem(*box, priceText);
    window->SetChosenTab(window->ChosenTab());
    if (m_ManagerIndicator) {
        m_ManagerIndicator->InitInappKey(key);
    } else {
        Log::Error("ManagerIndicator оказался null, при попытке проинициализировать InappKey");
    }
}

void ShopSmartIappsController::RestartChosenTimer() {
    if (Timer) Timer->Kill();
    Timer.reset();
    // Forgetting the last label makes the first update write its text, even if the new offer's
    // time reads the same as the old one's.
    m_TimerShown.clear();
    if (!chosenIapps || !chosenIapps->GetRefTimer()) return;
    Timer = TweenTimer::Create(chosenIapps->GetRefTimer(), {this, &ShopSmartIappsController::AtTimerComplete},
                               {this, [this](TimerStatus status) {
                                    if (!window || !window->IsOpen() || !window->TimerText()) return;
                                    // Time that has run past the end is shown as zero, and the
                                    // text is touched only when its label changes, not at every
                                    // update.
                                    std::string shown = SecondsText::ToLabeledString(std::max(0.0f, status.TimeLeft()));
                                    if (shown != m_TimerShown)
                                        window->TimerText()->text = m_TimerShown = std::move(shown);
                                }});
}

void ShopSmartIappsController::AtTabClick(SmartIappType type, int id) {
    chosenIapps = FindInModule(type, id);
    SetInapp(chosenIapps);
}

void ShopSmartIappsController::AtTimerComplete() {
    if (!m_IsPostInitialized) {
        // A timer can end while the stages are still running; the handling then waits until
        // PostInit runs the queued tasks.
        m_DelayTaskManager.AddDelayedTask({this, &ShopSmartIappsController::AtTimerComplete});
        return;
    }
    if (Timer) Timer->Kill();
    Timer.reset();
    if (!window) return;
    // The chosen tab goes back before the tabs are rebuilt from a fresh gathering.
    // ChooseFirstOrHide then picks the next offer, or closes the window if none is left.
    window->ReturnChosenTab();
    window->SetWindow(GetNeededInapps());
    ChooseFirstOrHide();
    UpdateButtonStatus();
}

// The button.

void ShopSmartIappsController::UpdateButtonStatus() {
    if (!smartInappButton) return;
    const Boxes& shown = GetNeededInapps();
    // GetRandomInapp reads the front of the list, so an empty one must not reach it.
    m_ButtonOffer = shown.empty() ? nullptr : GetRandomInapp(shown);
    if (!m_ButtonOffer) {
        smartInappButton->Disable();
        return;
    }
    smartInappButton->Enable();
    const auto& node = *m_ButtonOffer->nodeConfig;
    const float sale = ShopSmartIapps::Sale(node.PriceFact, node.PriceOriginal);
    const std::string saleText = "-" + TextLib::ToBigValue(sale) + "%";
    const auto look = GetSmartInappConfig(m_ButtonOffer->Type(), m_ButtonOffer->ID());
    // Without a look the button still shows the discount and the countdown, with no sprites and
    // plain values for the colours.
    if (!look) {
        smartInappButton->Set(nullptr, nullptr, nullptr, saleText, m_ButtonOffer->GetRefTimer(), {1, 1, 1, 1}, nullptr,
                              {1, 1, 1, 1});
        return;
    }
    smartInappButton->Set(look->GetBackButtonSprite(), look->GetTabSprite(), look->GetTimerSprite(), saleText,
                          m_ButtonOffer->GetRefTimer(), look->GetTimerTextColor(), look->GetParticleSprite(),
                          look->GetTimerColor());
}

// Nothing here is random, and the list must not be empty. With offers that have no timer, 50
// seconds and 20 seconds left, the choice starts at the first, moves to the second and ends at the
// third. A timed event offer ends the search at once, and a list without timers gives its front.
std::shared_ptr<ShopSmartIapps::BoxSmartInapp> ShopSmartIappsController::GetRandomInapp(const Boxes& boxes) const {
    std::shared_ptr<BoxSmartInapp> least = boxes.front();
    for (const auto& box : boxes) {
        if (!box->GetRefTimer()) continue;
        if (box->IsEventSmartInapp()) return box;
        if (!least->GetRefTimer() || box->GetRefTimer()->TimeLeft() < least->GetRefTimer()->TimeLeft()) least = box;
    }
    return least;
}

// Buying.

void ShopSmartIappsController::AtBuyClick(SmartIappType type, int id) {
    if (!window || !window->ChosenTab()) return;
    const auto& buyButton = window->BuyButton();
    // Before the button gives way and the attempt is counted.
    if (ShopController::RefusesOffline(buyButton->Position())) return;
    const auto hub = ShopController::Instance();
    const auto box = FindInModule(type, id);
    if (!hub || !box) return;
    // Stays off while the store is at work, against a second click. AtStoreAnswer turns it on
    // again after a failure, GrantPurchase after a success.
    buyButton->SetInteractionOff();
    ShopController::SetWindowSource(kWindowSource);
    OnValidatePurchase(type, id);
    const auto look = GetSmartInappConfig(type, id);
    const InappKey key = box->Key();
    const InappLotView view{look ? look->GetTabSprite() : nullptr, Localize("offer/title"),
                            Outside().store->PriceText(key, box->nodeConfig->PriceFact)};
    // A purchase that could not be started is treated as a failed one, so OnValidatePurchase is
    // still followed by OnFailPurchase and the button works again.
    if (!hub->BuyInapp(key, view, buyButton->Position(), {this, &ShopSmartIappsController::AtStoreAnswer}))
        AtStoreAnswer(false);
}

void ShopSmartIappsController::AtStoreAnswer(bool bought) {
    // Success needs nothing here: GrantPurchase raises its own event and frees the button.
    if (bought) return;
    OnFailPurchase();
    if (window) window->BuyButton()->SetInteractionOn();
}

bool ShopSmartIappsController::WasAnyPurchase() const {
    return std::ranges::any_of(Data().smartIappItems, [](const auto& item) { return item && item->wasBuy; });
}

std::vector<InappKey> ShopSmartIappsController::Listings() const {
    std::vector<InappKey> keys;
    for (const auto& box : boxSmartInapps) keys.push_back(box->Key());
    return keys;
}

bool ShopSmartIappsController::GrantPurchase(const InappKey& key, bool isRestored) {
    const auto box = FindByKey(key);
    // Everything is checked before the first change, so a refusal leaves the offer unmarked and
    // nothing granted.
    if (!box || !box->nodeConfig || !PaysInFull(box->nodeConfig->Items)) return false;
    const auto cards = m_PurchaseLotViewSettingsConfigurator
                           ? m_PurchaseLotViewSettingsConfigurator->Configurate(&box->nodeConfig->Items)
                           : PurchaseLotViewSettingsList{};
    // Handlers run ahead of the mark and the rewards, so they see the state from before this
    // grant.
    OnSuccessPurchase();
    // Set before CollectRewards, which saves after each item: no save then runs with a reward
    // given and the offer still unmarked.
    box->smartIappItem->wasBuy = true;
    CollectRewards(*box);
    if (window) {
        const auto& tab = window->ChosenTab();
        // The purchase may be for an offer other than the chosen one, for example when it is
        // restored; the chosen tab then stays.
        if (tab && tab->Type() == box->Type() && tab->Id() == box->ID()) window->ReturnChosenTab();
        window->BuyButton()->SetInteractionOn();
    }
    if (m_BuyCallback) m_BuyCallback();
    if (m_ManagerIndicator) {
        m_ManagerIndicator->AtPurchase();
    } else {
        Log::Error("При обработке успешной покупки за реал ManagerIndicator оказался null, в ShopSmartIappController");
    }
    // The grants saved as they went; this one keeps the purchase's marks and the bonus's end with them.
    MiniGameMaster::ForceSave(true, true);
    UpdateButtonStatus();
    // A restored purchase refreshes the window at once. Otherwise the refresh waits for the
    // animation's callback, so the tabs do not change beneath it.
    if (isRestored || !purchaseAnimator) {
        AtPurchaseWindowClosed();
    } else {
        purchaseAnimator->AnimatePurchase(cards, {this, &ShopSmartIappsController::AtPurchaseWindowClosed});
    }
    return true;
}

void ShopSmartIappsController::CollectRewards(const BoxSmartInapp& box) {
    // For a holiday offer this overrides the play type of each game item; otherwise the item's own
    // type picks its queue.
    const bool toHoliday = box.PurchaseResult() == PlayType::holiday;
    for (const OfferItem& item : box.nodeConfig->Items) {
        if (item.IsCurrency()) {
            Require(m_CurrencyResolver->Resolve(item.GetCurrency()), "the offer's wallet").AddValue(item.Amount);
        } else if (item.GameItem) {
            // Game items are queued one by one: an amount of 3 makes three entries, while a
            // currency's amount is added in one step. An amount of zero queues nothing.
            for (int i = 0; i < item.Amount; ++i) {
                Pocket::AddItemToQueue(item.GameItem, toHoliday ? PlayType::holiday : item.Type);
            }
        }
        MiniGameMaster::ForceSave(true, true);
    }
}

void ShopSmartIappsController::AtPurchaseWindowClosed() {
    if (!window) return;
    if (GetNeededInapps().empty()) {
        window->Hide();
        return;
    }
    // A window that is closed by now is not rebuilt; ShowWindow gathers afresh at its next
    // opening.
    if (!window->IsOpen()) return;
    window->SetWindow(neededInapps);
    ChooseFirstOrHide();
}

// A holiday's runs.

std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> ShopSmartIappsController::HolidayItems(
    Holidays holiday) const {
    std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> items;
    // Without a loaded record there are no entries, so both run methods find nothing to copy or
    // change.
    if (!HasData()) return items;
    for (const auto& item : Data().smartIappItems) {
        if (!item || item->smartIappType != SmartIappType::Holiday) continue;
        // An entry belongs to the holiday if any holiday module claims its id; modules of other
        // kinds fail the cast and are passed over.
        const bool ofHoliday = std::ranges::any_of(smartInapModules, [&](const Ref<SmartInapModule>& module) {
            const auto holidays = module.As<ShopModuleHoliday>();
            return holidays && holidays->IsOfHoliday(item->id, holiday);
        });
        if (ofHoliday) items.push_back(item);
    }
    return items;
}

Value ShopSmartIappsController::PutRunAside(Holidays holiday) {
    std::vector<ShopSmartIapps::SmartIappItem> kept;
    for (const auto& item : HolidayItems(holiday)) {
        // Whether it was bought is not the run's: an offer bought in one run is never shown in another.
        kept.push_back(*item);
        kept.back().wasBuy = false;
    }
    Value part = ToValue(kept, Format::Binary);
    // The entries are already copied, so this reset cannot touch what was kept. With no saved
    // entries to match, it gives each one a fresh state.
    TakeRunBack(holiday, {});
    return part;
}

void ShopSmartIappsController::TakeRunBack(Holidays holiday, const Value& part) {
    const auto kept = part.IsNull() ? std::vector<ShopSmartIapps::SmartIappItem>{}
                                    : FromValue<std::vector<ShopSmartIapps::SmartIappItem>>(part);
    // The boxes share the entries, which change in place.
    for (const auto& item : HolidayItems(holiday)) {
        // If the part holds id 1 and the holiday has ids 1 and 2, the first gets its kept state
        // and the second starts fresh.
        const auto held = std::ranges::find(kept, item->id, &ShopSmartIapps::SmartIappItem::id);
        // Read before the assignment overwrites the whole entry, then put back, so the purchase
        // outlasts the change of run.
        const bool wasBuy = item->wasBuy;
        *item = held != kept.end()
                    ? *held
                    : ShopSmartIapps::SmartIappItem{.smartIappType = item->smartIappType, .id = item->id};
        item->wasBuy = wasBuy;
    }
    Data().SetHasChanges(true);
    // Earlier than that the button can wait, since PostInit refreshes it anyway.
    if (m_IsPostInitialized) UpdateButtonStatus();
}

} // namespace qb
