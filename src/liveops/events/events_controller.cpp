/*
 * Runs a timed event from idle through progress to results and back, either a plain event that the
 * player picks or a battle pass that follows a schedule. UpdateEventState is the hub: scene start,
 * regained focus and the end of the display timer lead to it, and it brings the record into line
 * with the clock. Bundle loads report through OnCompleteLoadingBundle, whose handler marks the
 * content open and then starts an event. Data() is the shared record; PutRunAside and TakeRunBack
 * move a run between it and the shelf of kept runs.
 */
#include "liveops/events/events_controller.hpp"

#include "board/field/board_data.hpp"
#include "board/field/gi_master.hpp"
#include "board/field/lesson_progress.hpp"
#include "board/field/play_type_master.hpp"
#include "content/bundles/bundles.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/indicators/currency_indicators.hpp"
#include "economy/profile/player_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/event_shop/shop_event_module.hpp"
#include "liveops/events/event_views.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "mechanics/pocket/pocket_data.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/testing/testing_flags.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(EventsController, Stage{PhaseM2, 420}, Stage{PhaseC2, 600}, SceneBeanController{});

namespace {

constexpr int kDay = 86'400;
constexpr int SEND_EVENT_EVERY_X_POINTS = 100;
constexpr int kTimeWaitingLoadBundle = 120;

/// When the pending bundle load began. It outlives the scene, whose controller then never hears of the load's end.
RunState<std::optional<DateTime>> g_StartLoading;

bool IsFastEvent() { return TestingFlags::GetValue("FastEvent"); }

bool IsOnEventBoard() { return SceneController::IsCoreNow() && PlayTypeMaster::IsEventsType(); }

/// What was won or bought for the event's board and waits there; it belongs to the run.
std::shared_ptr<PocketData_160> EventPocket() { return DataManager::TryGetData<PocketData_160>("Pocket"); }
constexpr std::string_view kPocketPart = "Pocket";

/// The festival's board, its items as the player left them; it belongs to the run, as its tokens do.
constexpr std::string_view kBoardPart = "Board";
std::shared_ptr<GeneralData> Boards() { return DataManager::TryGetData<GeneralData>(GeneralData::kName); }

// False while no load is pending. The comparison is strict: with a patience of 120, a load is
// still waited for at 120 seconds and overdue just after.
bool IsLoadOverdue() {
    if (!*g_StartLoading) return false;
    const int patience =
        BalanceMaster::GetConstantsConfig()->GetInt("TimeToWaitingLoadEventBundle", kTimeWaitingLoadBundle);
    return (TimeMaster::Now() - **g_StartLoading).TotalSeconds() > patience;
}

void HideEventWindow() {
    const Ref<WindowsController> windows = WindowsController::Instance();
    if (const auto window = windows ? windows->TryGetWindow<EventWindow>() : nullptr) window->Hide();
}

} // namespace

// In seconds: normally 259,200 of progress and 86,400 of results, four days in all; with the
// FastEvent flag 15 and 5.
int EventsController::EventProgressDuration() { return IsFastEvent() ? 15 : 3 * kDay; }

int EventsController::EventCompleteDuration() { return IsFastEvent() ? 5 : kDay; }

int EventsController::EventWaitDuration() { return IsFastEvent() ? 5 : kDay; }

EventStatus EventsController::CurrentEventStatus() const {
    if (HasData()) return Data().Status();
    Log::Error("EventsController: Не загружены данные!");
    return EventStatus::inactive;
}

void EventsController::SetCurrentEventStatus(EventStatus status) {
    if (HasData()) Data().SetStatus(status);
}

// The condition groups as (m_HasBundle || IsCoreNow()). Decisions about the run itself use
// CurrentEventStatus, because `available` would make HasBegun answer false for a run that is
// merely waiting for its bundle.
EventStatus EventsController::GetEventStatus() const {
    return m_HasBundle || SceneController::IsCoreNow() ? CurrentEventStatus() : EventStatus::available;
}

