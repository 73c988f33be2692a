/*
 * Finishes tutorial steps on what happens to boosters, chests, bubbles, pointer clicks and
 * festival events. Init usually tests whether the awaited state is already there and calls
 * Complete at once, which raises OnAction with the step's completeInfo; otherwise it subscribes,
 * and a handler calls Complete later. End takes the subscriptions back and fetches the board or
 * controller anew, so it copes with one that is gone or was never subscribed to. The listeners
 * that need the events controller get it through a links holder, which has to be set before Init.
 */
#include "tutorial/listeners/tutorial_board_listeners.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/sheets/default_field_parser.hpp"
#include "content/localization/localization.hpp"
#include "engine/ui/event_trigger.hpp"
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/bubble/bubble_controller.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/chest/chest_controller.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "tutorial/engine/tutorial.hpp"

namespace qb {

REGISTER(TutorialCreateBoosterListener);
REGISTER(TutorialCreateeGIDynamicListener);
REGISTER(TutorialOpenChestListener);
REGISTER(TutorialEventTriggerListener);
REGISTER(TutorialPopBubbleListener);
REGISTER(TutorialSelectBubbleListener);
REGISTER(TutorialEvetListener);
REGISTER(TutorialStartEventListener);
REGISTER(TutorialLearnInfoBattlePassListener);
REGISTER(TutorialValidateFieldListenner);

// The answer comes from the item's config, not from its live state, and an item without a Collect
// module is simply no booster.
bool IsBooster(const GameItem& item) {
    const auto collect = item.Config()->GetModule<ModuleConfigs::Collect>();
    return collect && collect->Type() == CollectableType::SpeedUp;
}

namespace {

Ref<EventsController> EventsOf(const std::shared_ptr<ILinksHolder>& holder) {
    return holder ? holder->GetEventsController() : nullptr;
}

// Callers test this before they use the result of EventsOf, which is null when either the holder
// or its controller is absent.
bool HasHolderAndEvents(const std::shared_ptr<ILinksHolder>& holder) { return holder && holder->GetEventsController(); }

} // namespace

void TutorialCreateBoosterListener::Init() {
    const auto field = GIMaster::Field();
    if (!field) return;
    // Only with matchExisted does a booster already on the board count; otherwise the step waits
    // for the next one created.
    if (matchExisted && std::ranges::any_of(field->AllItems(), [](const auto& item) { return IsBooster(*item); })) {
        Complete();
        return;
    }
    field->OnItemCreated.Subscribe(this, &TutorialCreateBoosterListener::AtCreated);
}

void TutorialCreateBoosterListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
}

void TutorialCreateBoosterListener::AtCreated(Ref<GameItem> item) {
    if (item && IsBooster(*item)) Complete();
}

void TutorialCreateeGIDynamicListener::Init() {
    // The flag is tested first, so without matchExisted the searcher does not run at start.
    if (matchExisted && Tutorial::Recognize(sercher)) {
        Complete();
        return;
    }
    if (const auto field = GIMaster::Field()) {
        field->OnItemCreated.Subscribe(this, &TutorialCreateeGIDynamicListener::AtCreated);
    }
}

void TutorialCreateeGIDynamicListener::End() {
    if (const auto field = GIMaster::Field()) field->OnItemCreated.UnsubscribeAll(this);
}

void TutorialCreateeGIDynamicListener::AtCreated() {
    // The new item itself is not looked at: each creation runs the searcher again, and whatever it
    // finds finishes the step, even if that is an older item.
    if (Tutorial::Recognize(sercher)) Complete();
}

void TutorialOpenChestListener::Init() {
    if (Tutorial::Recognize(sercher)) {
        Complete();
        return;
    }
    if (const auto chests = ChestController::Instance()) {
        chests->OnChestOpened.Subscribe(this, &TutorialOpenChestListener::AtChestOpened);
    }
}

void TutorialOpenChestListener::End() {
    if (const auto chests = ChestController::Instance()) chests->OnChestOpened.UnsubscribeAll(this);
}

// The event does not say here which chest opened, so any chest will do, not just one that the
// searcher would pick.
void TutorialOpenChestListener::AtChestOpened() { Complete(); }

