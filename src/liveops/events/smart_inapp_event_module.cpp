/*
 * Runs the chain of a festival's shop offers, of which one is raised at a time. Changes of the
 * event's status or type go through UpdateAvailable, which opens or closes the chain, starts the
 * event timer and gives the festival's sheet to the offers hub. While the chain is open,
 * ShopEventModule picks the box to show from the saved selected id, the bought ids and each
 * offer's own show window. The hub's purchase callbacks write the bought id into the same saved
 * data, so the next pick moves on. When runs change places, that data leaves and returns together
 * with the windows.
 */
#include "liveops/events/smart_inapp_event_module.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/events/events_controller.hpp"
#include "shop/sheet/listing_items.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"

namespace qb {

REGISTER(SmartInappEventData);
REGISTER(SmartInappEventModuleController, Stage{PhaseM2, 430}, Stage{PhaseC2, 680}, SceneBeanController{});
REGISTER(ShopEventModule);

namespace {

using Offers = std::vector<std::shared_ptr<ShopSmartIapps::NodeConfig>>;

const Sheet<Offers> kOffersSheet("EventSmartInapp", OnItsOwn([](std::string_view text) {
                                     return SmartInappsConfigParser().ParseNodes(text);
                                 }));

/// A festival's own offers, from its bundle; null when it has none. An offer of an item that does not exist is left
/// out.
std::shared_ptr<Offers> GetEventSmartInappNodes(EventNumber number) {
    auto offers = BalanceMaster::ReadEvent(kOffersSheet, EnumName(number));
    if (!offers) return nullptr;
    for (const UnknownItem& row : ListingItems::LeaveOutUnknown(*offers, "offers", ListingItems::ExistsInGame)) {
        Log::Error("The festival's {} sell {}, which is no item: that offer is left out", row.table, row.key);
    }
    return offers;
}

} // namespace

// An index of -1 makes the next pick start over at offer 0. The offers' own windows lie in the
// hub's record, so TakeRunBack has to reset those separately.
void SmartInappEventData::ClearData() {
    m_SelectedIndex = -1;
    m_PurchasedLots.clear();
    m_EventTimer.reset();
    m_Countdowns.clear();
}

// The controller.

void SmartInappEventModuleController::Init() {
    Controller::Init();
    for (const Ref<ShopEventModule>& module : m_Modules)
        if (module) module->Init(this, m_EventsController);
}

OperationStatus SmartInappEventModuleController::PostInit() {
    // Callbacks report only later changes, so the state that the event already has is applied here
    // once, provided that Link has run before.
    if (m_EventData) UpdateAvailable(m_EventData->GetEventStatus(), m_EventData->GetEventType());
    if (const auto hub = ShopSmartIappsController::Instance()) {
        // Dropping the old subscription first keeps a repeated PostInit from handling one purchase
        // twice.
        hub->OnValidatePurchase.UnsubscribeAll(this);
        hub->OnValidatePurchase.Subscribe(this, &SmartInappEventModuleController::AtValidatePurchase);
        hub->OnFailPurchase.UnsubscribeAll(this);
        hub->OnFailPurchase.Subscribe(this, &SmartInappEventModuleController::AtFailPurchase);
        hub->OnSuccessPurchase.UnsubscribeAll(this);
        hub->OnSuccessPurchase.Subscribe(this, &SmartInappEventModuleController::AtSuccessPurchase);
    }
    return {};
}

void SmartInappEventModuleController::OnDisable() {
    if (const auto hub = ShopSmartIappsController::Instance()) {
        hub->OnValidatePurchase.UnsubscribeAll(this);
        hub->OnFailPurchase.UnsubscribeAll(this);
        hub->OnSuccessPurchase.UnsubscribeAll(this);
    }
}

// Only stores the reference: offers are first weighed in PostInit or at the next change of status
// or type. A null argument leaves an earlier link in place.
void SmartInappEventModuleController::Link(Ref<IEventDataController> eventData) {
    if (!eventData) {
        Log::Error("При связывании ивентового модуля SmartInappEventModule пришел пустой IEventDataController");
        return;
    }
    m_EventData = std::move(eventData);
}

void SmartInappEventModuleController::ChangedEventType(EventContentType type) {
    if (m_EventData) UpdateAvailable(m_EventData->GetEventStatus(), type);
}

void SmartInappEventModuleController::ChangeEventStatus(EventStatus status) {
    if (m_EventData) UpdateAvailable(status, m_EventData->GetEventType());
}

// The list is new but its entries are the hub's own, so a timer set through the result changes the
// hub's record.
std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> SmartInappEventModuleController::FestivalOffers() {
    const auto hub = ShopSmartIappsController::Instance();
    if (!hub || !hub->HasData()) return {};
    std::vector<std::shared_ptr<ShopSmartIapps::SmartIappItem>> offers;
    std::ranges::copy_if(hub->Data().smartIappItems, std::back_inserter(offers), [](const auto& item) {
        return item && ShopSmartIapps::BoxSmartInapp::IsEventType(item->smartIappType);
    });
    return offers;
}

// The order matters: the windows are copied into the data, the data is written out, and only then
// does TakeRunBack with a null part empty both the data and the offers. Writing after that would
// save an empty run.
Value SmartInappEventModuleController::PutRunAside() {
    if (!HasData()) return {};
    auto& countdowns = Data().m_Countdowns;
    countdowns.clear();
    for (const auto& offer : FestivalOffers())
        countdowns.push_back({offer->smartIappType, offer->id, offer->refTimer ? offer->refTimer->Copy() : nullptr});
    Value part = WriteObject(Data(), Format::Binary);
    TakeRunBack({});
    return part;
}

// The offers' entries are shared with the boxes on show, so their windows change in place.
void SmartInappEventModuleController::TakeRunBack(const Value& part) {
    // Clearing comes before reading, so nothing of the previous run lingers. With a null part no
    // countdowns are left to match, and every festival offer below loses its window.
    if (!HasData()) return;
    SmartInappEventData& data = Data();
    data.ClearData();
    if (!part.IsNull()) ReadObject(data, part);
    const auto hub = ShopSmartIappsController::Instance();
    // A run kept before its windows were leaves the offers as they stand.
    if (part.IsNull() || !data.m_Countdowns.empty()) {
        for (const auto& offer : FestivalOffers()) {
            // Both type and id must match, since each event kind has an offer 0 of its own to
            // start from.
            const auto kept = std::ranges::find_if(data.m_Countdowns, [&](const FestivalOfferCountdown& countdown) {
                return countdown.type == offer->smartIappType && countdown.id == offer->id;
            });
            // An offer without a kept entry gets no window, so it is armed afresh when the chain
            // next raises it.
            offer->refTimer = kept == data.m_Countdowns.end() ? nullptr : kept->timer;
        }
        // The windows were changed directly in the hub's record, which therefore has to be marked
        // as well as this controller's own.
        if (hub && hub->HasData()) hub->Data().MarkData();
    }
    // From here the offers' entries count down again; copies left behind would be stale.
    data.m_Countdowns.clear();
    data.MarkData();
    // The run's own festival offers again at its next status, which may be another festival's.
    m_Config = nullptr;
    // The hub has festival offers to refresh only after a sheet was handed over in this scene.
    if (hub && !m_HandedOver.empty()) hub->UpdateButton();
}

// The map holds an id once however often it was bought: buying offers 0 and 2, then 0 again, still
// reports two.
Value SmartInappEventModuleController::RunProgress() const {
    if (!HasData()) return {};
    Value::List ids;
    for (const auto& [id, bought] : Data().m_PurchasedLots) ids.emplace_back(id);
    return Value::Members{{"bought", static_cast<int>(ids.size())}, {"offers", std::move(ids)}};
}

float SmartInappEventModuleController::GetEventTimeLeft() const {
    return m_EventData ? m_EventData->GetEventTimeLeft() : 0;
}

// Safe to repeat for the same status: the timer is created once per run, the sheet is read again
// only for another festival or when none is held, and the hand-over is guarded by m_HandedOver.
void SmartInappEventModuleController::UpdateAvailable(EventStatus status, EventContentType type) {
    if (!HasData()) return;
    // Until the room has opened the event's bundle the event reads as available: nothing shows, nothing is lost.
    if (status == EventStatus::available) {
        m_IsAvailable = false;
        return;
    }
    const bool battlePass = type == EventContentType::BattlePass || type == EventContentType::BattlePassShort;
    auto& data = Data();
    // A missing timer counts as still open, because the branch below creates it. Once it has
    // completed, the chain stays closed even if the event still reports progress.
    if (status == EventStatus::inProgress && battlePass && (!data.m_EventTimer || !data.m_EventTimer->IsCompleted())) {
        if (!data.m_EventTimer && m_EventData && m_EventData->GetTimer()) {
            const auto& event = *m_EventData->GetTimer();
            // The window is counted from the event's own start and not from now. An event of 1000
            // seconds with a completion period of 200 gives 1200 seconds from that start, however
            // late the player arrives.
            data.m_EventTimer =
                TimeMaster::GetRefTimer(event.TotalTime() + m_EventData->GetCompletePeriodTime(), event.StartTime());
        }
        // Available first, so that the hub's refresh at the hand-over already shows the chain.
        m_IsAvailable = true;
        // The next festival may begin in the same scene.
        if (m_EventData && (!m_Config || m_ConfigEvent != m_EventData->GetEventNumber())) {
            Log::Info("Event >> Тяну SmartInappEvent config");
            m_ConfigEvent = m_EventData->GetEventNumber();
            m_Config = GetEventSmartInappNodes(m_ConfigEvent);
            const auto hub = ShopSmartIappsController::Instance();
            // The insert comes last, so a festival without a sheet, or met without a hub, is not
            // noted as handed over. When TakeRunBack has dropped m_Config, the sheet is read again
            // but the insert fails, and the hub does not get the same offers twice.
            if (m_Config && hub && m_HandedOver.insert(m_ConfigEvent).second) hub->AddConfigs(*m_Config);
        }
        return;
    }
    // What was bought stays with the run, which keeps it when it ends.
    m_IsAvailable = false;
    if (!m_HandedOver.empty())
        if (const auto hub = ShopSmartIappsController::Instance()) hub->UpdateButton();
}

// False while no sheet is loaded, which includes the time between TakeRunBack and the next status
// change.
bool SmartInappEventModuleController::RunsOffersOf(SmartIappType type) const {
    return m_Config && std::ranges::any_of(*m_Config, [type](const auto& node) { return node && node->Type == type; });
}

// The success callback carries no id, so the offer is remembered here. Any other kind of offer
// sets -1, which keeps its success from being booked to the festival.
void SmartInappEventModuleController::AtValidatePurchase(SmartIappType type, int id) {
    if (ShopSmartIapps::BoxSmartInapp::IsEventType(type)) {
        m_InappType = type;
        m_InappIndex = id;
    } else {
        m_InappIndex = -1;
    }
}

void SmartInappEventModuleController::AtSuccessPurchase() {
    if (m_InappIndex != -1 && ShopSmartIapps::BoxSmartInapp::IsEventType(m_InappType) && HasData()) {
        Data().SuccessPurchase(m_InappIndex);
    }
}

// The look.

SmartInappEventConfig::SmartInappEventConfig(Ref<IEventDataController> events, std::shared_ptr<SmartInappConfig> base,
                                             Ref<ShopEventModule> module)
    : m_EventsController(std::move(events)), m_Config(std::move(base)), m_Module(std::move(module)) {}

// An empty name gives no picture, which is how a failed GetTabPathName ends. The provider is built
// at the first request and kept.
std::shared_ptr<Sprite> SmartInappEventConfig::Event(std::string_view name) const {
    if (name.empty() || !m_EventsController) return nullptr;
    if (!m_Provider) m_Provider.emplace(m_EventsController);
    return m_Provider->GetData<Sprite>(name);
}

// The module's kind comes before the base look's; Event0Smart is the last resort when neither is
// set.
SmartIappType SmartInappEventConfig::GetType() const {
    return m_Module ? m_Module->Type() : m_Config ? m_Config->type : SmartIappType::Event0Smart;
}
std::shared_ptr<Sprite> SmartInappEventConfig::GetTabSprite() const {
    return m_Module ? Event(m_Module->GetTabPathName()) : nullptr;
}
std::shared_ptr<Sprite> SmartInappEventConfig::GetTimerSprite() const {
    return m_Config ? m_Config->GetTimerSprite() : nullptr;
}
Color SmartInappEventConfig::GetTimerTextColor() const {
    return m_Config ? m_Config->GetTimerTextColor() : Color{1, 1, 1, 1};
}
Color SmartInappEventConfig::GetTimerColor() const { return m_Config ? m_Config->GetTimerColor() : Color{1, 1, 1, 1}; }
std::shared_ptr<Sprite> SmartInappEventConfig::GetInappBackSprite() const {
    return m_Config ? m_Config->GetInappBackSprite() : nullptr;
}

// The module.

void ShopEventModule::Init(Ref<SmartInappEventModuleController> controller, Ref<EventsController> eventsController) {
    // Init has to come before the first GetSmartInappConfig, because the look is built once and
    // keeps the events controller that it was given then.
    m_EventModulesController = std::move(controller);
    m_EventsController = std::move(eventsController);
    m_MapTabPaths.reset();
}

// The id is ignored: all offers of this kind share one look, which asks the module for the
// selected tab each time.
std::shared_ptr<const ISmartInappConfig> ShopEventModule::GetSmartInappConfig(int) const {
    if (!m_SmartInappConfig) {
        m_SmartInappConfig = std::make_shared<SmartInappEventConfig>(
            m_EventsController ? Ref<IEventDataController>(m_EventsController.As<IEventDataController>()) : nullptr,
            m_BaseEventConfig, Ref<ShopEventModule>(const_cast<ShopEventModule*>(this)));
    }
    return m_SmartInappConfig;
}

std::optional<SmartInapModule::Boxes> ShopEventModule::GetNeededInapps(bool showAll, bool hideAll) {
    // Built before the chain runs, because the digits follow the list's order and GetMaxBox and
    // GetMinBox sort that list by price. Hiding takes precedence over showing all, and both over
    // the chain.
    if (!m_MapTabPaths && !allBoxSmartInapps.empty()) GenerateMapTabPaths();
    if (hideAll) {
        Log::Info("Smart Inapps >> NO Task");
        return std::nullopt;
    }
    if (showAll) {
        Log::Info("Smart Inapps >> All Task");
        return ShowAll();
    }
    if (allBoxSmartInapps.empty() || !m_EventModulesController || !m_EventModulesController->GetIsAvailable() ||
        !m_EventModulesController->RunsOffersOf(type))
        return std::nullopt;
    return GetAvailableInapps();
}

bool ShopEventModule::IsBought(const ShopSmartIapps::BoxSmartInapp& box) const {
    return m_EventModulesController && m_EventModulesController->WasBuy(box.smartIappItem->id);
}

// With a duration of 3600 seconds and 600 left of the event, the window is 600. It is written to
// the shared item, so the hub's record sees it too.
void ShopEventModule::GenerateTimer(const ShopSmartIapps::BoxSmartInapp& box, float duration) const {
    const float length =
        m_EventModulesController ? std::min(duration, m_EventModulesController->GetEventTimeLeft()) : duration;
    box.smartIappItem->refTimer = TimeMaster::GetRefTimer(length);
}

// Take offers 0, 1 and 2 priced 1, 5 and 10. Offer 0 opens the chain; once it is bought, offer 2
// is raised as the dearest. If 2 expires, 1 follows as the cheapest unbought one. If 1 expires
// too, none is left and offer 0 returns for the rest of the event.
SmartInapModule::Boxes ShopEventModule::GetAvailableInapps() {
    const int selected = m_EventModulesController->GetSelectedIndex();
    Box result;
    if (selected == -1) {
        // A new chain drops windows left from before, so that FindByID arms offer 0 with a full
        // one and the others wait unarmed.
        for (const auto& box : allBoxSmartInapps) box->smartIappItem->refTimer.reset();
        result = FindByID(0);
    } else if (const Box box = FindByID(selected); !box) {
        Log::Error("Не смог найти подходящий бокс SmartInapp в ShopEventModule");
        return {};
    } else if (IsBought(*box)) {
        result = HasBoxes() ? GetMaxBox() : GetEndBox();
    } else if (!box->GetRefTimer()->IsCompleted()) {
        // The timer cannot be null here, since FindByID arms any box that it returns.
        return {box};
    } else {
        result = HasBoxes() ? GetMinBox() : GetEndBox();
    }
    if (!result) return {};
    m_EventModulesController->SetSelectedIndex(result->ID());
    return {result};
}

// An offer without a window still counts as left; one with a window counts only while it is
// unbought and running.
bool ShopEventModule::HasBoxes() const {
    if (!m_EventModulesController) return false;
    return std::ranges::any_of(allBoxSmartInapps, [this](const Box& box) {
        return !box->GetRefTimer() || (!IsBought(*box) && !box->GetRefTimer()->IsCompleted());
    });
}

// Sorts the shared list in place, cheapest first, and walks it from the back; of equal prices the
// later one wins. Only a candidate that is reached gets its window, so time does not run for
// offers not yet raised. Null when all are bought or expired.
ShopEventModule::Box ShopEventModule::GetMaxBox() {
    std::ranges::stable_sort(allBoxSmartInapps, {}, [](const Box& box) { return box->nodeConfig->PriceFact; });
    for (auto box = allBoxSmartInapps.rbegin(); box != allBoxSmartInapps.rend(); ++box) {
        if (IsBought(**box)) continue;
        if (!(*box)->GetRefTimer()) GenerateTimer(**box, (*box)->nodeConfig->TimeActive);
        if (!(*box)->GetRefTimer()->IsCompleted()) return *box;
    }
    return nullptr;
}

// The same walk from the cheap end, where the earlier of two equal prices wins.
ShopEventModule::Box ShopEventModule::GetMinBox() {
    std::ranges::stable_sort(allBoxSmartInapps, {}, [](const Box& box) { return box->nodeConfig->PriceFact; });
    for (const Box& box : allBoxSmartInapps) {
        if (IsBought(*box)) continue;
        if (!box->GetRefTimer()) GenerateTimer(*box, box->nodeConfig->TimeActive);
        if (!box->GetRefTimer()->IsCompleted()) return box;
    }
    return nullptr;
}

// Replaces the old window, expired or not. When offer 0 is already bought, each pick comes back
// here and sets the window to the event's time left at that moment.
ShopEventModule::Box ShopEventModule::GetEndBox() {
    const auto found = std::ranges::find(allBoxSmartInapps, 0, &ShopSmartIapps::BoxSmartInapp::ID);
    if (found == allBoxSmartInapps.end()) return nullptr;
    const float left = m_EventModulesController ? m_EventModulesController->GetEventTimeLeft() : 0;
    (*found)->smartIappItem->refTimer = TimeMaster::GetRefTimer(left);
    return *found;
}

// Not a pure lookup: it arms an offer that has no window, so callers may use the timer of a
// returned box unchecked.
ShopEventModule::Box ShopEventModule::FindByID(int id) const {
    const auto found = std::ranges::find(allBoxSmartInapps, id, &ShopSmartIapps::BoxSmartInapp::ID);
    if (found == allBoxSmartInapps.end()) {
        Log::Error("Не смог найти BoxSmartInapp в списке при поиске по ключу [{}], в ShopEventModule", id);
        return nullptr;
    }
    if (!(*found)->GetRefTimer()) GenerateTimer(**found, (*found)->nodeConfig->TimeActive);
    return *found;
}

void ShopEventModule::GenerateMapTabPaths() {
    m_MapTabPaths.emplace();
    for (std::size_t i = 0; i < allBoxSmartInapps.size(); ++i) {
        // The first five places give 1, 0, 0, 1, 2; beyond them the remainder counts, so index 5
        // gives Tab_0 and index 6 Tab_1.
        const int digit = i < m_TabIdSequence.size() ? m_TabIdSequence[i] : static_cast<int>(i % 5);
        m_MapTabPaths->emplace(allBoxSmartInapps[i]->ID(), fmt::format("Tab_{}", digit));
    }
}

std::string ShopEventModule::GetTabPathName() const {
    if (!m_EventModulesController) {
        Log::Error("SmartInappEventModuleController отсутствует при попытке получить TabPathName в ShopEventModule");
        return {};
    }
    // Before the chain starts the index is -1, and offer 0's tab stands in. The table exists only
    // after GetNeededInapps has seen boxes; until then this logs an error.
    const int selected = std::max(0, m_EventModulesController->GetSelectedIndex());
    const auto found = m_MapTabPaths ? m_MapTabPaths->find(selected) : std::map<int, std::string>::const_iterator{};
    if (!m_MapTabPaths || found == m_MapTabPaths->end()) {
        Log::Error("Не получилось найти элемент по ключу [{}] в ShopEventModule", selected);
        return {};
    }
    return found->second;
}

} // namespace qb