bool EventsController::NeedSpecialLogicTile() {
    if (!PlayTypeMaster::IsEventsType()) return false;
    const EventConfigList configs = EventConfigs();
    const auto current = std::ranges::find(configs, CurrentEvent(), &EventConfigAsset::keyEvent);
    return current != configs.end() && (*current)->needSpecialTiles;
}

IEventsManager& EventsController::GetEventManager() {
    if (!m_EventsManager) m_EventsManager = IEventsManager::Create(this);
    return *m_EventsManager;
}

// Starts nothing itself: AutoStart loads the bundle, and its success leads through
// AtCompleteLoading and StartEvent to StartNewEvent, which clears the flag set here.
void EventsController::ApplyEventRequirements() {
    if (!SceneController::IsMetaNow() || HasBegun(CurrentEventStatus())) return;
    const std::vector<EventNumber> offered = GetAvailableEvents();
    if (offered.empty()) return;
    // First, for a bundle that is already here starts the event within the call.
    Data().eventRequirements = true;
    AutoStart(offered.front());
}

// Both fields name the same event, the number for the code here and the key for analytics, and
// have to change together.
void EventsController::AtChooseEvent(EventNumber number) {
    Data().currentEvent = number;
    Data().currentEventKey = static_cast<int>(number);
}

// The status, the timer and the play type must be in place before the load, since the controllers
// of the next scene read them as they are linked and initialised. For an event already in progress
// SetEvent changes nothing, so this also serves to re-enter the board.
void EventsController::SetPlayInEvent() {
    SetEvent();
    PlayTypeMaster::SetEvent();
    m_SceneController->LoadScene(Scenes::Core);
}

// Stays shut for an event in progress unless the play type is already the event's; from the room
// the button leads to the board instead.
void EventsController::ShowWindow() {
    if (!m_Window || (CurrentEventStatus() == EventStatus::inProgress && !PlayTypeMaster::IsEventsType())) return;
    m_Window->SetData(EventConfigs(), CurrentEventStatus(), CurrentEvent());
    m_Window->Show();
}

void EventsController::OFFTutorEvent(EventNumber number) {
    static constexpr std::pair<EventNumber, std::string_view> kBlocks[]{
        {EventNumber::event0, "0Event"},
        {EventNumber::event1, "1EventGetMarble"},
        {EventNumber::event1, "1EventGetSculpture"},
        {EventNumber::event1, "1EventGetPicture"},
        {EventNumber::event2, "2Event"},
    };
    const auto lessons = World::Find<ILessonProgress>(Search::All);
    if (!lessons) return;
    // Goes on past the first match, as event1 has three blocks.
    for (const auto& [event, block] : kBlocks) {
        if (event == number) lessons->MarkLessonCompleted(block);
    }
}

// The sum saturates instead of wrapping round. Modules hear of the new amount from here only;
// SetValue, and so TryBuy, tells just its own listeners.
void EventsController::AddValue(int value, float delay) {
    SetValue(SaturatingAdd(Value(), value), delay);
    if (m_ModulesManager) m_ModulesManager->SendCurrentCurrency();
}

// BeforeChangeValue still sees the old amount in the record; OnChangeValue fires once the new one
// is stored, even when the indicator is delayed.
void EventsController::SetValue(int value, float delay) {
    BeforeChangeValue(Value(), value);
    AtValueSet(value, delay);
    OnChangeValue(Value());
}

// A balance of 50 pays a price of 50 and leaves 0. The amount is taken before the callback runs,
// so the callback sees the reduced balance. The subtraction is done in double to keep it from
// overflowing int.
bool EventsController::TryBuy(int price, Callback<> callback) {
    if (Value() < price) return false;
    SetValue(ToInt(static_cast<double>(Value()) - price));
    callback();
    return true;
}

Ref<CurrencyIconAnimator> EventsController::IconAnimator() const {
    if (!IsStandart()) return m_BattlePassIconAnimator;
    return m_Indicator ? m_Indicator->IconAnimator() : nullptr;
}