void TutorialEventTriggerListener::Init() {
    // The found node is kept because End must unsubscribe from this very one; a second search
    // could give another node or none.
    m_Trigger = Tutorial::Recognize(link);
    const auto trigger = m_Trigger ? m_Trigger->GetComponent<EventTrigger>() : nullptr;
    if (trigger) trigger->On(EventTriggerType::PointerClick).Subscribe(this, &TutorialEventTriggerListener::AtClick);
}

void TutorialEventTriggerListener::End() {
    const auto trigger = m_Trigger ? m_Trigger->GetComponent<EventTrigger>() : nullptr;
    if (trigger) trigger->On(EventTriggerType::PointerClick).UnsubscribeAll(this);
    m_Trigger = nullptr;
}

void TutorialEventTriggerListener::AtClick() { Complete(); }

void TutorialPopBubbleListener::Init() {
    // With no visible button or no controller there is nothing to wait for, so the step ends
    // before any subscription is made. The controller test also guards the two subscriptions that
    // follow.
    if (!popButton || !popButton->IsActive() || !m_BubbleController) {
        Complete();
        return;
    }
    m_BubbleController->OnBubbleUnlock.Subscribe(this, &TutorialPopBubbleListener::AtUnlock);
    m_BubbleController->OnBubbleMiss.Subscribe(this, &TutorialPopBubbleListener::AtMiss);
    if (const auto selection = SelectionController::Instance()) {
        selection->OnSelectionChange.Subscribe(this, &TutorialPopBubbleListener::AtSelectionChange);
    }
}

void TutorialPopBubbleListener::End() {
    if (m_BubbleController) {
        m_BubbleController->OnBubbleUnlock.UnsubscribeAll(this);
        m_BubbleController->OnBubbleMiss.UnsubscribeAll(this);
    }
    if (const auto selection = SelectionController::Instance()) selection->OnSelectionChange.UnsubscribeAll(this);
}

void TutorialPopBubbleListener::AtUnlock(Ref<GameItem>) {
    // Complete comes before the hint here, while TutorialSelectBubbleListener shows its hint
    // first. Swapping the lines would change whether the OnAction handlers act before or after the
    // hint appears.
    Complete();
    const auto hint = Tutorial::CreateHint();
    hint->GetNode().SetAnchoredPosition(anchorPosition);
    hint->ShowHint(Localize(text), character, true);
}

void TutorialPopBubbleListener::AtMiss() { Complete(); }

void TutorialPopBubbleListener::AtSelectionChange(Ref<GameItem> item) {
    // Clearing the selection gives a null item and keeps the step waiting, as does selecting an
    // item that is still in a bubble.
    if (item && !item->IsBubbled()) Complete();
}

void TutorialSelectBubbleListener::Init() {
    const Ref<Node> target = Tutorial::Recognize(bubbledItemGO);
    // A node without a GameItem is treated like no node at all: the step ends at once, since no
    // selection could ever match.
    m_Item = target ? target->GetComponent<GameItem>() : nullptr;
    if (!m_Item) {
        Complete();
        return;
    }
    // The item can leave the board without being selected; without this subscription the step
    // would then wait for a selection that cannot come.
    m_Item->OnRemoving.Subscribe(this, &TutorialSelectBubbleListener::AtRemoving);
    if (const auto selection = SelectionController::Instance()) {
        selection->OnSelectionChange.Subscribe(this, &TutorialSelectBubbleListener::AtSelectionChange);
    }
}

void TutorialSelectBubbleListener::End() {
    if (m_Item) m_Item->OnRemoving.UnsubscribeAll(this);
    if (const auto selection = SelectionController::Instance()) selection->OnSelectionChange.UnsubscribeAll(this);
    m_Item = nullptr;
}

void TutorialSelectBubbleListener::AtRemoving() {
    if (m_Item) m_Item->OnRemoving.UnsubscribeAll(this);
    Complete();
}

void TutorialSelectBubbleListener::AtSelectionChange(Ref<GameItem> item) {
    // The very item found at Init must be selected; another bubble does not count, nor does a
    // cleared selection.
    if (!item || item != m_Item) return;
    const auto hint = Tutorial::CreateHint();
    hint->GetNode().SetAnchoredPosition(anchorPosition);
    hint->ShowHint(Localize(text), character, false);
    hint->SetAboveWindows(false);
    Complete();
}

