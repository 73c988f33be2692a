#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/time/tween_timer.hpp"
#include "framework/util/smart_pool.hpp"
#include "liveops/events/event_config.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class DescriptionScrollSelector;
class DownloadAssetWindow;
class EventResourceProvider;
class EventsController;
class SelectRoomPanelsSizeUnit;

/// The heads-up button of the running event: its icon and the time left.
class EventMainButton : public Component {
public:
    void AddCallback(Callback<> action) { button->OnClick.Subscribe(std::move(action)); }
    void SetTimerStatus(TimerStatus status);
    void SetTimeActive(bool active);
    /// The event's own icon while it runs, the results icon otherwise.
    void UpdateIcon(const EventsController& eventsController, const EventResourceProvider& resourceProvider);

private:
    Ref<Button> button;
    Ref<Image> m_IconButton;
    Ref<Text> timeLabel;
    /// Shown when the event is not in progress.
    std::shared_ptr<Sprite> m_SpriteComplete;

    DESCRIBE(EventMainButton, (Component), button, m_IconButton, timeLabel, m_SpriteComplete)
};

/// Counts down a plain event's time in a label of its own.
class EventTimerIndicator : public Component {
public:
    void SetTime(TimerStatus status);
    void SetTimeActive(bool active) { GetNode().SetActive(active); }

private:
    Ref<Text> refillTimeLabel;

    DESCRIBE(EventTimerIndicator, (Component), refillTimeLabel)
};

/// One event's card in the event window: its start page, or once it runs its progress or results page.
class SelectEventRoomPanel : public Component {
public:
    /// The player starts the event of this card.
    Event<EventNumber> OnStartEvent;
    Event<> OnCloseEventWindow;

    /// Without a page, as for a definition that has none for the status, the card shows only its buttons.
    void SetSelectEventRoomPanel(const EventConfig* page, EventStatus status, Ref<EventsController> eventsController);
    EventNumber GetEventNumber() const { return eventNumber; }
    void SetEventNumber(EventNumber number) { eventNumber = number; }

private:
    void AtMainClick() const;
    void AtCloseClick() const { OnCloseEventWindow(); }

    EventNumber eventNumber = EventNumber::event0;
    Ref<Image> previewImage;
    Ref<Text> titleText;
    /// Every text that shows the description.
    std::vector<Ref<Text>> desctiprionText;
    Ref<Text> progressCountText;
    Ref<Text> buttonText;
    Ref<Button> mainButton;
    Ref<Button> closeButton;
    Ref<Node> m_partStart, m_backStart, m_partProgress, m_backProgress;
    Ref<DescriptionScrollSelector> m_DescriptionScrollSelector;

    EventStatus m_Status = EventStatus::available;

    DESCRIBE(SelectEventRoomPanel, (Component), eventNumber, previewImage, titleText, desctiprionText,
             progressCountText, buttonText, mainButton, closeButton, m_partStart, m_backStart, m_partProgress,
             m_backProgress, m_DescriptionScrollSelector)
};

/// The plain events as a row of cards: every event on offer, or the one that runs. A card's start button downloads
/// the event's bundle when it is missing, and then begins it.
class EventWindow : public Window {
public:
    /// The player has chosen this event.
    Event<EventNumber> OnStartEvent;

    void Init(Ref<EventsController> eventsController);
    void SetData(const EventConfigList& definitions, EventStatus status, EventNumber currentEvent);
    Ref<ScrollRect> Scroll() const { return scroll; }
    /// The cards of this showing.
    const std::vector<Ref<SelectEventRoomPanel>>& Panels() const { return SelectEventRoomPanels; }

private:
    void SerSelectRoomPanel(const EventConfigAsset& definition, EventStatus status);
    void AtOkClick(EventNumber number);
    void StartChosen(EventNumber number);
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    Routine CRT_StopScroll();

    Ref<SelectEventRoomPanel> panelTemplate;
    Ref<Node> parent;
    Ref<ScrollRect> scroll;
    Ref<SelectRoomPanelsSizeUnit> m_SelectRoomPanelsSizeUnit;
    Ref<Button> closeButton;
    Ref<DownloadAssetWindow> downloadAssetWindow;

    SmartPool<SelectEventRoomPanel> smartPool;
    std::vector<Ref<SelectEventRoomPanel>> SelectEventRoomPanels;
    Ref<EventsController> m_EventsController;

    DESCRIBE(EventWindow, (Window), panelTemplate, parent, scroll, m_SelectRoomPanelsSizeUnit, closeButton,
             downloadAssetWindow)
};

} // namespace qb
