/*
 * Lets the player try looks on a target object and then keep one or go back. DoShow starts the
 * choosing, SetTargetObject prepares the buttons, and a tap on a look changes the object at once
 * as a preview. Accepting takes the look directly in the story, while a holiday goes through its
 * task box, which gives the price and remembers which looks are installed. m_IsChoosing is the
 * shared gate: taking or cancelling closes it, so taps that arrive while the panel slides away are
 * ignored.
 */
#include "meta/decoration/select_room_object_panel.hpp"

#include "board/field/play_type_master.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/task_box.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/settings/button_configure_service.hpp"
#include "services/testing/testing_flags.hpp"
#include "services/web/no_internet_controller.hpp"
#include "ui/windows/small_windows.hpp"

namespace qb {

REGISTER(SelectRoomObjectPanel, SceneBeanController{});

void SelectRoomObjectPanel::Init() {
    for (const auto& item : items) item->OnItemClick.Subscribe(this, &SelectRoomObjectPanel::AtItemClick);
    m_ButtonConfigureService->ConfigureButton(acceptBtn, {this, &SelectRoomObjectPanel::AtAccept}, true);
    m_ButtonConfigureService->ConfigureButton(cancelBtn, {this, &SelectRoomObjectPanel::AtCancel}, true);
    confirmationWindow->Init();
    confirmationWindow->OnConfirmClick.Subscribe(this, &SelectRoomObjectPanel::TryGetCurrentRoomObject);
    m_CancelArea->OnClick.Subscribe(this, &SelectRoomObjectPanel::AtCancel);
    // The area is twice the canvas height tall, and its width follows the screen's aspect: an
    // aspect of 0.5 with a canvas height of 1000 gives 1000 by 2000.
    m_CancelArea->GetNode().SetSize(Vec2{Screen::Aspect(), 1} * (2 * Canvas::kHeight));
}

Tween SelectRoomObjectPanel::DoShow() {
    m_IsChoosing = true;
    SetActive(true);
    const auto atShown = [this] {
        OnShowComplete();
        m_IsFullVisible = true;
    };
    return Slide(HiddenAnchor(), startAnchor).SetEase(Ease::OutBack).OnComplete({this, atShown});
}

Tween SelectRoomObjectPanel::DoHide() {
    m_IsChoosing = m_IsFullVisible = false;
    const auto atHidden = [this] {
        SetActive(false);
        OnHideComplete();
    };
    return Slide(startAnchor, HiddenAnchor()).SetEase(Ease::InQuad).OnComplete({this, atHidden});
}

Tween SelectRoomObjectPanel::Slide(Vec2 from, Vec2 to) {
    // A hiding slide that was still running would otherwise end by deactivating a panel that has
    // just been opened again.
    m_ShowTween.Kill();
    GetNode().SetAnchoredPosition(from);
    return m_ShowTween = TweenHelper::TweenDOAnchorPos(GetNode(), to, showTime);
}

void SelectRoomObjectPanel::SetTargetObject(const Ref<RoomObject>& targetObject, Callback<> acceptCallback) {
    m_TargetObject = targetObject;
    m_AcceptCallback = std::move(acceptCallback);
    // AtCancel puts this skin back, so it is read before the preview below changes the object's
    // look.
    m_CachedSkin = targetObject->Skin();
    m_ActiveItem = InitialItem();
    // The last holiday object may have left the button disabled.
    acceptBtn->interactable = true;

    const RoomObjectConfig& config = targetObject->Config();
    const bool isHoliday = PlayTypeMaster::IsHolidaysType();
    trashState->SetActive(config.TrashBehaviour());
    normalState->SetActive(!config.TrashBehaviour());
    topPanel->SetActive(isHoliday);
    if (config.TrashBehaviour()) {
        trashIcon->sprite = config.taskImage;
        return;
    }
    const auto icons = config.GetAllIcons();
    for (const auto& item : items) {
        item->SetSprite(icons.at(item->State()));
        item->SetBackgroundSprite(item == m_ActiveItem ? activeBack : passiveBack);
        if (isHoliday) item->SetCost(Price(), adsSprite, hardSprite);
    }
    // An uncompleted object previews the first look at once; a finished one keeps its present look
    // and only has its button marked.
    if (!targetObject->Data().IsCompleted()) {
        AtItemClick(m_ActiveItem);
        targetObject->Highlight(RoomObjectHighlight::AtSelect);
    }
}

Ref<SelectRoomObjectItem> SelectRoomObjectPanel::InitialItem() const {
    if (!m_TargetObject->Data().IsCompleted()) return items.at(0);
    for (const auto& item : items) {
        if (item->State() == m_CachedSkin) return item;
    }
    Log::Error("State is {0} Запомните все Шаги, и расскажите об этом программисту", EnumName(m_CachedSkin));
    return items.at(0);
}

void SelectRoomObjectPanel::AtItemClick(const Ref<SelectRoomObjectItem>& sender) {
    if (!m_IsChoosing) return;
    m_ActiveItem->SetBackgroundSprite(passiveBack);
    m_ActiveItem = sender;
    m_ActiveItem->SetBackgroundSprite(activeBack);
    m_TargetObject->SetSkin(m_ActiveItem->State(), false);
    m_TargetObject->Highlight(RoomObjectHighlight::AtSkinChange);
    if (PlayTypeMaster::IsHolidaysType()) acceptBtn->interactable = ValidateInstalle();
}

void SelectRoomObjectPanel::AtAccept() {
    if (!m_IsChoosing) return;
    m_InterstitialController->ShowInterstitial();
    if (PlayTypeMaster::IsHolidaysType()) {
        BuyInstalleObject();
    } else {
        TakeLook();
    }
}

void SelectRoomObjectPanel::AtCancel() {
    // Both the cancel button and the cancel area lead here, and the exchange lets just the first
    // call through.
    if (!std::exchange(m_IsChoosing, false)) return;
    m_InterstitialController->AddTap();
    RoomObjectsController::Instance()->SetSwitchState(true);
    m_TargetObject->SetSkin(m_CachedSkin, true);
    m_TargetObject->Highlight(RoomObjectHighlight::None);
    OnClose();
    OnCancel();
    DoHide();
}

void SelectRoomObjectPanel::TakeLook() {
    if (!std::exchange(m_IsChoosing, false)) return;
    const RoomObjectSkin look = m_ActiveItem->State();
    m_TargetObject->SetSkin(look, true);
    DoHide();
    // The controller stores the status and the look on this event, so the delivery's callback
    // below already finds the object completed.
    OnAccept(look);
    // The member is emptied before the call, so a callback that opens the chooser anew does not
    // have its own replacement wiped.
    std::exchange(m_AcceptCallback, nullptr)();
    OnClose();
}

const HolidayTasksBox& SelectRoomObjectPanel::HolidayTask() const {
    return Require(m_HolidayTasksBox, "the object's holiday order");
}

int SelectRoomObjectPanel::Price() const { return HolidayTask().Price(); }

bool& SelectRoomObjectPanel::WasInstalled() const {
    return HolidayTask().Installed(m_ActiveItem->State()).WasInstalled;
}

bool SelectRoomObjectPanel::ValidateInstalle() const {
    // Only the second look can be refused here. The third stays acceptable with too few crystals,
    // as BuyForCrystals handles the shortage.
    if (m_ActiveItem->State() != RoomObjectSkin::State2 || WasInstalled()) return true;
    return NoInternetController::HasInternet() && AdsController::IsRewardReady();
}

void SelectRoomObjectPanel::BuyInstalleObject() {
    switch (m_ActiveItem->State()) {
        case RoomObjectSkin::State1: return GetCurrentRoomObject();
        case RoomObjectSkin::State2: return WasInstalled() ? GetCurrentRoomObject() : BuyForAds();
        case RoomObjectSkin::State3: return WasInstalled() ? GetCurrentRoomObject() : BuyForCrystals();
        case RoomObjectSkin::Default: return Log::Error("Что то пошло не так, сообщите о своих шагах программисту");
    }
}

void SelectRoomObjectPanel::BuyForAds() {
    if (TestingFlags::GetValue("GetitemWithoutAds")) return GetCurrentRoomObject();
    AnalyticEvents::SendEventViewAdsHoliday(HolidayTask().Config().Name);
    // If the chooser was cancelled during the advertisement and the same item and object are still
    // set, a reward marks the look as installed but does not put it on, as TakeLook sees that
    // choosing is over.
    const auto atWatched = [this, item = m_ActiveItem, object = m_TargetObject](bool isRewarded) {
        if (!isRewarded) return AdsErrorWindow::TryShow();
        // The advertisement pays for the look that it was started for, and no other.
        if (item == m_ActiveItem && object == m_TargetObject) GetCurrentRoomObject();
    };
    AdsController::ShowRewardedVideo({this, atWatched});
}

void SelectRoomObjectPanel::BuyForCrystals() {
    Log::Error("BuyInstalledObject");
    // With a price of 50, holding 30 leaves 20 missing, so the chooser closes and the shortage
    // handler gets 20. Holding 60 gives -10, and the confirmation window opens; payment waits for
    // its answer.
    const int missing = Price() - m_HardCurrencyController->Value();
    if (missing <= 0) return confirmationWindow->SetWindow(Price(), RoomObjectSkin::State3).Show();
    AtCancel();
    Log::Error("buy cheto tam cancel");
    m_HardCurrencyController->GetShortageHandler().NotEnough({missing, "TryOpenWeb"});
}

void SelectRoomObjectPanel::TryGetCurrentRoomObject() {
    Log::Error("TryGetCurrentRoomObject");
    // A confirmation that comes after choosing has ended must not start a payment.
    if (!m_IsChoosing) return;
    const auto atPaid = [this] {
        GetCurrentRoomObject();
        AnalyticEvents::SendEventCrystalSpendHolidayFurniture(Price(), "furniture", HolidayTask().Config().Name);
    };
    m_HardCurrencyController->TryBuy(Price(), {this, atPaid});
}

void SelectRoomObjectPanel::GetCurrentRoomObject() {
    // Once set, this flag lets the same look be taken later without another advertisement or
    // payment.
    WasInstalled() = true;
    TakeLook();
}

} // namespace qb