void EventsController::Preload() {
    Controller::Preload();
    // The class listens to its own event: both ways of loading in AutoStart raise it, and the
    // start of the event hangs on this subscription.
    OnCompleteLoadingBundle.Subscribe(this, &EventsController::AtCompleteLoading);
}

// Must run before PostInit, which builds the modules manager from the list gathered here and may
// already put a run aside through m_RunParts.
void EventsController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    for (const auto& listener : WithRole<IGameTypeListener>(controllers)) {
        listener->SetGameType(PlayTypeMaster::CurrentPlayType());
    }
    m_EventModules = WithRole<IEventModule>(controllers);
    m_RunParts = WithRole<IEventRunPart>(controllers);
}

// The manager has to exist before UpdateEventState, which may reach CompleteEvent or SetHasBundle,
// and both use it unchecked.
OperationStatus EventsController::PostInit() {
    OnChangeValue(Value());
    BindViews();
    m_ModulesManager.emplace(m_EventModules, this);
    UpdateEventState();
    if (PlayTypeMaster::IsEventsType()) {
        for (const Element& element : elements) element.adapter->OverridePresets(element.presets);
    }
    // Counts each start of the event's board scene; OffEvent reports the sum when the run's record
    // is cleared.
    if (IsOnEventBoard()) ++Data().entrancesInCurrentEvent;
    return {};
}

// Nothing is returned unless an event has begun and has a timer. The end covers the results phase
// too, and parts whose progress is null are left out of the list.
std::optional<IRunsInTime::Run> EventsController::CurrentRun() const {
    if (!HasData() || !HasBegun(CurrentEventStatus()) || !GetTimer()) return std::nullopt;
    const EventsData& data = Data();
    Run run;
    run.start = RunStart();
    run.name = fmt::format("{} {}", EnumName(data.currentEvent), TimeMaster::FormatDateTime(run.start));
    run.end = EndOf(data.TakeRun());
    run.running = true;
    engine::Value::Members parts;
    for (const Ref<IEventRunPart>& part : m_RunParts) {
        if (engine::Value progress = part ? part->RunProgress() : engine::Value(); !progress.IsNull())
            parts.emplace_back(std::string(part->RunPartName()), std::move(progress));
    }
    run.progress = engine::Value::Members{{"tokens", data.currency},
                                          {"earned", data.currencyTotalInEvent},
                                          {"board", BoardOf(data.currentEvent)},
                                          {"parts", std::move(parts)}};
    return run;
}

DateTime EventsController::RunStart() const {
    return HasData() ? Data().RunStart(EventProgressDuration()) : DateTime{};
}

void EventsController::AtDataLoaded() {
    if (TestingFlags::GetValue("EventReady")) Data().eventRequirements = true;
    // A record from before the start was kept learns it once, while its timer still tells it.
    if (HasBegun(CurrentEventStatus())) Data().m_RunStart = RunStart();
    if (SceneController::IsMetaNow() && PlayTypeMaster::IsEventsType()) PlayTypeMaster::SetStory();
}

// Before PostInit there is no manager and nothing to do. In the background the display timer is
// dropped; on return the state is worked out afresh, as a phase may have ended or the clock may
// have moved meanwhile.
void EventsController::OnApplicationFocus(bool hasFocus) {
    if (!m_ModulesManager) return;
    if (hasFocus) {
        UpdateEventState();
    } else {
        KillTimer();
    }
}

// The order is deliberate. A run that the clock has fallen back into is restored first, so that
// CheckTimer then judges that run's timer; only the resulting status decides between clearing the
// event and opening its bundle. InitTimer comes last to follow the timer that is left.
void EventsController::UpdateEventState() {
    ReturnToEarlierRun();
    CheckTimer();
    if (CurrentEventStatus() == EventStatus::inactive) {
        OffEvent();
    } else if (HasBegun(CurrentEventStatus())) {
        // The board scene counts as having its content; in the room the bundle must be there, or
        // it is loaded first.
        if (SceneController::IsCoreNow() ||
            RoomMaster::HaveEventRoom(static_cast<int>(CurrentEvent()), Bundles::kEvent)) {
            SetHasBundle();
        } else {
            AutoStart(CurrentEvent());
        }
    }
    GetEventManager().Init();
    ValidateButtonState();
    UpdateIndicator();
    InitTimer();
}

