/*
 * Runs shop sections whose lots are drawn by weight for each period of a battle pass event.
 * ChangeStatus collects the config once the event is in progress, and ProcessingData then either
 * draws new lots or restores the saved ones, follows the period's countdown and shows the
 * listings. The saved record and m_SelectedConfigs are parallel lists: the same index means the
 * same lot in both, and purchases are counted by that index. The selected configs are pointers
 * into the collected config, so they must be dropped when the collector is reset. PutRunAside and
 * TakeRunBack move a whole run out of and back into the record.
 */
#include "liveops/event_shop/event_lots_module.hpp"

#include "framework/time/time_master.hpp"
#include "liveops/event_shop/festival_periods.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

REGISTER(EventLotsData);
REGISTER(EventBoostersData);
REGISTER(EventFlashData);
REGISTER(ShopUnitWindowEventLots);
REGISTER(ShopBoostersEventController, Stage{PhaseM2, 495}, Stage{PhaseC2, 660});
REGISTER(ShopFlashEventController, Stage{PhaseM2, 490}, Stage{PhaseC2, 650});

using LotRef = const WeightNode<EventLotConfig>*;

// The record.

void EventLotsData::SetSelectedLots(const std::vector<LotRef>& lots) {
    // The old entries go, along with the purchases counted on them. Every pointer in `lots` is
    // dereferenced, so a list with null places, as RestoreSelectedConfigs can leave, must not be
    // passed in.
    m_SelectedLots.clear();
    for (const LotRef lot : lots) m_SelectedLots.push_back({lot->value.m_ID, lot->value.m_Amount});
    MarkData();
}

void EventLotsData::AddPurchase(std::string_view id) {
    for (EventLotData& lot : m_SelectedLots)
        if (lot.m_ID == id) lot.AddPurchase();
    MarkData();
}

bool EventLotsData::Keeps(std::string_view id) const {
    return std::ranges::any_of(m_SelectedLots, [&](const EventLotData& lot) { return lot.m_ID == id; });
}

// Draws without repeats. If `count` covers the whole list, it comes back in its own order with no
// draw at all.
std::vector<LotRef> SelectItemsByWeight(std::vector<LotRef> list, int count) {
    if (count >= static_cast<int>(list.size())) return list;
    std::vector<LotRef> picked;
    for (int round = 0; round < count; ++round) {
        // Lots already picked sit at the end of the list, and only the ones before them are
        // weighed.
        const auto candidates = list.size() - static_cast<std::size_t>(round);
        std::vector<float> weights;
        for (std::size_t i = 0; i < candidates; ++i) weights.push_back(list[i]->weight);
        const auto at = static_cast<std::ptrdiff_t>(Weights::PickIndex(weights));
        picked.push_back(list[static_cast<std::size_t>(at)]);
        // Moves the pick behind the remaining candidates and keeps their order. From A B C D,
        // picking B gives A C D B, and the next round weighs only A C D.
        std::rotate(list.begin() + at, list.begin() + at + 1, list.end());
    }
    return picked;
}

// A listing.

void EventLotBox::CountPurchase() {
    // The box knows its lot by place, not by id, so each new draw needs new boxes. A place beyond
    // the record throws.
    m_Record.m_SelectedLots.at(m_Index).AddPurchase();
    m_Record.MarkData();
    AnalyticEvents::SendEventShopPurchase(m_Config.m_Currency, m_Config.m_Price, std::string(m_Source),
                                          m_Config.m_GameItem->key.ToString());
}

// The section.

void ShopUnitWindowEventLots::Start() {
    ItemSection::Start();
    OnNotEnoughToBuy.Subscribe(this, &ShopUnitWindowEventLots::AtNotEnoughToBuy);
}

void ShopUnitWindowEventLots::AtNotEnoughToBuy(const Ref<ShopLotOperator>& lot) {
    const Ref<ICurrencyController> wallet = lot->Wallet();
    if (!wallet) return;
    // The first value is what is missing: a price of 50 with 30 in the wallet asks for 20.
    wallet->GetShortageHandler().NotEnough(
        {ToInt(lot->Price()) - wallet->Value(), lot->LotButtonPosition(), m_RequestWindow});
}

void ShopUnitWindowEventLots::Show(const std::vector<std::shared_ptr<EventLotBox>>& boxes,
                                   const std::shared_ptr<TweenTimer>& timer) {
    ItemSection::Show(boxes, timer);
    if (!m_UnboundWindowTweener) return;
    for (const auto& pop : PopItems()) m_UnboundWindowTweener->AddPopItem(pop);
}

UnboundUnitTweener::Items ShopUnitWindowEventLots::PopItems() const { return UnboundUnitTweener::PopItemsOf(lots); }

