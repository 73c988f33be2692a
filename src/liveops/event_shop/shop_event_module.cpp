/*
 * Runs the two shop sections of a plain event: a weighted draw of listings from the event's table,
 * renewed by period, by day and on a refresh. A phase that shows the section makes ChangeStatus
 * load the table, pair its rows with the saved record, put the saved or a new draw on show, settle
 * the day and the period, and start the countdown. The record holds the amounts, the ids on show,
 * the timer and the periods and days had, while nodeBoxes and selectedBoxes are built over it for
 * the current table. A renewal changes the record first and animates the section last, since the
 * listings are filled in again between the two halves of the animation.
 */
#include "liveops/event_shop/shop_event_module.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/event_shop/festival_periods.hpp"
#include "liveops/events/events_controller.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/sheet/shop_parser.hpp"

namespace qb {

REGISTER(RefreshLotOperator, SceneBeanController{.nameBySceneObject = true});
REGISTER(ShopWindowUnitEvent);
REGISTER(ShopWindowUnitEventRewardShop);
REGISTER(PurchaseButton);
REGISTER(ShopEvent::ModuleData);
REGISTER(ShopEventController, Stage{PhaseM2, 450}, Stage{PhaseC2, 635});
REGISTER(ShopEventRewardShopController, Stage{PhaseM2, 445}, Stage{PhaseC2, 625});

namespace {

// Seconds. It is the length of the period that a new day begins, whatever the table's own period,
// and the fallback for a table period that is not above zero.
constexpr float kMarketDay = 86'400;

/// The block answers for the events controller; a scene without the block asks the controller itself.
EventNumber MarketEventNumber(const Ref<IShopModulesController>& block) {
    if (block) return block->GetEventNumber();
    const auto events = EventsController::Instance();
    return events && events->HasData() ? events->CurrentEvent() : EventNumber::event0;
}

} // namespace

// The draw.

std::vector<int> ShopEvent::SelectIds(const std::vector<NodeConfig>& rows, int count) {
    // Pointers are drawn from, so that erasing a picked row leaves the table as it is. With 4 rows
    // and a count of 6, the loop ends when the fourth is taken and 4 ids come back.
    std::vector<const NodeConfig*> left;
    for (const NodeConfig& row : rows) left.push_back(&row);
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < count && !left.empty()) {
        // Built again for every pick, because the erase below shifts the positions and the picked
        // index must mean the same row in both vectors. A negative weight counts as 0.
        std::vector<float> weights;
        for (const NodeConfig* row : left) weights.push_back(std::max(row->weight, 0.0f));
        const auto at = left.begin() + static_cast<std::ptrdiff_t>(Weights::PickIndex(weights));
        picked.push_back((*at)->id);
        left.erase(at);
    }
    return picked;
}

// The section.

UnboundUnitTweener::Items ShopWindowUnitEvent::GetUnboundWindowPopItems() const {
    return UnboundUnitTweener::PopItemsOf(lots);
}

// The buttons of the refresh.

void PurchaseButton::SetSprite(std::shared_ptr<Sprite> sprite) const {
    if (icon) icon->sprite = std::move(sprite);
}

void PurchaseButton::SetText(std::string_view text) const {
    if (label) label->text = text;
}

// Adds to the callbacks already there and replaces none; the button itself is returned, so that
// calls can be chained.
PurchaseButton& PurchaseButton::AddCallback(Callback<> callback) {
    if (button) button->OnClick.Subscribe(std::move(callback));
    return *this;
}

void PurchaseButton::ClearCallbacks() {
    if (button) button->OnClick.Clear();
}

// The refresh.

void RefreshLotOperator::Init(Callback<> showAdsCallback) {
    if (m_purchaseAdsButton) m_purchaseAdsButton->SetCallback(std::move(showAdsCallback));
}

void RefreshLotOperator::SetCurrency(qb::PurchaseCurrency currency, float basePrice, float multiplier) {
    purchaseCurrency = currency;
    m_BasePrice = basePrice;
    mult = multiplier;
    ValidateView();
}