// A live timer is left alone. If progress ended at noon on Monday, a check before noon on Tuesday
// opens the results; from noon on, or when the results' own timer has run out, the run is put
// aside and the event becomes inactive. Having no timer counts as ended.
void EventsController::CheckTimer() {
    const std::shared_ptr<RefTimer> timer = GetTimer();
    if (timer && !timer->IsCompleted()) return;
    if (timer && CurrentEventStatus() == EventStatus::inProgress &&
        TimeMaster::Now() < timer->EndTime().AddSeconds(EventCompleteDuration())) {
        CompleteEvent();
    } else {
        // Comes before the status changes, so that the kept run still carries the status it ended
        // with, which EndOf relies on.
        if (HasBegun(CurrentEventStatus())) PutRunAside();
        SetCurrentEventStatus(EventStatus::inactive);
    }
}

// Moves the run out piece by piece: the record, then each part, the pocket and the board. The
// start is written into the copy explicitly, because the shelf is searched by it, and is cleared
// in the record at the end.
void EventsController::PutRunAside() {
    EventsData& data = Data();
    KeptEventRun kept{data.TakeRun(), {}};
    kept.run.m_RunStart = RunStart();
    for (const Ref<IEventRunPart>& part : m_RunParts)
        kept.parts[std::string(part->RunPartName())] = part->PutRunAside();
    if (const auto pocket = EventPocket()) {
        kept.parts[std::string(kPocketPart)] = ToValue(pocket->pocketEventItemsQueue, Format::Binary);
        pocket->pocketEventItemsQueue.clear();
        DataManager::ForceSave(*pocket, std::string(kPocketPart));
    }
    PutBoardAside(kept);
    // Logged before Shelve, as the kept run is moved away there.
    Log::Info("Event >> {} of {} put aside", EnumName(kept.run.currentEvent), kept.run.m_RunStart.ToString());
    data.Shelve(std::move(kept));
    data.m_RunStart = {};
}

// False when no run with this start is on the shelf; StartNewEvent then begins a new one.
bool EventsController::TakeRunBack(DateTime start) {
    std::optional<KeptEventRun> kept = Data().Unshelve(start);
    if (!kept) return false;
    TakeRunBack(*kept);
    return true;
}

void EventsController::TakeRunBack(const KeptEventRun& kept) {
    EventsData& data = Data();
    const DateTime start = kept.run.m_RunStart;
    data.PutRun(kept.run);
    for (const Ref<IEventRunPart>& part : m_RunParts) {
        const auto* held = kept.parts.Find(std::string(part->RunPartName()));
        // A part that the kept run knows nothing of gets null and so starts empty, instead of
        // keeping what it held of another run.
        part->TakeRunBack(held ? *held : engine::Value());
    }
    const auto* items = kept.parts.Find(std::string(kPocketPart));
    if (const auto pocket = EventPocket(); pocket && items) {
        pocket->pocketEventItemsQueue = FromValue<GIDataList>(*items);
        DataManager::ForceSave(*pocket, std::string(kPocketPart));
    }
    TakeBoardBack(kept);
    Log::Info("Event >> {} of {} taken back", EnumName(data.currentEvent), start.ToString());
    // The room shows the run once its own bundle is open.
    if (SceneController::IsMetaNow() && !RoomMaster::HaveEventRoom(static_cast<int>(CurrentEvent()), Bundles::kEvent))
        m_HasBundle = false;
    // Told last, when the record, the parts, the pocket and the board belong to the restored run.
    // In the room the status passed on may still be `available`.
    if (m_ModulesManager) m_ModulesManager->SendChangeEventStatus(GetEventStatus());
}

