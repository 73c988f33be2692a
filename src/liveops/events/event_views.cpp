/*
 * Shows the running event's button and timer, and the window of event cards from which a plain
 * event is started. EventWindow fills pooled cards from the definitions, and a card only reports
 * taps through its own events; the window then makes sure that the bundle is there and starts the
 * event. The chosen number reaches the controller through OnStartEvent before the scene changes.
 * Cards are reused, so each filling must reset their subscriptions.
 */
#include "liveops/events/event_views.hpp"

#include "content/bundles/bundles.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/unicode.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_panels_size_unit.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/web/no_internet_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "ui/widgets/scroll_helpers.hpp"
#include "ui/windows/download_asset_window.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(EventMainButton);
REGISTER(EventTimerIndicator);
REGISTER(SelectEventRoomPanel);
REGISTER(EventWindow);

namespace {

const EventConfig* PageFor(const EventConfigAsset& definition, EventStatus status) {
    switch (status) {
        case EventStatus::completed: return &definition.Complete;
        case EventStatus::inProgress: return &definition.Progress;
        // A plain event is shown before it begins as `inactive`: that is its start page too.
        case EventStatus::available:
        case EventStatus::inactive: return &definition.Start;
    }
    // Reached only by a value outside the enum; the card then treats the null as having no page.
    return nullptr;
}

} // namespace

void EventMainButton::SetTimerStatus(TimerStatus status) {
    if (timeLabel) timeLabel->text = SecondsText::ToLabeledString(status.TimeLeft(), true, true);
}

void EventMainButton::SetTimeActive(bool active) {
    if (timeLabel) timeLabel->SetActive(active);
}

void EventMainButton::UpdateIcon(const EventsController& eventsController,
                                 const EventResourceProvider& resourceProvider) {
    if (!m_IconButton) return;
    std::shared_ptr<Sprite> icon;
    if (eventsController.GetEventStatus() == EventStatus::inProgress)
        icon = resourceProvider.GetData<Sprite>("IconButton");
    // Two cases end here: an event that is not in progress, and a running one whose folder has no
    // IconButton.
    m_IconButton->sprite = icon ? icon : m_SpriteComplete;
}

void EventTimerIndicator::SetTime(TimerStatus status) {
    if (refillTimeLabel) refillTimeLabel->text = SecondsText::ToLabeledString(status.TimeLeft(), true, true);
}

// The card's event number must be set beforehand, since the preview is looked up by it.
void SelectEventRoomPanel::SetSelectEventRoomPanel(const EventConfig* page, EventStatus status,
                                                   Ref<EventsController> eventsController) {
    m_Status = status;
    const bool isRunning = HasBegun(status);
    buttonText->text = ToUpper(Localize(isRunning ? "event/ShopButton" : "event/StartButton"));
    // A pooled card may still carry the subscription of its last filling; without Clear one tap
    // would call AtMainClick twice.
    mainButton->OnClick.Clear();
    mainButton->OnClick.Subscribe(this, &SelectEventRoomPanel::AtMainClick);
    for (const Ref<Node>& part : {m_partStart, m_backStart}) {
        if (part) part->SetActive(!isRunning);
    }
    for (const Ref<Node>& part : {m_partProgress, m_backProgress}) {
        if (part) part->SetActive(isRunning);
    }
    if (closeButton) {
        closeButton->SetActive(isRunning);
        closeButton->OnClick.Clear();
        closeButton->OnClick.Subscribe(this, &SelectEventRoomPanel::AtCloseClick);
    }
    if (progressCountText) progressCountText->text = std::to_string(eventsController ? eventsController->Value() : 0);
    titleText->text = page ? page->Title() : std::string();
    for (const Ref<Text>& description : desctiprionText) description->text = page ? page->Description() : std::string();
    if (previewImage) previewImage->sprite = page ? page->Preview(eventNumber) : nullptr;
    if (m_DescriptionScrollSelector) m_DescriptionScrollSelector->Init();
}

// Goes by the status of the last filling, not by the live one. Before the event has begun the tap
// asks the window to start it; afterwards it opens the shop.
void SelectEventRoomPanel::AtMainClick() const {
    if (!HasBegun(m_Status)) return OnStartEvent(eventNumber);
    if (const auto shop = ShopController::Instance()) shop->ShowWindowAtEvent("EventWindowMeta");
}