// Without a controller or its data the count is 0, and since any multiplier to the power 0 is 1,
// the price is then the base price.
int RefreshLotOperator::RefreshCount() const {
    const auto events = EventsController::Instance();
    return events && events->HasData() ? events->RefreshShopCount() : 0;
}

void RefreshLotOperator::ValidateView() {
    // With a base of 10, a multiplier of 1.5 and 2 paid refreshes, 10 * 2.25 = 22.5 becomes 22.
    // The price is always worked out from the base and never from the last price, so calling this
    // repeatedly does not raise it.
    price = static_cast<float>(RoundToInt(m_BasePrice * std::pow(mult, static_cast<float>(RefreshCount()))));
    if (lot) lot->SetBuyButtonActive(true).SetPrice(purchaseCurrency, price);
    ValidateButtons();
}

void RefreshLotOperator::ValidateButtons() {
    const auto constants = BalanceMaster::GetConstantsConfig();
    // Missing constants or a missing key read as 0 and leave the price button, so one way to
    // refresh is chosen in every case.
    const bool byAds = constants && constants->GetInt("status_reset_market_ads", 0) == 1;
    if (m_purchaseAdsButton) m_purchaseAdsButton->GetNode().SetActive(byAds);
    if (m_purchaseButton) m_purchaseButton->GetNode().SetActive(!byAds);
}

// The refresh is counted before the view is validated, so that the button already shows the price
// of the next one.
void RefreshLotOperator::BuyCallback() {
    if (const auto events = EventsController::Instance()) events->OnRefreshRewardShop();
    ValidateView();
}

// The reward shop's section.

void ShopWindowUnitEventRewardShop::Init() {
    if (!refreshLot) return;
    refreshLot->OnBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& lot) { OnRefresh(lot); });
    refreshLot->OnNotEnoughToBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& lot) { OnNotEnoughToBuy(lot); });
    refreshLot->Init({this, &ShopWindowUnitEventRewardShop::ShowAds});
}

// Sets the refresh price again with every fill of the section, which is how a changed refresh
// count or table reaches the button.
void ShopWindowUnitEventRewardShop::SetValues(const std::vector<std::shared_ptr<ShopEvent::NodeBox>>& boxes,
                                              const std::shared_ptr<TweenTimer>& timer, float refreshPrice,
                                              float refreshMult) {
    if (refreshLot) refreshLot->SetCurrency(PurchaseCurrency::Event, refreshPrice, refreshMult);
    Show(boxes, timer);
}

void ShopWindowUnitEventRewardShop::ShowAds() {
    AdsController::ShowRewardedVideo({this, &ShopWindowUnitEventRewardShop::AtAdsWatched});
}

// A video that was not watched to success gives neither new listings nor a report.
void ShopWindowUnitEventRewardShop::AtAdsWatched(bool success) {
    if (!success) return;
    OnAdsShow();
    AnalyticEvents::SendEventRefrashEventShop();
}

// The module.

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::AtInit() {
    if (m_WindowUnit) m_WindowUnit->Init();
}