engine::Value EventsController::BoardOf(EventNumber number) {
    const auto boards = Boards();
    const auto* items = boards ? boards->eventDatas.Find(std::string(EnumName(number))) : nullptr;
    std::vector<std::string> board;
    if (items) {
        for (const auto& item : *items)
            if (item) board.push_back(fmt::format("{} {}", item->key, item->coordinates.ToString()));
    }
    // Sorted so that two boards with the same items in the same places compare equal, whatever
    // order the items are stored in.
    std::ranges::sort(board);
    return engine::Value::List(board.begin(), board.end());
}

// A run whose event has no saved board gets no board entry, and TakeBoardBack then leaves the
// saved boards untouched.
void EventsController::PutBoardAside(KeptEventRun& kept) const {
    const auto boards = Boards();
    const std::string name(EnumName(kept.run.currentEvent));
    if (!boards || !boards->HasEventData(name)) return;
    // The board that is open holds its latest moves in its items until they are saved.
    const bool open = IsOnEventBoard() && kept.run.currentEvent == CurrentEvent();
    // Must come before the items are read below, or the kept copy would miss the latest moves.
    if (const auto field = GIMaster::Field(); open && field) field->ValidateSave();
    kept.parts[std::string(kBoardPart)] = ToValue(boards->GetEventGameItems(name), Format::Binary);
    // An open board plays on until the player is taken off it; the next run of the event clears it, or this one's
    // return finds it as it is.
    if (open) return;
    boards->RemoveEventData(name);
    DataManager::ForceSave(*boards, GeneralData::kName);
}

void EventsController::TakeBoardBack(const KeptEventRun& kept) const {
    const auto boards = Boards();
    const auto* items = kept.parts.Find(std::string(kBoardPart));
    // A run kept before its board was, finds the board as the record holds it; an open board is this run's own.
    if (!boards || !items || (IsOnEventBoard() && kept.run.currentEvent == CurrentEvent())) return;
    boards->SetEventGameItems(std::string(EnumName(kept.run.currentEvent)), FromValue<GIDataList>(*items));
    DataManager::ForceSave(*boards, GeneralData::kName);
}

// The event must be chosen already, as its name decides which board is cleared. Every part is
// given null, its sign to start empty.
void EventsController::BeginRun(DateTime start) {
    EventsData& data = Data();
    data.m_RunStart = start;
    for (const Ref<IEventRunPart>& part : m_RunParts) part->TakeRunBack({});
    Pocket::ClearEventData();
    GIMaster::ClearEventData(std::string(EnumName(data.currentEvent)));
}

// Suppose the held run began on day 10 and the clock now says day 5: of kept runs from days 7 and
// 3, the one from day 3 is taken, since the other has not begun yet either. With a run held, the
// earlier one is taken even if it is over; CheckTimer, next in UpdateEventState, then ends it. If
// none fits, the held run stays.
void EventsController::ReturnToEarlierRun() {
    const DateTime now = TimeMaster::Now();
    const bool held = HasBegun(CurrentEventStatus());
    const DateTime start = RunStart();
    // A run that the record holds is left only for one that began before it, the clock now set back before its start.
    if (held && now >= start) return;
    // The shelf holds the latest first. With no run held, only one that has not ended yet is taken back.
    const std::vector<KeptEventRun>& shelf = Data().m_KeptRuns;
    const auto earlier = std::ranges::find_if(shelf, [&](const KeptEventRun& kept) {
        const DateTime keptStart = kept.run.m_RunStart;
        return keptStart <= now && (held ? keptStart < start : now < EndOf(kept.run));
    });
    if (earlier == shelf.end()) return;
    // The board of a later run is left first, and the room takes the earlier one back; the board of the very run that
    // ended under the player's hands plays on.
    if (IsOnEventBoard() && (held || earlier->run.currentEvent != CurrentEvent())) return LeaveEventBoard();
    // Off the shelf before the run held goes on it, which may leave room there for no more.
    const std::optional<KeptEventRun> kept = Data().Unshelve(earlier->run.m_RunStart);
    if (held) PutRunAside();
    TakeRunBack(*kept);
}

