/*
 * Passes each change of the running event on to the shop's modules and shows the page while at
 * least one section is up. Changes of type and of status both end in ChangedEventState, which
 * settles the sheet before it tells the modules, because GetConfig serves their tables from that
 * sheet. The event's state is asked of the linked data controller at each call, with fixed answers
 * when there is none. A watched advertisement takes a separate path, straight to the active
 * modules.
 */
#include "liveops/event_shop/event_shop_block.hpp"

#include "framework/time/ref_timer.hpp"
#include "services/ads/ads_controller.hpp"
#include "shop/window/container_shop_blocks.hpp"

namespace qb {

REGISTER(EventShopModulesController, Stage{PhaseM2, 425}, Stage{PhaseC2, 615});

Tween UnboundUnitTweener::Run(const Items& items, bool show) {
    m_ShowTween.Kill();
    Sequence sequence = Tweens::NewSequence();
    // A lone item starts at once: the curve, its priority and isIgnored play no part. An empty
    // list still yields a sequence, so the caller has something to attach its completion to.
    if (items.size() == 1) {
        if (items.front()) sequence.Append(items.front()->DoPop(show));
    } else if (items.size() > 1) {
        // Starting from 1 keeps the division below valid when no priority is above zero. Ignored
        // items still count towards the highest.
        int highest = 1;
        for (const auto& item : items)
            if (item) highest = std::max(highest, item->priority);
        for (const auto& item : items) {
            if (!item || item->isIgnored) continue;
            // With a curve that returns its input, m_Time 0.5 and priorities 1 and 4, the shows
            // begin at 0.275 and 0.65 s. The hides begin at 0.225 and 0 s, so the last item in is
            // the first out; the clamp stops a negative start.
            const float begin =
                m_PopCurve.Evaluate(static_cast<float>(item->priority) / static_cast<float>(highest)) * m_Time + 0.15f;
            sequence.Insert(show ? begin : std::max(0.0f, m_Time - begin), item->DoPop(show));
        }
    }
    m_ShowTween = sequence;
    return sequence;
}

void EventShopModulesController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_ShopModules = WithRole<IEventShopModule>(controllers);
    for (const auto& module : m_ShopModules) module->Init(this);
}

void EventShopModulesController::Link(Ref<IEventDataController> eventData) {
    if (!eventData) return Log::Error("При линковке IEventHandler'ов IEventDataController оказался пуст");
    m_DataController = std::move(eventData);
}

OperationStatus EventShopModulesController::PostInit() {
    ChangedEventState(GetEventType(), GetEventStatus());
    if (m_AdsButton) {
        // Dropping the earlier handler first leaves one click subscription if this runs again.
        m_AdsButton->OnClick.UnsubscribeAll(this);
        m_AdsButton->OnClick.Subscribe(this, &EventShopModulesController::AtAdsClick);
    }
    ShowAdsButton(AdsController::IsRewardReady());
    AdsController::OnRewardedAdAvailableChange.Subscribe(this, &EventShopModulesController::ShowAdsButton);
    return {};
}

void EventShopModulesController::ChangedEventType(EventContentType type) { ChangedEventState(type, GetEventStatus()); }

void EventShopModulesController::ChangeEventStatus(EventStatus status) { ChangedEventState(GetEventType(), status); }

void EventShopModulesController::ChangedEventState(EventContentType type, EventStatus status) {
    if (!HasBegun(status)) {
        // Modules that hold a table keep it alive through their own shared pointer; only the
        // block's hold on the sheet ends here.
        m_Config.reset();
    } else if (!m_Config || m_CurrentEventNumber != GetEventNumber()) {
        // The sheet is kept through type and status changes within one event and loaded again for
        // another number. After a failed load m_Config stays empty, so the next change tries
        // again.
        m_CurrentEventNumber = GetEventNumber();
        m_Config = ShopEventConfigParser::Load(m_CurrentEventNumber);
    }
    int shown = 0;
    for (const auto& module : m_ShopModules) {
        module->ChangeStatus(type, status);
        // Counted after ChangeStatus, since that call is what shows or hides the section.
        if (module->IsActiveWindowUnit()) ++shown;
    }
    if (m_ShopBlock) m_ShopBlock->SetActive(shown > 0);
}

bool EventShopModulesController::IsBlockActive() const { return m_ShopBlock && m_ShopBlock->IsActive(); }

std::shared_ptr<const IShopEventConfig> EventShopModulesController::GetConfig(const IEventShopModule* module) const {
    if (!module) {
        Log::Error("Отправленный при запросе модуль ивентового магазина пуст");
        return nullptr;
    }
    if (m_Config) {
        if (const auto found = m_Config->find(module->EventShopType()); found != m_Config->end()) return found->second;
    }
    Log::Error("Не получилось нати конфиг иентового модуля магазина [{}]", module->ModuleName());
    return nullptr;
}

std::shared_ptr<RefTimer> EventShopModulesController::GetEventTimer() const {
    return m_DataController ? m_DataController->GetTimer() : nullptr;
}

EventContentType EventShopModulesController::GetEventType() const {
    return m_DataController ? m_DataController->GetEventType() : EventContentType::Standart;
}

EventStatus EventShopModulesController::GetEventStatus() const {
    return m_DataController ? m_DataController->GetEventStatus() : EventStatus::inactive;
}

EventNumber EventShopModulesController::GetEventNumber() const {
    return m_DataController ? m_DataController->GetEventNumber() : EventNumber::event0;
}

void EventShopModulesController::AtAdsClick() {
    AdsController::ShowRewardedVideo({this, &EventShopModulesController::AtAdsWatched});
}

void EventShopModulesController::AtAdsWatched(bool success) {
    if (!success) return;
    for (const auto& module : m_ShopModules)
        if (module->IsModuleActive()) module->RefreshLots();
}

void EventShopModulesController::ShowAdsButton(bool show) const {
    if (m_AdsButton) m_AdsButton->GetNode().SetActive(show);
}

} // namespace qb
