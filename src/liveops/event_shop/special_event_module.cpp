/*
 * Shows an event's bundles in the shop one at a time and grants what is bought. ChangeStatus
 * collects the config once a pass is in progress, fits the saved entries to its rows and hands
 * over to ProcessingData, which enters the period, starts the countdown and redraws the section. A
 * tap goes through the shop hub, and GrantPurchase then grants, marks the entry sold, redraws and
 * saves. Saved entries refer to config rows by number, so the two are checked against each other
 * before use. Init has to come first, because ChangeStatus collects nothing without the collector
 * made there.
 */
#include "liveops/event_shop/special_event_module.hpp"

#include "board/field/icon_provider.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/event_shop/festival_periods.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "shop/lots/price.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/markers/indicator.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"

namespace qb {

REGISTER(SpecialEventData);
REGISTER(ShopWindowUnitSpecialEvent);
REGISTER(ShopSpecialEventController, Stage{PhaseM2, 480}, Stage{PhaseC2, 640}, SceneBeanController{});

// The section.

void ShopWindowUnitSpecialEvent::InitPurchaseProcessor(std::shared_ptr<IManagerIndicator> marker) {
    m_MangerIndicator = std::move(marker);
    // The section also works without a marker, so the other methods test for it again and go on
    // with the rest of their work.
    if (!m_MangerIndicator) {
        Log::Warning("При попыткке проинициализировать MangerIndicator в ShopWindowUnitSpecialEvent он оказался пуст");
        return;
    }
    m_MangerIndicator->Init(m_ImageIndicator, "battlepass/eventmarker_description");
}

void ShopWindowUnitSpecialEvent::UpdateContent(const SpecialEventLotConfig& lot,
                                               const std::shared_ptr<TweenTimer>& timer, Callback<> buyCallback) {
    // This method runs again on each redraw, so the section first leaves the timer it had;
    // otherwise a replaced timer would go on calling AtTick.
    if (m_Timer) m_Timer->TickCallback.Unsubscribe(this, &ShopWindowUnitSpecialEvent::AtTick);
    m_Timer = timer;
    if (m_Timer) {
        m_Timer->TickCallback.Subscribe(this, &ShopWindowUnitSpecialEvent::AtTick);
        // Draws the time left now instead of leaving the old text until the next tick.
        AtTick(m_Timer->CurrentTimeStatus());
    }
    m_InappKey = lot.Key();
    if (m_MangerIndicator) {
        m_MangerIndicator->InitInappKey(m_InappKey);
    } else {
        Log::Warning(
            "При попыткке проинициализировать InappKey [{}] в ShopWindowUnitSpecialEvent MangerIndicator "
            "оказался пуст",
            m_InappKey.ToString());
    }

    const CurrencyIconsProvider currencyIcons;
    // The loop runs over the icon slots, not the rewards. With four slots and two rewards, slots 0
    // and 1 are filled and the parents of 2 and 3 are hidden; rewards beyond the last slot are
    // granted but not drawn.
    for (std::size_t i = 0; i < m_RewardIcons.size(); ++i) {
        const bool shown = i < lot.m_Rewards.size();
        if (m_RewardIcons[i]) m_RewardIcons[i]->GetNode().Parent()->SetActive(shown);
        if (!shown) continue;
        const OfferItem& reward = lot.m_Rewards[i];
        if (m_RewardIcons[i]) {
            m_RewardIcons[i]->sprite = reward.ContainsItem() ? IconProvider::GetGISprite(reward.GameItem->key)
                                                             : currencyIcons.GetIcon(reward.GetCurrency());
        }
        // The amounts are a separate list that may be shorter than the icons, hence its own bounds
        // check.
        if (i < m_RewardAmounts.size() && m_RewardAmounts[i])
            m_RewardAmounts[i]->text = fmt::format("x{}", reward.Amount);
    }

    if (m_ImageIcon) {
        const auto events = EventsController::Instance();
        // The picture is found by the lot's ID: ID 3 asks for "Offer_3".
        if (const auto picture =
                events ? EventResourceProvider(events).GetData<Sprite>(fmt::format("Offer_{}", lot.m_ID)) : nullptr) {
            m_ImageIcon->sprite = picture;
        }
    }

    const Price price = PriceGenerator::GeneratePrice(m_InappKey, lot.m_Price, lot.m_Sale);
    // Kept as text so that LotView gives the store's confirmation the same price as the button.
    m_Price = price.GetPrice();
    if (m_PurchaseButton) {
        m_PurchaseButton->SetPrice(price.GetPrice(), price.GetOldPrice());
        // The callback of the previous draw goes first. Without this, a tap after three redraws
        // would run the buy callback three times.
        m_PurchaseButton->OnClick.UnsubscribeAll(this);
        m_PurchaseButton->OnClick.Subscribe(this, std::move(buyCallback));
    }
}

void ShopWindowUnitSpecialEvent::OnEnable() {
    // An empty key means that UpdateContent has not yet given the section a bundle, so the marker
    // has nothing to ask about.
    if (m_MangerIndicator && !m_InappKey.IsEmpty()) m_MangerIndicator->ReinitInappKey();
}

void ShopWindowUnitSpecialEvent::AtTick(TimerStatus) {
    if (m_Timer) ShopUtils::ShowTimeLeft(m_TextTimer, m_Timer->Timer()->TimeLeft());
}

void ShopWindowUnitSpecialEvent::SetBuying(bool buying) {
    if (m_PurchaseButton) m_PurchaseButton->SetInteractable(!buying);
}

// Reads the sprite and price that UpdateContent left behind, so it describes the bundle drawn
// last.
InappLotView ShopWindowUnitSpecialEvent::LotView() const {
    return {m_ImageIcon ? m_ImageIcon->sprite : nullptr, "", m_Price};
}

Vec2 ShopWindowUnitSpecialEvent::ButtonPosition() const {
    return m_PurchaseButton ? m_PurchaseButton->GetNode().Position() : GetNode().Position();
}

// The marker hears of each purchase, but the animation is left out when showResult is false, as
// for a restored one.
void ShopWindowUnitSpecialEvent::AtPurchaseComplete(const SpecialEventLotConfig& lot, bool showResult) {
    if (m_MangerIndicator) {
        m_MangerIndicator->AtPurchase();
    } else {
        Log::Warning("При попыткке обработать даный инап в ShopWindowUnitSpecialEvent MangerIndicator оказался пуст");
    }
    if (!showResult || !m_PurchaseAnimator) return;
    const PurchaseLotViewSettingsConfigurator cards(std::make_shared<CurrencyIconsProvider>());
    m_PurchaseAnimator->AnimatePurchase(cards.Configurate(&lot.m_Rewards), {});
}

// The module.

void ShopSpecialEventController::Init(Ref<IShopModulesController> controller) {
    // The copy has to be taken before the next line moves the reference into the collector.
    m_ModulesController = controller;
    m_ConfigsCollector.emplace(this, std::move(controller));
}

OperationStatus ShopSpecialEventController::PostInit() {
    // The event may already be in progress by now, so its present status is asked for once instead
    // of waiting for a change.
    if (m_ModulesController) ChangeStatus(m_ModulesController->GetEventType(), m_ModulesController->GetEventStatus());
    return {};
}

void ShopSpecialEventController::ChangeStatus(EventContentType type, EventStatus status) {
    const bool pass = type == EventContentType::BattlePass || type == EventContentType::BattlePassShort;
    if (!pass || status != EventStatus::inProgress) {
        if (m_ShopUnit) m_ShopUnit->SetDisable();
        return;
    }
    // Repeated reports of a pass in progress stop here once the config is collected. TakeRunBack
    // resets the collector, which lets the next run collect again.
    if (!m_ConfigsCollector || m_ConfigsCollector->IsCollectedConfig()) return;
    m_ConfigsCollector->CollectConfig();
    if (!m_Marker) m_Marker = ManagerIndicatorCreator().Create();
    if (m_ShopUnit) m_ShopUnit->InitPurchaseProcessor(m_Marker);
    if (!m_ConfigsCollector->GetIsSuccessCollect()) {
        if (m_ShopUnit) m_ShopUnit->SetDisable();
        m_IsModuleEnable = false;
        return;
    }
    // Entries that cover the config's rows keep their sold marks and counts; otherwise the list is
    // built anew. This comes before ProcessingData, which needs the entries to pick the bundle on
    // show.
    if (!ValidateDataByConfig()) ProcessingDataByConfig();
    ProcessingData(TimeMaster::Now());
    m_IsModuleEnable = true;
}

Value ShopSpecialEventController::PutRunAside() {
    if (!HasData()) return {};
    // Written before the reset on the next line, which empties these same fields.
    Value part = WriteObject(Data(), Format::Binary);
    TakeRunBack({});
    return part;
}

// The first purchase ever, for its bonus, is no run's own.
void ShopSpecialEventController::TakeRunBack(const Value& part) {
    // Ends what the previous run left going: the config can be collected anew, and the old
    // countdown can no longer call AtPeriodEnd on the new run's data.
    if (m_ConfigsCollector) m_ConfigsCollector->Reset();
    m_Countdown.Stop();
    m_IsModuleEnable = false;
    if (m_ShopUnit) m_ShopUnit->SetDisable();
    if (!HasData()) return;
    SpecialEventData& data = Data();
    const bool wasPurchase = data.m_WasPurchase;
    // A null part leaves the run in this cleared state, with no entries; ChangeStatus builds them
    // later.
    data.m_PeriodTimer = nullptr;
    data.m_ActiveLotIndex = 0;
    data.m_Lots.clear();
    data.m_PeriodsHad = {};
    if (!part.IsNull()) ReadObject(data, part);
    // The flag was read before ReadObject could overwrite it. If it was true and the part says
    // false, it stays true.
    data.m_WasPurchase = wasPurchase || data.m_WasPurchase;
    data.MarkData();
}

Value ShopSpecialEventController::RunProgress() const {
    if (!HasData()) return {};
    Value::List bought;
    // Three entries with the first two bought once each give "bought" as 1, 1, 0.
    for (const LotSpecialData& lot : Data().m_Lots) bought.emplace_back(lot.m_TotalPurchases);
    return Value::Members{{"bought", std::move(bought)}};
}

bool ShopSpecialEventController::ValidateDataByConfig() const {
    const auto& config = m_ConfigsCollector->GetConfig();
    if (!HasData() || !config) {
        Log::Error("Дата и/или конфиг ShopSpecialEventController не установленны");
        return false;
    }
    if (config->GetAllLotConfigs().empty()) {
        Log::Error("И все же конфиг Special Event пуст");
        return false;
    }
    const auto& lots = Data().m_Lots;
    // More entries than rows is accepted, since HasRow passes over the extra ones. Two entries
    // against three rows fail, as the third bundle could never be shown.
    return !lots.empty() && lots.size() >= config->GetAllLotConfigs().size();
}

void ShopSpecialEventController::ProcessingDataByConfig() {
    const auto& rows = m_ConfigsCollector->GetConfig()->GetAllLotConfigs();
    if (rows.empty()) return Log::Error("Конфиги лотов отсутствуют в ShopSpecialEventController");
    std::vector<LotSpecialData> lots;
    // Entry i starts out pointing at row i, unsold and with no purchases.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) lots.push_back({i, 0, false});
    Data().m_Lots = std::move(lots);
    Data().MarkData();
}

void ShopSpecialEventController::ProcessingData(DateTime at) {
    if (!HasData()) return Log::Error("Не надо обрабатывать дату, пока ее нет");
    SpecialEventData& data = Data();
    // Has to be read before Enter, which is handed the timer.
    const bool first = !data.m_PeriodTimer;
    // A period whose bundles were on sale, the one on show or one that a clock set ahead gave, keeps its sold marks.
    if (FestivalPeriods::Enter(data.m_PeriodsHad, data.m_PeriodTimer, m_ConfigsCollector->GetEventTimer()->StartTime(),
                               m_ConfigsCollector->GetConfig()->GetTimePeriod(), at)) {
        // With no period stored before, the marks stay as they are; when one period follows
        // another, all bundles go back on sale.
        if (!first)
            for (LotSpecialData& lot : data.m_Lots) lot.m_IsSoldOut = false;
        data.m_ActiveLotIndex = 0;
    }
    data.MarkData();
    // Has to come before UpdateShopUnit, which passes this countdown's timer to the section. When
    // it runs out, AtPeriodEnd calls this method again for the next period.
    m_Countdown.Follow(data.m_PeriodTimer, {this, &ShopSpecialEventController::AtPeriodEnd}, false);
    UpdateShopUnit();
}

void ShopSpecialEventController::AtPeriodEnd() {
    const auto& timer = HasData() ? Data().m_PeriodTimer : nullptr;
    // The moment is worked out from the ended timer; the clock serves only when no timer is
    // stored.
    ProcessingData(timer ? FestivalPeriods::AtCountdownEnd(*timer) : TimeMaster::Now());
}

bool ShopSpecialEventController::HasRow(const LotSpecialData& lot) const {
    const auto& config = m_ConfigsCollector->GetConfig();
    // A saved row number may not fit the present config: with two rows, 0 and 1 pass and 2 is
    // refused. The collector must exist by the time this is called.
    return config && lot.m_OfferID >= 0 && lot.m_OfferID < static_cast<int>(config->GetAllLotConfigs().size());
}

int ShopSpecialEventController::ShownIndex() const {
    if (!HasData() || !m_ConfigsCollector || !m_ConfigsCollector->GetConfig()) return -1;
    const auto& lots = Data().m_Lots;
    const int active = Data().m_ActiveLotIndex;
    const auto usable = [&](int i) { return !lots[i].m_IsSoldOut && HasRow(lots[i]); };
    // The saved index may point past the end or at a sold entry. If entry 1 is active but sold,
    // the search below starts over from 0.
    if (active >= 0 && active < static_cast<int>(lots.size()) && usable(active)) return active;
    for (int i = 0; i < static_cast<int>(lots.size()); ++i)
        if (usable(i)) return i;
    return -1;
}

const SpecialEventLotConfig* ShopSpecialEventController::ShownLot() const {
    const int index = ShownIndex();
    if (index < 0) return nullptr;
    // The index counts saved entries, while the config is read by the row number stored in the
    // entry.
    return m_ConfigsCollector->GetConfig()->GetLotConfig(Data().m_Lots[index].m_OfferID);
}

void ShopSpecialEventController::UpdateShopUnit() {
    if (!m_ShopUnit) return;
    const SpecialEventLotConfig* lot = ShownLot();
    if (!lot) return m_ShopUnit->SetDisable();
    m_ShopUnit->UpdateContent(*lot, m_Countdown.Timer(), {this, &ShopSpecialEventController::AtBuyClick});
    const auto hub = ShopController::Instance();
    // A redraw can happen while the store is busy, so the button's state is taken from the hub
    // each time.
    m_ShopUnit->SetBuying(hub && hub->IsBuyingInapp());
    // Switched on last, so that OnEnable already finds the bundle's key.
    m_ShopUnit->SetEnable();
}

void ShopSpecialEventController::AtBuyClick() {
    // Looked up at the tap, so what is bought is the bundle on show at that moment.
    const SpecialEventLotConfig* lot = ShownLot();
    const auto hub = ShopController::Instance();
    if (!lot || !hub) return;
    // The button locks only when the hub takes the request; AtStoreAnswered unlocks it whatever
    // the answer.
    if (hub->BuyInapp(lot->Key(), m_ShopUnit->LotView(), m_ShopUnit->ButtonPosition(),
                      {this, &ShopSpecialEventController::AtStoreAnswered})) {
        m_ShopUnit->SetBuying(true);
    }
}

void ShopSpecialEventController::AtStoreAnswered(bool) {
    if (m_ShopUnit) m_ShopUnit->SetBuying(false);
}

bool ShopSpecialEventController::Sells(const InappKey& key) const {
    const auto& config = m_ConfigsCollector ? m_ConfigsCollector->GetConfig() : nullptr;
    // Sold bundles count too, so a purchase answered late or restored still finds its seller.
    return config && config->FindLot(key);
}

std::vector<InappKey> ShopSpecialEventController::Listings() const {
    const auto& config = m_ConfigsCollector ? m_ConfigsCollector->GetConfig() : nullptr;
    std::vector<InappKey> keys;
    if (config) {
        for (const SpecialEventLotConfig& lot : config->GetAllLotConfigs()) keys.push_back(lot.Key());
    }
    return keys;
}

bool ShopSpecialEventController::GrantPurchase(const InappKey& key, bool isRestored) {
    const auto& config = m_ConfigsCollector ? m_ConfigsCollector->GetConfig() : nullptr;
    const SpecialEventLotConfig* lot = config ? config->FindLot(key) : nullptr;
    // All refusals come before the first reward, so false means that nothing was granted or
    // marked.
    if (!lot || !HasData() || !PaysInFull(lot->m_Rewards)) return false;
    if (m_ShopUnit) m_ShopUnit->AtPurchaseComplete(*lot, !isRestored);
    for (const OfferItem& reward : lot->m_Rewards) Grant(reward);

    SpecialEventData& data = Data();
    data.m_WasPurchase = true;
    // FindLot points into the config's own list, so the distance from its start is the row: the
    // third lot gives 2.
    const int row = static_cast<int>(lot - config->GetAllLotConfigs().data());
    const auto entry = std::ranges::find(data.m_Lots, row, &LotSpecialData::m_OfferID);
    if (data.m_Lots.empty()) {
        Log::Error("Попытка добавить покупки при отсутствующем списке товаров");
    } else if (entry == data.m_Lots.end()) {
        Log::Error("Выбранный лот для покупки не существует в текущем списке");
    } else {
        entry->AddPurchase();
        // The offer on show moves on when it is the one bought; another one bought meanwhile leaves it on show.
        const bool wasShown = static_cast<int>(entry - data.m_Lots.begin()) == data.m_ActiveLotIndex;
        // Counted after the purchase is marked. With entries 0 to 2 and only 0 unsold, buying the
        // active 2 moves the index to 3, past the end, and ShownIndex falls back to 0. With none
        // left the index stays and the section hides.
        const bool anyLeft = std::ranges::any_of(
            data.m_Lots, [this](const LotSpecialData& lot) { return !lot.m_IsSoldOut && HasRow(lot); });
        if (wasShown && anyLeft) ++data.m_ActiveLotIndex;
    }
    data.MarkData();
    if (m_PurchaseCallback) m_PurchaseCallback();
    UpdateShopUnit();
    // What the player paid for is written at once, the sold mark with it.
    MiniGameMaster::ForceSave(true, true);
    return true;
}

void ShopSpecialEventController::Grant(const OfferItem& reward) const {
    if (reward.ContainsItem()) {
        // Items are queued one by one, so an amount of 3 makes three entries; a currency is added
        // as one sum.
        for (int i = 0; i < reward.Amount; ++i) Pocket::AddItemToQueue(reward.GameItem, reward.Type);
        return;
    }
    if (const auto wallet = m_CurrencyResolver->Resolve(reward.GetCurrency())) wallet->AddValue(reward.Amount);
}

void ShopSpecialEventController::OnApplicationFocus(bool hasFocus) {
    if (!m_IsModuleEnable) return;
    // A festival whose time ran out meanwhile is the events controller's to end, with its sales as they stand.
    const auto& festival = m_ConfigsCollector ? m_ConfigsCollector->GetEventTimer() : nullptr;
    // Periods may have passed while the game was in the background, so the current one is entered
    // from the clock and the countdown starts again.
    if (hasFocus && !(festival && festival->IsCompleted())) return ProcessingData(TimeMaster::Now());
    m_Countdown.Stop();
}

} // namespace qb