// A run in progress still has its results ahead, so a timer ending at noon gives noon a day later;
// a completed run ends with its timer. Without a timer the run ends as it starts, so the search
// for an unfinished run never picks it.
DateTime EventsController::EndOf(const EventRun& run) {
    if (!run.timer) return run.m_RunStart;
    const bool inProgress = static_cast<EventStatus>(run.eventStatus) == EventStatus::inProgress;
    return run.timer->EndTime().AddSeconds(inProgress ? EventCompleteDuration() : 0);
}

// The results timer starts where progress stopped: if it starts on day 4, the run began three days
// earlier, on day 1. While waiting there is no run, hence the empty date.
DateTime EventsController::RunStartOf(Period period) const {
    if (period == Period::Wait || !GetTimer()) return {};
    const DateTime start = GetTimer()->StartTime();
    return period == Period::Progress ? start : start.AddSeconds(-EventProgressDuration());
}

// A run already begun only has its modules and button brought up to date, now that the bundle is
// open. A new one is started from the room alone.
void EventsController::StartEvent() {
    if (HasBegun(CurrentEventStatus())) {
        m_ModulesManager->SendChangeEventStatus(GetEventStatus());
        ValidateButtonState();
    } else if (SceneController::IsMetaNow() && CurrentEventStatus() == EventStatus::inactive) {
        StartNewEvent();
    }
}

void EventsController::StartNewEvent() {
    const std::vector<EventNumber> offered = GetAvailableEvents();
    if (offered.empty()) return;
    AtChooseEvent(offered.front());
    // The status is still inactive here, so a plain event gets the waiting period and neither
    // begins nor completes below; SetEvent begins it later. A pass gets the phase that its
    // schedule is in.
    const Period period = SetupTimer(CurrentEventStatus());
    PlayerController::Instance()->ValidateEvent();
    Data().eventRequirements = false;
    if (period != Period::Wait) {
        // A run that the clock glimpsed before it was set back is taken up when its start comes, as it was left.
        if (TakeRunBack(RunStartOf(period))) {
            ValidateButtonState();
            InitTimer();
            return;
        }
        BeginRun(RunStartOf(period));
    }

    // A pass first met during its results phase skips progress and goes straight to the results.
    if (period == Period::Completion) CompleteEvent();
    if (period == Period::Progress) {
        SetEvent();
        const EventConfigList configs = EventConfigs();
        const EventNumber id = configs.empty() ? CurrentEvent() : configs.front()->keyEvent;
        AnalyticEvents::SendEventEventStart(std::string(EnumName(id)));
        ValidateButtonState();
        OnStartEvent();
    }
    InitTimer();
}

void EventsController::SetEvent() {
    if (CurrentEventStatus() == EventStatus::inProgress) return;
    // Read before the status is overwritten on the next line; otherwise a plain event would never
    // be seen to begin.
    const bool begins = CurrentEventStatus() == EventStatus::inactive;
    SetCurrentEventStatus(EventStatus::inProgress);
    // The timer must be set up before BeginRun, which takes the run's start from it.
    SetupTimer(EventStatus::inProgress);
    // A plain event begins here, at the player's choice; a pass has begun its run with its schedule.
    if (begins && IsStandart()) BeginRun(GetTimer()->StartTime());
    if (m_ModulesManager) m_ModulesManager->SendChangeEventStatus(EventStatus::inProgress);
}

// Requires the modules manager. Modules hear of the results before the new timer is set, and the
// board is left last, once the record already describes the results phase.
void EventsController::CompleteEvent() {
    SetCurrentEventStatus(EventStatus::completed);
    m_ModulesManager->SendChangeEventStatus(EventStatus::completed);
    SetupTimer(EventStatus::completed);
    InitTimer();
    LeaveEventBoard();
}