// Call once per window: the close button is subscribed without being cleared. It must also precede
// SetData, which draws its cards from the pool made here.
void EventWindow::Init(Ref<EventsController> eventsController) {
    m_EventsController = std::move(eventsController);
    if (closeButton) closeButton->OnClick.Subscribe(this, &Window::Hide);
    SelectEventRoomPanels.clear();
    smartPool = SmartPool<SelectEventRoomPanel>(panelTemplate, parent).ActivateDefaultTransformValidation();
}

// With three definitions and an inactive event, three cards appear; with event1 in progress or
// completed, only the card of event1 does. The cards of the previous filling go back to the pool
// first, so calling this again does not pile them up.
void EventWindow::SetData(const EventConfigList& definitions, EventStatus status, EventNumber currentEvent) {
    for (const auto& panel : SelectEventRoomPanels) smartPool.ReturnItemInPull(panel);
    SelectEventRoomPanels.clear();
    const bool isRunning = HasBegun(status);
    for (const auto& definition : definitions) {
        if (!isRunning || definition->keyEvent == currentEvent) SerSelectRoomPanel(*definition, status);
    }
    if (isRunning && SelectEventRoomPanels.empty()) {
        Log::Warning("The event window has no definition of {}", EnumName(currentEvent));
    }
    // While an event runs its single card shows a close button of its own, so the window's button,
    // the panel sizing and the scrolling are switched off.
    if (closeButton) closeButton->SetActive(!isRunning);
    if (m_SelectRoomPanelsSizeUnit) m_SelectRoomPanelsSizeUnit->SetEnabled(!isRunning);
    if (scroll) scroll->SetEnabled(!isRunning);
}

void EventWindow::SerSelectRoomPanel(const EventConfigAsset& definition, EventStatus status) {
    const Ref<SelectEventRoomPanel> panel = smartPool.Pop(parent);
    panel->GetNode().SetLocalScale({1, 1});
    panel->GetNode().SetAnchoredPosition({0, 0});
    // Must come before the panel is filled, which reads the number to choose the preview.
    panel->SetEventNumber(definition.keyEvent);
    panel->SetSelectEventRoomPanel(PageFor(definition, status), status, m_EventsController);
    // A reused card keeps its subscriptions: one tap must reach the window once.
    panel->OnStartEvent.Clear();
    panel->OnStartEvent.Subscribe(this, &EventWindow::AtOkClick);
    panel->OnCloseEventWindow.Clear();
    panel->OnCloseEventWindow.Subscribe(this, &Window::Hide);
    SelectEventRoomPanels.push_back(panel);
}

// A bundle already present starts the event at once. Otherwise a missing connection only brings up
// the no-internet window, and with a connection the start waits for the load to succeed; a failed
// load closes the download window and leaves the event unstarted.
void EventWindow::AtOkClick(EventNumber number) {
    const int index = static_cast<int>(number);
    if (RoomMaster::HaveRoom(index, Bundles::kEvent)) return StartChosen(number);
    if (NoInternetController::NoInternet()) {
        if (const auto noInternet = NoInternetController::Instance()) noInternet->ShowNoInternetWindow();
        return;
    }
    const auto loaded = [this, number](bool success) {
        if (downloadAssetWindow) downloadAssetWindow->Dismiss();
        if (success) return StartChosen(number);
        Log::Warning("Error Event Bundle Loading {}", EnumName(number));
    };
    RoomMaster::LoadRoom(index, Bundles::kEvent, {this, loaded}, true);
    if (downloadAssetWindow) downloadAssetWindow->Show();
}

// The order matters: OnStartEvent makes the controller record the number, and SetPlayInEvent then
// begins the run for whichever event is recorded. Reversed, the run and its cleared board would
// belong to the event chosen before.
void EventWindow::StartChosen(EventNumber number) {
    OnStartEvent(number);
    m_EventsController->SetPlayInEvent();
    PlayerController::Instance()->ValidateEvent();
    AnalyticEvents::SendEventEventStart(std::string(EnumName(number)));
    Hide();
}

void EventWindow::AtBecomeShow() {
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
    if (GetNode().IsActive()) StartRoutine(CRT_StopScroll());
}

// Waits for the end of the frame in which the window appeared, then halts whatever movement the
// scroll still has.
Routine EventWindow::CRT_StopScroll() {
    co_await EndOfFrame{};
    if (scroll) scroll->StopMovement();
}

void EventWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
    smartPool.ReturnAllItems();
    // The cards have just gone back to the pool; left in the list, they would be returned a second
    // time by the next SetData.
    SelectEventRoomPanels.clear();
}

} // namespace qb
