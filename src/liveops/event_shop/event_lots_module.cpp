#include "liveops/event_shop/event_lots_module.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "mechanics/item_info/game_item_info_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/analytics/analytic_events.hpp"
#include "shop/lots/shop_utils.hpp"

namespace qb {

REGISTER(EventLotsData);
REGISTER(EventBoostersData);
REGISTER(EventFlashData);
REGISTER(BoostersEventWindowLotOperator, SceneBeanController{.nameBySceneObject = true});
REGISTER(FlashEventWindowLotOperator, SceneBeanController{.nameBySceneObject = true});
REGISTER(ShopUnitWindowBoostersEvent);
REGISTER(ShopUnitWindowFlashEvent);
REGISTER(ShopBoostersEventController, Stage{PhaseM2, 495}, Stage{PhaseC2, 660});
REGISTER(ShopFlashEventController, Stage{PhaseM2, 490}, Stage{PhaseC2, 650});

using LotRef = const WeightNode<EventLotConfig>*;

// The record.

void EventLotsData::SetSelectedLots(const std::vector<LotRef>& lots) {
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

std::vector<LotRef> SelectItemsByWeight(std::vector<LotRef> list, int count) {
    if (count >= static_cast<int>(list.size())) return list;
    std::vector<LotRef> picked;
    for (int round = 0; round < count; ++round) {
        const auto candidates = list.size() - static_cast<std::size_t>(round);
        std::vector<float> weights;
        for (std::size_t i = 0; i < candidates; ++i) weights.push_back(list[i]->weight);
        const auto at = static_cast<std::ptrdiff_t>(Weights::PickIndex(weights));
        picked.push_back(list[static_cast<std::size_t>(at)]);
        std::rotate(list.begin() + at, list.begin() + at + 1, list.end());
    }
    return picked;
}

// A listing.

void EventLotsWindowLotOperator::Init(Callback<std::string> clickCallback) {
    m_ClickCallback = std::move(clickCallback);
    if (!m_WindowLot) {
        Log::Error("Не найден элемент ShopWindowLot в {}", ClassName());
        return;
    }
    m_WindowLot->OnBuyClick.UnsubscribeAll(this);
    m_WindowLot->OnBuyClick.Subscribe(this, &EventLotsWindowLotOperator::AtBuyClick);
}

void EventLotsWindowLotOperator::SetData(const EventLotConfig& config, const EventLotData& data) {
    m_Config = config;
    m_Data = data;
    UpdateView();
}

void EventLotsWindowLotOperator::OnEnable() {
    FastSceneController::OnEnable();
    UpdateView();
}

void EventLotsWindowLotOperator::UpdateView() {
    if (!m_Config || !m_WindowLot) return;
    const GIKey& key = m_Config->m_GameItem->key;
    const bool left = m_Data.HasAmount();
    m_WindowLot->SetIcon(IconProvider::GetGISprite(key))
        .SetPrice(m_Config->m_Currency, static_cast<float>(m_Config->m_Price))
        .SetTitleActive(true)
        .SetTitle(left ? LocalizeFormat("shop/left", m_Data.m_RemainderAmount) : Localize("shop/out_of_stock"))
        .SetLevel(key.id)
        .SetName(key.LocalizedName())
        .SetBuyButtonActive(left)
        .SetInfoCallback({this, [this] {
                              if (const auto info = GameItemInfoController::Instance())
                                  info->ShowInfoWindow(InfoRequestSource::Shop, m_Config->m_GameItem->key);
                          }});
}

void EventLotsWindowLotOperator::AtBuyClick() {
    if (!m_Config || !m_Data.HasAmount()) return;
    const Ref<ICurrencyController> wallet = m_CurrencyResolver->InGameCurrency(m_Config->m_Currency);
    if (!wallet) return;
    const int price = m_Config->m_Price;
    if (!wallet->TryBuy(price)) {
        wallet->GetShortageHandler().NotEnough(
            {price - wallet->Value(), m_WindowLot->ButtonPosition(), m_RequestWindow});
        return;
    }
    ShopUtils::CreateFlyTween(m_WindowLot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    m_Data.AddPurchase();
    m_ClickCallback(m_Config->m_ID);
}

// The section.

void ShopUnitWindowEventLots::Init(Callback<std::string> purchaseCallback) {
    m_PurchaseCallback = std::move(purchaseCallback);
}

void ShopUnitWindowEventLots::UpdateTimer(const std::shared_ptr<TweenTimer>& timer) {
    if (!timer) return;
    if (m_Timer) m_Timer->TickCallback.Unsubscribe(this, &ShopUnitWindowEventLots::AtTick);
    m_Timer = timer;
    m_Timer->TickCallback.Subscribe(this, &ShopUnitWindowEventLots::AtTick);
    AtTick(m_Timer->CurrentTimeStatus());
}

void ShopUnitWindowEventLots::AtTick(TimerStatus status) {
    if (m_Timer) ShopUtils::ShowTimeLeft(m_TextTimer, m_Timer->Timer()->TimeLeft());
    (void)status;
}

void ShopUnitWindowEventLots::SetData(const std::vector<LotRef>& configs, const std::vector<EventLotData>& datas) {
    for (std::size_t i = 0; i < m_Lots.size(); ++i) {
        const Ref<EventLotsWindowLotOperator>& view = m_Lots[i];
        if (!view) continue;
        const bool shown = i < configs.size() && i < datas.size() && configs[i];
        view->GetNode().SetActive(shown);
        if (!shown) continue;
        if (const auto pop = view->GetNode().GetComponent<UnboundWindowPopItem>(); pop && m_UnboundWindowTweener) {
            m_UnboundWindowTweener->AddPopItem(pop);
        }
        view->Init({this, [this](std::string id) { m_PurchaseCallback(std::move(id)); }});
        view->SetData(configs[i]->value, datas[i]);
    }
    if (configs.size() > m_Lots.size())
        Log::Error("The section has {} listings and room for {}", configs.size(), m_Lots.size());
}

void ShopUnitWindowEventLots::UpdateView() {
    for (const auto& view : m_Lots)
        if (view && view->GetNode().IsActiveSelf()) view->UpdateView();
}

UnboundUnitTweener::Items ShopUnitWindowEventLots::PopItems() const { return UnboundUnitTweener::PopItemsOf(m_Lots); }

// The module.

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::Preload() {
    Controller<Self>::Preload();
    if (m_ShopUnit) m_ShopUnit->Init({this, [this](std::string id) { BuyCallback(id); }});
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::Init(Ref<IShopModulesController> controller) {
    m_ModulesController = controller;
    m_ConfigCollector.emplace(this, std::move(controller));
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ChangeStatus(EventContentType type, EventStatus status) {
    const bool pass = type == EventContentType::BattlePass || type == EventContentType::BattlePassShort;
    if (!pass || status != EventStatus::inProgress) {
        // A room that still opens the event's bundle reports it as available: nothing of the pass is lost for it.
        const bool waitsForBundle = pass && status == EventStatus::available;
        if (m_ShopUnit) m_ShopUnit->SetDisable();
        if (!waitsForBundle && HasData() && Data().m_PeriodTimer) {
            Data().m_PeriodTimer = nullptr;
            Data().MarkData();
        }
        return;
    }
    if (!m_ConfigCollector || m_ConfigCollector->IsCollectedConfig()) return;
    m_ConfigCollector->CollectConfig();
    if (m_ConfigCollector->GetIsSuccessCollect()) {
        ProcessingData();
        if (m_ShopUnit) m_ShopUnit->SetEnable();
        m_IsModuleEnable = true;
    } else {
        Disable(true);
    }
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::Disable(bool clearPeriod) {
    if (clearPeriod && HasData()) Data().m_PeriodTimer = nullptr;
    if (m_ShopUnit) m_ShopUnit->SetDisable();
    m_IsModuleEnable = false;
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ProcessingData() {
    if (!HasData()) {
        Log::Error("Data {} пуста при попытки ее обработки в ProcessingData", kParameters.className);
        return;
    }
    EventLotsData& data = Data();
    const int number = static_cast<int>(m_ModulesController->GetEventNumber());
    if (data.m_EventNumber == number && data.m_PeriodTimer) {
        if (data.m_PeriodTimer->IsCompleted()) {
            UpdateLots();
        } else {
            RestoreSelectedConfigs();
        }
    } else {
        UpdateLots();
        SetLotsDataByConfig(AllLots());
    }
    m_Countdown.Follow(data.m_PeriodTimer, {this, &ShopEventLotsController::ProcessingData}, false);
    ShowLots();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::ShowLots() {
    if (!m_ShopUnit) return;
    m_ShopUnit->UpdateTimer(m_Countdown.Timer());
    m_ShopUnit->SetData(m_SelectedConfigs, Data().m_SelectedLots);
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::UpdateLots() {
    EventLotsData& data = Data();
    const auto& config = *m_ConfigCollector->GetConfig();
    data.m_PeriodTimer =
        TimeMaster::GetTimerAtDate(m_ConfigCollector->GetEventTimer()->StartTime(), config.GetPeriod());
    SetLotsDataByConfig(data.m_SelectedLots.empty() ? AllLots() : LotsNotOnShow());
    data.m_EventNumber = static_cast<int>(m_ModulesController->GetEventNumber());
    data.MarkData();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
std::vector<LotRef> ShopEventLotsController<Self, Record, kParameters>::AllLots() const {
    std::vector<LotRef> lots;
    for (const auto& lot : m_ConfigCollector->GetConfig()->GetLots()) lots.push_back(&lot);
    return lots;
}

template <class Self, class Record, const EventLotsParameters& kParameters>
std::vector<LotRef> ShopEventLotsController<Self, Record, kParameters>::LotsNotOnShow() const {
    std::vector<LotRef> lots = AllLots();
    std::erase_if(lots, [this](LotRef lot) { return Data().Keeps(lot->value.m_ID); });
    return lots;
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::SetLotsDataByConfig(const std::vector<LotRef>& candidates) {
    std::vector<LotRef> paid, soft;
    for (const LotRef lot : candidates) {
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
        m_SelectedConfigs.push_back(config);
    }
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::RefreshLots() {
    if (!m_ConfigCollector || !m_ConfigCollector->GetIsSuccessCollect() || !HasData()) return;
    SetLotsDataByConfig(LotsNotOnShow());
    ShowLots();
    if (m_ShopUnit) m_ShopUnit->UpdateView();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::BuyCallback(const std::string& id) {
    EventLotsData& data = Data();
    data.AddPurchase(id);
    const auto found =
        std::ranges::find(m_SelectedConfigs, id, [](LotRef lot) { return lot ? lot->value.m_ID : std::string(); });
    if (found != m_SelectedConfigs.end()) {
        const EventLotConfig& lot = (*found)->value;
        AnalyticEvents::SendEventShopPurchase(lot.m_Currency, lot.m_Price, std::string(kParameters.analyticsSource),
                                              lot.m_GameItem->key.ToString());
        Pocket::AddItemToQueue(lot.m_GameItem, PlayType::events);
    }
    if (m_ShopUnit) m_ShopUnit->UpdateView();
    // The price, the item in the pocket and what is left of the listing are written together.
    MiniGameMaster::ForceSave();
}

template <class Self, class Record, const EventLotsParameters& kParameters>
void ShopEventLotsController<Self, Record, kParameters>::OnApplicationFocus(bool hasFocus) {
    if (!m_IsModuleEnable) return;
    if (hasFocus) return ProcessingData();
    m_Countdown.Stop();
}

template class ShopEventLotsController<ShopBoostersEventController, EventBoostersData, kEventBoosters>;
template class ShopEventLotsController<ShopFlashEventController, EventFlashData, kEventFlash>;

} // namespace qb