void EventsController::OffEvent() {
    // The board that is open is the event's own: clearing its save under it would leave a board that the next move
    // cannot keep. The room clears the event as it starts.
    if (IsOnEventBoard()) return LeaveEventBoard();
    EventsData& data = Data();
    // Sent before Clear, while the record still has the counts, and only if a timer has actually
    // run out.
    if (data.timer && data.timer->IsCompleted()) {
        AnalyticEvents::SendEventEventEnd(data.entrancesInCurrentEvent, data.currencyTotalInEvent,
                                          data.currentEventKey);
    }
    if (SceneController::IsMetaNow()) HideEventWindow();
    // The run itself was put aside as it ended; its board and pocket wait for the next run of the event.
    data.Clear();
    Log::Info("EVENT DATA CLEARED");
    if (const auto shop = ShopEventController::Instance()) shop->ResetPurchases();
    if (const auto rewardShop = ShopEventRewardShopController::Instance()) rewardShop->ResetPurchases();
    ValidateButtonState();
    MiniGameMaster::ForceSave(true, false);
}

void EventsController::LeaveEventBoard() const {
    if (IsOnEventBoard()) m_SceneController->LoadScene(Scenes::Meta);
}

// A plain event's phase is timed from now. A battle pass takes whichever phase its schedule is in.
EventsController::Period EventsController::SetupTimer(EventStatus status) {
    EventsData& data = Data();
    if (!IsStandart()) {
        // The first date is set once and then anchors the schedule, so later calls find the pass's
        // phase from it and do not restart the pass.
        if (!data.m_DateSet) data.SetFirstStartEventDate(TimeMaster::Now());
        const auto [timer, period] =
            TimeMaster::GenerateTimer({EventProgressDuration(), EventCompleteDuration()}, data.m_FirsStartEventDate);
        data.timer = timer;
        // Index 0 is the first of the two lengths passed above, the progress phase.
        return period == 0 ? Period::Progress : Period::Completion;
    }

    const auto begin = [&](Period period, int seconds) {
        data.timer = TimeMaster::GetRefTimer(static_cast<float>(seconds));
        return period;
    };
    if (status == EventStatus::inProgress) return begin(Period::Progress, EventProgressDuration());
    if (status == EventStatus::completed) return begin(Period::Completion, EventCompleteDuration());
    return begin(Period::Wait, EventWaitDuration());
}

// Only a begun event with time left gets a display timer. The old one is killed first so that two
// do not tick at once; the new one ends in UpdateEventState, which moves the event to its next
// phase.
void EventsController::InitTimer() {
    const std::shared_ptr<RefTimer> timer = GetTimer();
    if (!timer || timer->IsCompleted() || !HasBegun(CurrentEventStatus())) return;
    KillTimer();
    m_DisplayTimer = TweenTimer::Create(timer, {this, &EventsController::UpdateEventState});
    if (m_Button) m_DisplayTimer->TickCallback.Subscribe(m_Button, &EventMainButton::SetTimerStatus);
}

void EventsController::KillTimer() {
    // The member is emptied before Kill runs, so a repeated call finds nothing to kill.
    if (const auto timer = std::exchange(m_DisplayTimer, nullptr)) timer->Kill();
}

// Normally this starts a load and notes the time. Once a pending load has outlasted the patience,
// the packaged copy is tried instead; if that fails too, nothing is reported and the noted time
// stays, so the next call tries the copy again.
void EventsController::AutoStart(EventNumber number) {
    const int index = static_cast<int>(number);
    if (IsLoadOverdue()) {
        if (!RoomMaster::LoadEventBundleFromPackagedCopy(index, Bundles::kEvent)) return;
        Log::Info("Event >> Загрузил бандл ивента bp стриммингов");
        OnCompleteLoadingBundle(true);
        return;
    }

    *g_StartLoading = TimeMaster::Now();
    m_IsLoadingBundle = true;
    Log::Info("Event >> Начинаю грузить бандл ивента");
    const auto report = [this](bool success) {
        Log::Info("Event >> Загрузил бандл ивента");
        OnCompleteLoadingBundle(success);
    };
    RoomMaster::LoadEventBundle(index, Bundles::kEvent, {this, report});
}