// Applies the phase that the event is already in, rather than waiting for the next change.
template <class Self, ShopModuleType kType, class Config>
OperationStatus ShopEventModuleBase<Self, kType, Config>::PostInit() {
    if (m_ModulesController) ChangeStatus(m_ModulesController->GetEventType(), m_ModulesController->GetEventStatus());
    return {};
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::ChangeStatus(EventContentType type, EventStatus status) {
    // ProcessingData stands last because it writes to the record: a special event type or a phase
    // in which the section is hidden must not draw listings or use up a day.
    if (type != EventContentType::Standart || !IsShownIn(status) || !ProcessingData()) return Disable();
    if (m_WindowUnit) m_WindowUnit->SetEnable();
    m_IsModuleEnable = true;
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::Disable() {
    if (m_WindowUnit) m_WindowUnit->SetDisable();
    m_IsModuleEnable = false;
}

// Null when the event has no sheet, when the sheet has no table for this module, or when the table
// is of another config type, which the cast turns into null. With `report` false, a missing table
// passes without an error.
template <class Self, ShopModuleType kType, class Config>
std::shared_ptr<const Config> ShopEventModuleBase<Self, kType, Config>::LoadConfig(bool report) const {
    Log::Info("Event >> Тяну StandartShopEvent config");
    const auto sheet = ShopParser::GetEventShopConfig(EnumName(MarketEventNumber(m_ModulesController)));
    if (!sheet) {
        if (report) Log::Error("Lost eventShopConfig");
        return nullptr;
    }
    const auto found = sheet->configs.find(kType);
    auto table = found == sheet->configs.end() ? nullptr : std::dynamic_pointer_cast<const Config>(found->second);
    if (!table && report) Log::Error("Lost config");
    return table;
}

template <class Self, ShopModuleType kType, class Config>
bool ShopEventModuleBase<Self, kType, Config>::ProcessingData() {
    config = LoadConfig(ReportsMissingTable());
    if (!config || !HasData()) return false;
    ModuleData& data = Data();
    // No saved rows means that this record has never been stocked.
    const bool fresh = data.Nodes.empty();
    if (fresh) {
        data.PeriodTimer = Base::TodaysPeriod(Period());
        // Enters the period among those had, and the next line counts its day. Without that,
        // EnterDay below would take today for a new day and restock what was just drawn.
        FestivalPeriods::Begin(data.PeriodsHad, data.PeriodTimer, data.PeriodTimer->StartTime(), Period());
        CountDay(data.PeriodTimer->StartTime());
    }
    // A longer table than the record's gets its new rows in full; a shorter one leaves the rest of the record alone.
    nodeBoxes = PairByPosition<NodeBox>(
        config->Nodes, data,
        [](const ShopEvent::NodeConfig& row, int index) {
            return ShopEvent::NodeData{.LotID = index, .Amount = row.amount};
        },
        ShopEvent::kSource);
    // The saved ids are tried first, so that a restart keeps the player's listings. An id that the
    // current table lacks makes the call fail, and a new draw replaces the whole set.
    if (fresh || !SetSelectedBoxes(data.SelectedItemsID))
        SetSelectedBoxes(ShopEvent::SelectIds(config->Nodes, poolSize));
    // The day comes first: a period begun at midnight is never ahead of the clock, so the next
    // step leaves it alone. The countdown starts last, since both steps may move the timer.
    EnterDay();
    ReturnToPeriodHad();
    this->StartCountdown();
    return true;
}

// A day on which no period began starts one at its midnight. A record from before the days were counted knows the
// day of its period's start, and every day up to it.
template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::EnterDay() {
    ModuleData& data = Data();
    if (data.DayToday.IsDefault() && data.PeriodTimer)
        data.DayToday = RefDateTime(data.PeriodTimer->StartTime().Date());
    // A day already had keeps the current period, but a record without a timer gets one in any
    // case.
    if (!data.DaysHad.EnterToday(data.DayToday) && data.PeriodTimer) return;
    FestivalPeriods::Begin(data.PeriodsHad, data.PeriodTimer, TimeMaster::StartOfDay(), kMarketDay);
    Restock();
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::ReturnToPeriodHad() {
    if (!this->config || !HasData()) return;
    ModuleData& data = Data();
    const DateTime now = TimeMaster::Now();
    // Only a clock set back puts the period's start in the future. Say the start is 15:00, the
    // period 4 hours and the clock now 12:00, with no earlier period reaching noon: 15:00 falls
    // before 16:00, so the timer runs from 12:00 to 15:00 and the listings stay.
    if (!data.PeriodTimer || data.PeriodTimer->StartTime() <= now) return;
    if (FestivalPeriods::EnterFrom(data.PeriodsHad, data.PeriodTimer, now, Period())) {
        CountDay(now);
        Restock();
    }
}

// A period belongs to the day of its start, even when it runs past midnight: one begun at 23:00
// uses up that day and leaves the next day its own renewal. The old DayToday is handed to the
// entry, so it must be overwritten only afterwards.
template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::CountDay(DateTime start) {
    ModuleData& data = Data();
    data.DaysHad.Enter(start.Date(), TimeSpan::FromDays(1),
                       data.DayToday.IsDefault() ? DateTime() : data.DayToday.Value());
    data.DayToday = RefDateTime(start.Date());
}

// Needs a timer in the record, which ProcessingData leaves there. On false the timer has still
// moved, to a period had or to the stretch before one, so the caller has to restart the countdown
// either way.
template <class Self, ShopModuleType kType, class Config>
bool ShopEventModuleBase<Self, kType, Config>::EnterPeriodAtEnd() {
    ModuleData& data = Data();
    // A frame at 11:59:59 for an end at 12:00:00 gives 12:00:00, so the new period does not begin
    // inside the old one. A player who comes back at 12:05 starts it at 12:05.
    const DateTime at = FestivalPeriods::AtCountdownEnd(*data.PeriodTimer);
    if (!FestivalPeriods::EnterFrom(data.PeriodsHad, data.PeriodTimer, at, Period())) return false;
    CountDay(at);
    Restock();
    return true;
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::ExtendPeriod() {
    ModuleData& data = Data();
    auto& timer = data.PeriodTimer;
    // Read before the timer grows, because the end of the current period is the start of the one
    // given now.
    const DateTime next = timer->EndTime();
    data.PeriodsHad.KnowUpTo(timer->StartTime());
    data.PeriodsHad.Enter(next, TimeSpan::FromSeconds(Period()));
    // The start stays and the length grows: with a period of 86400 seconds and 20000 left, the
    // countdown goes on from 106400. A period that began on Monday at midnight thus counts Tuesday
    // as had, and Tuesday brings no further renewal.
    timer->time += Period();
    CountDay(next);
    Restock();
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::BeginPeriod(DateTime start) {
    ModuleData& data = Data();
    FestivalPeriods::Begin(data.PeriodsHad, data.PeriodTimer, start, Period());
    CountDay(start);
    Restock();
}

template <class Self, ShopModuleType kType, class Config>
bool ShopEventModuleBase<Self, kType, Config>::SetSelectedBoxes(const std::vector<int>& ids) {
    // Gathered aside, so that a failed lookup leaves both the listings on show and the record
    // untouched.
    std::vector<std::shared_ptr<NodeBox>> selected;
    for (const int id : ids) {
        const auto box = std::ranges::find(nodeBoxes, id, [](const auto& candidate) { return candidate->Config().id; });
        if (box == nodeBoxes.end()) return false;
        selected.push_back(*box);
    }
    // A record from a table without rows has nothing on show, which a table with rows draws anew.
    if (selected.empty() && !nodeBoxes.empty()) return false;
    selectedBoxes = std::move(selected);
    // `ids` may be this very list, as when the saved draw is restored; assigning a vector to
    // itself changes nothing.
    Data().SelectedItemsID = ids;
    return true;
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::Restock() {
    // Every row is refilled, not just those on show, because the draw that follows may pick any of
    // them. Earlier picks are not excluded, so a listing can come up again.
    for (const auto& box : nodeBoxes) box->ResetPurchases();
    SetSelectedBoxes(ShopEvent::SelectIds(config->Nodes, poolSize));
}

template <class Self, ShopModuleType kType, class Config>
float ShopEventModuleBase<Self, kType, Config>::Period() const {
    if (config && config->Period > 0) return config->Period;
    Log::Error("{}: the table's period is not above zero, so a day is taken", Self::kClassName);
    return kMarketDay;
}

// The checks here let ShowListings use the config without testing it.
template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::FillWindow() {
    if (m_IsModuleEnable && config && HasData()) ShowListings();
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::RefrashLots(Callback<> finished) {
    if (!m_WindowUnit) return;
    const auto items = m_WindowUnit->GetUnboundWindowPopItems();
    if (items.empty()) return finished();
    // The new listings are filled in after the old ones are hidden and before the show begins, so
    // the change is not seen. The same pop items serve both halves, held by value because the
    // tweens outlast this call.
    m_Tweener.DoHideTween(items).OnComplete({this, [this, items, finished] {
                                                 this->AtWindowOpen();
                                                 m_Tweener.DoShowTween(items).OnComplete(finished);
                                             }});
}

template <class Self, ShopModuleType kType, class Config>
void ShopEventModuleBase<Self, kType, Config>::ResetPurchases() {
    if (!HasData()) return;
    ModuleData& data = Data();
    if (data.Nodes.empty()) return;
    // A scene that never showed the section has no config yet, so the table is read for this call
    // alone and without error logs.
    const auto rows = config ? config : LoadConfig(false);
    if (!rows) return;
    // Rows pair by position, up to the shorter side: with 8 saved rows and a table of 6, the first
    // 6 are refilled and the last 2 keep their amounts. The draw and the period are not touched.
    for (std::size_t row = 0; row < std::min(data.Nodes.size(), rows->Nodes.size()); ++row)
        data.Nodes[row].Amount = rows->Nodes[row].amount;
    this->AtWindowOpen();
}

// The template's members are defined in this source, so each controller built on it has to be
// instantiated here for other sources to link against them.
template class ShopEventModuleBase<ShopEventController, ShopModuleType::Event, ShopEvent::ModuleConfig>;
template class ShopEventModuleBase<ShopEventRewardShopController, ShopModuleType::EventRewardShop,
                                   ShopEventRewardShop::ModuleConfig>;

// The event's shop.

void ShopEventController::ShowListings() {
    if (m_WindowUnit) m_WindowUnit->Show(selectedBoxes, Countdown());
}

void ShopEventController::AtPeriodEnd() {
    if (!config || !HasData()) return;
    Renew(EnterPeriodAtEnd());
}

// Adds a period to the running one instead of starting over, so the time still left is not lost.
void ShopEventController::RefreshLots() {
    if (!config || !HasData()) return;
    ExtendPeriod();
    Renew(true);
}

// The countdown and the notification are renewed even when the listings were kept, because the
// timer has moved in that case too.
void ShopEventController::Renew(bool restocked) {
    StartCountdown();
    OnGotNotify();
    if (restocked) RefrashLots();
}

// The reward shop.

void ShopEventRewardShopController::AtInit() {
    // The base initialises the section before its events are subscribed to here. A section of
    // another kind has no refresh, and the module then works without one.
    Base::AtInit();
    const auto unit = m_WindowUnit.As<ShopWindowUnitEventRewardShop>();
    if (!unit) return;
    unit->OnRefresh.Subscribe(this, &ShopEventRewardShopController::AtByRefresh);
    unit->OnAdsShow.Subscribe(this, &ShopEventRewardShopController::AtAdsShow);
}

void ShopEventRewardShopController::ShowListings() {
    if (const auto unit = m_WindowUnit.As<ShopWindowUnitEventRewardShop>())
        unit->SetValues(selectedBoxes, Countdown(), static_cast<float>(config->BasePrice), config->PriceMul);
}

void ShopEventRewardShopController::RefreshLots() {
    if (!config || !HasData()) return;
    RenewFromNow();
}

void ShopEventRewardShopController::AtPeriodEnd() {
    if (!config || !HasData()) return;
    const bool restocked = EnterPeriodAtEnd();
    StartCountdown();
    OnGotNotify();
    if (restocked) Animate();
}

// Replaces the running period, whose remaining time is dropped, unlike the extension in the
// event's shop.
void ShopEventRewardShopController::RenewFromNow() {
    BeginPeriod(TimeMaster::Now());
    StartCountdown();
    OnGotNotify();
    Animate();
}

void ShopEventRewardShopController::AtByRefresh(const Ref<ShopLotOperator>&) {
    Log::Info("ShopEventRewardShopController: AtByRefresh");
    if (!config || !HasData()) return;
    RenewFromNow();
    // Saved after the renewal, so that the stored record holds the new listings and amounts along
    // with the new period.
    MiniGameMaster::ForceSave();
}

void ShopEventRewardShopController::AtAdsShow() {
    if (!config || !HasData()) return;
    // New amounts and a new draw within the running period: its timer, its day and the periods had
    // stay as they are, unlike after a paid refresh.
    Restock();
    Animate();
    MiniGameMaster::ForceSave();
}

void ShopEventRewardShopController::Animate() {
    // Blocked before the animation starts and freed by its final callback, so that a tap cannot
    // start a second change during the first.
    if (refreshRewardShopButton) refreshRewardShopButton->interactable = false;
    RefrashLots({this, [this] {
                     if (refreshRewardShopButton) refreshRewardShopButton->interactable = true;
                 }});
}

} // namespace qb