void TutorialEvetListener::Init() {
    // The two warnings tell apart a holder that was never linked and a holder without an events
    // controller; the guard after them stops in both cases.
    if (!m_LinksHolder) Log::Warning("In TutorialEvetListener with name [{}] not linked ILinksHolder", Name());
    if (m_LinksHolder && !m_LinksHolder->GetEventsController()) {
        Log::Warning("In TutorialEvetListener with name [{}] in ILinksHolder is not set EventsController", Name());
    }
    if (!HasHolderAndEvents(m_LinksHolder)) return;
    // This is checked once and nothing is subscribed, so an event that becomes current later does
    // not finish the step. The type of play is tested first, and the event number matters only
    // when an event is being played.
    if (PlayTypeMaster::IsEventsType() && EventsOf(m_LinksHolder)->CurrentEvent() == eventNumber) Complete();
}

void TutorialStartEventListener::Init() {
    if (!m_LinksHolder)
        Log::Warning("In TutorialStartEventListener with name [{}] not linked ILinksHolder at Init", Name());
    if (m_LinksHolder && !m_LinksHolder->GetEventsController()) {
        Log::Warning("In TutorialStartEventListener with name [{}] in ILinksHolder is not set EventsController at Init",
                     Name());
    }
    if (!HasHolderAndEvents(m_LinksHolder)) return;
    const auto events = EventsOf(m_LinksHolder);
    // An event already in progress may have raised OnStartEvent before this step began, so its
    // status is read before waiting for the signal.
    if (events->GetEventStatus() == EventStatus::inProgress) {
        Complete();
        return;
    }
    events->OnStartEvent.Subscribe(this, &TutorialStartEventListener::Complete);
}

// OnDisable calls this too, so it can run more than once, or without Init having run before it.
void TutorialStartEventListener::End() {
    if (!m_LinksHolder)
        Log::Warning("In TutorialStartEventListener with name [{}] not linked ILinksHolder at End", Name());
    if (m_LinksHolder && !m_LinksHolder->GetEventsController()) {
        Log::Warning("In TutorialStartEventListener with name [{}] in ILinksHolder is not set EventsController at End",
                     Name());
    }
    if (!HasHolderAndEvents(m_LinksHolder)) return;
    EventsOf(m_LinksHolder)->OnStartEvent.UnsubscribeAll(this);
}

void TutorialLearnInfoBattlePassListener::Init() {
    if (!m_InfoWindow) {
        Log::Warning("In TutorialLearnInfoBattlePassListener with name [{}] is not set the info window", Name());
        return;
    }
    m_InfoWindow->OnEndPages.Subscribe(this, &TutorialLearnInfoBattlePassListener::AtEndPages);
}

void TutorialLearnInfoBattlePassListener::AtEndPages() {
    // The window is used without a test because this handler is subscribed only when Init found it
    // set.
    if (m_InfoWindow->PagesEvent() == eventNumber) Complete();
}

void TutorialLearnInfoBattlePassListener::End() {
    if (m_InfoWindow) m_InfoWindow->OnEndPages.UnsubscribeAll(this);
}

void TutorialValidateFieldListenner::Init() {
    if (!m_LinksHolder)
        Log::Warning("In TutorialValidateFieldListenner with name [{}] not linked ILinksHolder", Name());
    if (m_LinksHolder && !m_LinksHolder->GetEventsController()) {
        Log::Warning("In TutorialValidateFieldListenner with name [{}] in ILinksHolder is not set EventsController",
                     Name());
    }
    // The guard has to come first: IsInitialBoard uses the events controller without testing it.
    if (HasHolderAndEvents(m_LinksHolder) && IsInitialBoard()) Complete();
}

bool TutorialValidateFieldListenner::IsInitialBoard() const {
    const auto field = GIMaster::Field();
    if (!field) return false;
    const auto initial =
        DefaultFieldParser::GetDefaultFieldEventConfig(EnumName(EventsOf(m_LinksHolder)->CurrentEvent()));
    const GIDataList& items = field->ItemsDataList();
    if (!initial || initial->size() != items.size()) return false;
    // Keys are compared place by place: a board that starts as A, B no longer matches as B, A, nor
    // once one of them has merged into another key. Other saved data of an item is not compared.
    return std::ranges::equal(*initial, items, [](const auto& a, const auto& b) { return a->key == b->key; });
}

} // namespace qb