// The noted time is cleared after a failure as well, so that the next attempt is a real load and
// not taken for an overdue one. SetHasBundle precedes StartEvent because GetEventStatus reports
// the true status in the room only from then on.
void EventsController::AtCompleteLoading(bool success) {
    g_StartLoading->reset();
    m_IsLoadingBundle = false;
    if (!success) return;
    SetHasBundle();
    StartEvent();
}

void EventsController::SetHasBundle() {
    m_HasBundle = true;
    const EventContentType type = EventTypeSelector::GetActualEventType(*this);
    // The exchange stores the type and yields the old one, so modules are told only of a real
    // change.
    if (std::exchange(Data().m_EventType, type) != type) m_ModulesManager->ChangeEventType();
    UpdateIndicator();
}

void EventsController::BindViews() {
    if (m_Button) m_Button->AddCallback({this, &EventsController::AtButtonClick});
    if (!m_Window) return;
    m_Window->OnStartEvent.Subscribe(this, &EventsController::AtChooseEvent);
    m_Window->Init(this);
}

void EventsController::AtValueSet(int value, float delay) {
    EventsData& data = Data();
    const int old = std::exchange(data.currency, value);
    // Only gains count towards the total: going from 40 to 70 adds 30, and going back to 20 takes
    // nothing away.
    if (value > old) data.currencyTotalInEvent = ToInt(static_cast<double>(data.currencyTotalInEvent) + value - old);
    // Reports when the amount moves into another hundred, in either direction: 95 to 105 does, 110
    // to 190 does not.
    if (IsStandart() && old / SEND_EVENT_EVERY_X_POINTS != value / SEND_EVENT_EVERY_X_POINTS) {
        AnalyticEvents::SendEventEventProcess(value, data.currentEventKey);
    }
    if (delay == 0) {
        UpdateIndicator();
    } else {
        // The record already holds the new amount; the delay holds back the indicator alone.
        Tweens::DelayedCall(delay, {this, &EventsController::UpdateIndicator});
    }
}

void EventsController::UpdateIndicator() {
    if (!m_Indicator) return;
    if (!ShowsCurrency()) return m_Indicator->Deactivate();
    m_Indicator->Activate();
}

void EventsController::ValidateButtonState() {
    if (!m_Button) return;
    m_Button->SetActive(NeedsButton());
    m_Button->UpdateIcon(*this, EventResourceProvider(this));
    m_Button->SetTimeActive(CurrentEventStatus() == EventStatus::inProgress);
}

// A pass shows its button in the room only, and not until its bundle is open, since GetEventStatus
// says `available` before that. A plain event also shows it on its own board, and needs at least
// one definition besides the bundle.
bool EventsController::NeedsButton() {
    if (!IsStandart()) return SceneController::IsMetaNow() && HasBegun(GetEventStatus());
    return (SceneController::IsMetaNow() || PlayTypeMaster::IsEventsType()) && HasBegun(CurrentEventStatus()) &&
           m_HasBundle && !EventConfigs().empty();
}

// An event in progress leads to its board, except for a plain one already being played, which
// opens the window. After the end a plain event opens the same window with its results, and a pass
// its closing window.
void EventsController::AtButtonClick() {
    const EventStatus status = CurrentEventStatus();
    if (status == EventStatus::inProgress && !(IsStandart() && PlayTypeMaster::IsEventsType())) {
        SetPlayInEvent();
    } else if (IsStandart()) {
        ShowWindow();
    } else if (status == EventStatus::completed && BattlePassController::Instance()) {
        BattlePassController::Instance()->OpenEndBattlePassWindow();
    }
}

} // namespace qb