// The module.

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::Init(Ref<IShopModulesController> controller) {
    // Copied here before the next line moves `controller` away; the other way round, the member
    // would be left empty.
    m_ModulesController = controller;
    m_ConfigCollector.emplace(this, std::move(controller));
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ChangeStatus(EventContentType type, EventStatus status) {
    const bool pass = type == EventContentType::BattlePass || type == EventContentType::BattlePassShort;
    if (!pass || status != EventStatus::inProgress) {
        // The draw stays with the run, which puts it aside as it ends.
        if (m_ShopUnit) m_ShopUnit->SetDisable();
        return;
    }
    // A status reported again during the same run stops here, so the config is not collected twice
    // and the lots are not processed again.
    if (!m_ConfigCollector || m_ConfigCollector->IsCollectedConfig()) return;
    m_ConfigCollector->CollectConfig();
    if (m_ConfigCollector->GetIsSuccessCollect()) {
        // The listings are filled before the section is enabled, so it does not appear with old
        // contents.
        ProcessingData(TimeMaster::Now());
        if (m_ShopUnit) m_ShopUnit->SetEnable();
        m_IsModuleEnable = true;
    } else {
        Disable(true);
    }
}

template <class Self, class Record, const EventLotsParameters& kParameters>
Value ShopEventLotsController<Self, Record, kParameters>::PutRunAside() {
    if (!HasData()) return {};
    // Written out before TakeRunBack, which clears these same fields. With no data the result is a
    // null value.
    Value part = WriteObject(Data(), Format::Binary);
    TakeRunBack({});
    return part;
}

// Replaces the current run with `part`; a null part just leaves an empty record. The module stays
// disabled until ChangeStatus collects a config again.
template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::TakeRunBack(const Value& part) {
    if (m_ConfigCollector) m_ConfigCollector->Reset();
    m_Countdown.Stop();
    // These point into the config that the collector has just been told to drop.
    m_SelectedConfigs.clear();
    Disable(false);
    if (!HasData()) return;
    EventLotsData& data = Data();
    // Cleared even when a part follows, so that nothing of the previous run can remain beside what
    // is read.
    data.m_SelectedLots.clear();
    data.m_PeriodTimer = nullptr;
    data.m_EventNumber = 0;
    data.m_PeriodsHad = {};
    if (!part.IsNull()) ReadObject(data, part);
    data.MarkData();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::Disable(bool clearPeriod) {
    if (clearPeriod && HasData()) Data().m_PeriodTimer = nullptr;
    if (m_ShopUnit) m_ShopUnit->SetDisable();
    m_IsModuleEnable = false;
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ProcessingData(DateTime at) {
    if (!HasData()) {
        Log::Error("Data {} пуста при попытки ее обработки в ProcessingData", kParameters.className);
        return;
    }
    EventLotsData& data = Data();
    const int number = static_cast<int>(m_ModulesController->GetEventNumber());
    // The saved draw counts only for the same event number and with a period timer; Disable(true)
    // removes the timer and thereby forces a new draw.
    if (data.m_EventNumber == number && data.m_PeriodTimer) {
        // A period that had its draw, the one on show or one that a clock set ahead gave, keeps what is left of it.
        if (EnterPeriod(at)) {
            UpdateLots();
        } else {
            // The period is still running, so the saved ids are matched to their configs again and
            // purchases stay counted.
            RestoreSelectedConfigs();
        }
    } else {
        // Another event's draw has nothing to say of this one's periods.
        data.m_PeriodTimer = nullptr;
        data.m_PeriodsHad = {};
        EnterPeriod(at);
        UpdateLots();
        SetLotsDataByConfig(AllLots());
    }
    // Comes after the period is settled, since that may have replaced the timer, and before
    // ShowLots, which hands the countdown's timer to the section.
    m_Countdown.Follow(data.m_PeriodTimer, {this, &ShopEventLotsController::AtPeriodEnd}, false);
    ShowLots();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::AtPeriodEnd() {
    const auto& timer = HasData() ? Data().m_PeriodTimer : nullptr;
    // Works from the moment the countdown ended, not from the current time, as long as there is a
    // timer to take it from.
    ProcessingData(timer ? FestivalPeriods::AtCountdownEnd(*timer) : TimeMaster::Now());
}

// Returns true when a new period has begun and lots must be drawn for it. Needs a collected
// config, for the event's start time and period.
template <class Self, class Record, const EventLotsParameters& kParameters>
bool ShopEventLotsController<Self, Record, kParameters>::EnterPeriod(DateTime at) {
    EventLotsData& data = Data();
    return FestivalPeriods::Enter(data.m_PeriodsHad, data.m_PeriodTimer,
                                  m_ConfigCollector->GetEventTimer()->StartTime(),
                                  m_ConfigCollector->GetConfig()->GetPeriod(), at);
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ShowLots() {
    if (!m_ShopUnit) return;
    // A place whose row the table lost has no listing.
    std::vector<std::shared_ptr<EventLotBox>> boxes;
    // A null config gives a null box instead of being skipped. With A, null, C, the box for C
    // still has index 2, which is its place in the record.
    for (std::size_t i = 0; i < m_SelectedConfigs.size() && i < Data().m_SelectedLots.size(); ++i) {
        const LotRef lot = m_SelectedConfigs[i];
        boxes.push_back(lot ? std::make_shared<EventLotBox>(lot->value, Data(), i, kParameters.analyticsSource)
                            : nullptr);
    }
    m_ShopUnit->Show(boxes, m_Countdown.Timer());
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::UpdateLots() {
    EventLotsData& data = Data();
    // Lots of the previous draw are left out, so two periods in a row do not offer the same lot.
    SetLotsDataByConfig(data.m_SelectedLots.empty() ? AllLots() : LotsNotOnShow());
    data.m_EventNumber = static_cast<int>(m_ModulesController->GetEventNumber());
    data.MarkData();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
std::vector<LotRef> ShopEventLotsController<Self, Record, kParameters>::AllLots() const {
    std::vector<LotRef> lots;
    // Addresses of the config's own rows, valid only as long as that config is.
    for (const auto& lot : m_ConfigCollector->GetConfig()->GetLots()) lots.push_back(&lot);
    return lots;
}

template <class Self, class Record, const EventLotsParameters& kParameters>
std::vector<LotRef> ShopEventLotsController<Self, Record, kParameters>::LotsNotOnShow() const {
    std::vector<LotRef> lots = AllLots();
    std::erase_if(lots, [this](LotRef lot) { return Data().Keeps(lot->value.m_ID); });
    return lots;
}

// Splits the candidates into paid and soft currency and draws from each group separately, paid
// first. With 2 picks per group, three paid lots and one soft lot give three listings.
template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::SetLotsDataByConfig(const std::vector<LotRef>& candidates) {
    std::vector<LotRef> paid, soft;
    for (const LotRef lot : candidates) {
        // The record still holds the previous draw at this point; it is replaced only by the last
        // line. If too few other lots remain, the new draw is smaller and repeats nothing.
        if (Data().Keeps(lot->value.m_ID)) continue;
        (lot->value.m_Currency == PurchaseCurrency::Soft ? soft : paid).push_back(lot);
    }
    const int picks = kParameters.picksPerGroup;
    m_SelectedConfigs = SelectItemsByWeight(std::move(paid), picks);
    std::ranges::copy(SelectItemsByWeight(std::move(soft), picks), std::back_inserter(m_SelectedConfigs));
    Data().SetSelectedLots(m_SelectedConfigs);
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::RestoreSelectedConfigs() {
    m_SelectedConfigs.clear();
    for (const EventLotData& kept : Data().m_SelectedLots) {
        const LotRef config = m_ConfigCollector->GetConfig()->Find(kept.m_ID);
        if (!config) Log::Error("Не получилось найти конфиг по id");
        // A missing config is kept as null, so that later lots do not slide into another lot's
        // place.
        m_SelectedConfigs.push_back(config);
    }
}

// Draws other lots within the running period; its timer and the event number stay as they are.
// Does nothing until a config has been collected.
template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::RefreshLots() {
    if (!m_ConfigCollector || !m_ConfigCollector->GetIsSuccessCollect() || !HasData()) return;
    SetLotsDataByConfig(LotsNotOnShow());
    ShowLots();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::OnApplicationFocus(bool hasFocus) {
    if (!m_IsModuleEnable) return;
    // A festival whose time ran out meanwhile is the events controller's to end, with its draw as it stands.
    const auto& festival = m_ConfigCollector ? m_ConfigCollector->GetEventTimer() : nullptr;
    // On return the period may have changed, so everything is worked out again from the current
    // time, which also follows the countdown anew. Losing focus only stops it.
    if (hasFocus && !(festival && festival->IsCompleted())) return ProcessingData(TimeMaster::Now());
    m_Countdown.Stop();
}

// The template's bodies are in this source file, so each controller built on it needs its own line
// here, or it will not link.
template class ShopEventLotsController<ShopBoostersEventController, EventBoostersData, kEventBoosters>;
template class ShopEventLotsController<ShopFlashEventController, EventFlashData, kEventFlash>;

} // namespace qb
