/*
 * Ties a running event to the player's pass. Changes of type and status meet in ChangeEventState,
 * which builds or clears the track and picks the window; changes of currency go to
 * ChangedEventCurrency, which raises the level, pays it and shows that window. Purchases do not
 * touch the level: they add points to the events controller. Preload must come first, since it
 * makes the data manager that nearly all other steps use.
 */
#include "liveops/battle_pass/battle_pass_controller.hpp"

#include "board/field/lesson_progress.hpp"
#include "board/field/play_type_master.hpp"
#include "content/localization/time_text.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/battle_pass/battle_pass_indicator_source.hpp"
#include "liveops/battle_pass/battle_pass_manager.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "liveops/events/events_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(BattlePassController, Stage{PhaseM2, 512}, Stage{PhaseC2, 605}, SceneBeanController{});

namespace {

bool IsBattlePass(EventContentType type) {
    return type == EventContentType::BattlePass || type == EventContentType::BattlePassShort;
}

/// Notes that a collection is paying, for as long as it lives.
class CollectionScope {
public:
    explicit CollectionScope(bool& isCollecting) : m_IsCollecting(isCollecting) { m_IsCollecting = true; }
    // Runs on every way out of the block, an exception included. A flag left set would make
    // ChangedEventCurrency put off all later changes.
    ~CollectionScope() { m_IsCollecting = false; }
    // A copy's destructor would clear the flag while the first scope is still paying.
    CollectionScope(const CollectionScope&) = delete;
    CollectionScope& operator=(const CollectionScope&) = delete;

private:
    bool& m_IsCollecting;
};

} // namespace

void BattlePassController::Preload() {
    Controller::Preload();
    m_DataManager = std::make_shared<BattlePassDataManager>(this);
    // Covers a record that was there before the manager; one that is loaded later is handed over
    // by AtDataLoaded.
    if (m_Data) m_DataManager->SetData(m_Data);
}

void BattlePassController::Init() {
    m_DataManager->SetCurrencyResolver(m_CurrencyResolver);
    m_EventResources = std::make_shared<EventResourceProvider>(Ref<IEventDataController>(m_EventsController));
    if (m_WindowsManager) {
        m_WindowsManager->Init(m_DataManager, m_EventResources, m_CurrencyResolver,
                               {this, &BattlePassController::BuyLevel});
    }
    // A lot's purchase gets the same callback as a crystal purchase, so both complete a level
    // through SuccessPurchase.
    m_IndicatorSource = std::make_shared<BattlePassIndicatorSource>(
        m_DataManager, m_EventResources, Callback<>{this, &BattlePassController::SuccessPurchase});
    if (m_BattlePassButton) m_BattlePassButton->OnClick.Subscribe(this, &BattlePassController::AtButtonClick);
}

// Sends the present type and status down the path that later changes take, so a scene started in
// mid-event gets its track, window and button. Init has to be done by then, because Launch passes
// on the event resources made there.
OperationStatus BattlePassController::PostInit() {
    ChangeEventState(m_EventsController->GetEventType(), m_EventsController->GetEventStatus());
    return {};
}

// When the manager already holds a record, that same object is emptied and returned, so whoever
// shares it keeps a valid pointer. Otherwise a new record is made and, if there is a manager,
// given to it.
std::shared_ptr<BaseData> BattlePassController::CreateNewData() {
    if (const auto record = m_DataManager ? m_DataManager->GetData() : nullptr) {
        m_DataManager->ClearData();
        return record;
    }
    auto record = std::make_shared<BattlePassData>();
    if (m_DataManager) m_DataManager->SetData(record);
    return record;
}

void BattlePassController::AtDataLoaded() {
    if (m_DataManager) m_DataManager->SetData(m_Data);
}

void BattlePassController::Link(Ref<IEventDataController> eventData) { m_DataManager->SetEventDataControll(eventData); }

// The event reports one half of its state at a time. The other half is read from the events
// controller, here and in ChangeEventStatus.
void BattlePassController::ChangedEventType(EventContentType type) {
    ChangeEventState(type, m_EventsController->GetEventStatus());
}

void BattlePassController::ChangeEventStatus(EventStatus status) {
    ChangeEventState(m_EventsController->GetEventType(), status);
}

void BattlePassController::ChangeEventState(EventContentType type, EventStatus status) {
    if (IsBattlePass(type) && HasBegun(status)) {
        // A record of an earlier run is cleared before Launch, since the new pass manager is built
        // over the data manager and would otherwise start from the old levels.
        if (m_DataManager->IsOldData()) {
            m_DataManager->ClearData();
            m_BattlePassManager.reset();
            Launch();
        } else if (!m_BattlePassManager || m_DataManager->IsEmptyData()) {
            Launch();
        }
        // Both windows are let go before one is chosen. Without this, repeated status changes
        // would stack subscriptions, and the window of the former status would still answer when
        // opened.
        for (const Ref<IBattlePassWindow>& window : {m_WindowBattlePass, m_EndBattlePassWindow}) {
            if (!window) continue;
            window->OnWindowOpen.Unsubscribe(this, &BattlePassController::AtWindowOpen);
            if (window->IsOpen()) window->HideWindow();
        }
        // Null for a status that is neither in progress nor completed; no window is prepared then,
        // and ShowBattlePassWindow does nothing.
        m_ActualWindow = SelectWindow(status);
        if (m_ActualWindow) {
            m_ActualWindow->OnWindowOpen.Subscribe(this, &BattlePassController::AtWindowOpen);
            if (m_WindowsManager) m_WindowsManager->GenerateWindow(m_ActualWindow);
        }
    } else if (m_DataManager->IsOldData()) {
        OffBattlePass();
    }
    UpdateButton();
}

// Record and pass manager go together. The null manager makes ChangedEventCurrency ignore
// currency, and makes the next ChangeEventState of a begun pass launch anew.
void BattlePassController::ForgetRun() {
    m_DataManager->ClearData();
    m_BattlePassManager.reset();
    if (m_Data) m_Data->MarkData();
}

Value BattlePassController::PutRunAside() {
    if (!m_Data) return {};
    // Written out before ForgetRun, which empties this very record.
    Value part = WriteObject(*m_Data, Format::Binary);
    ForgetRun();
    return part;
}

// Clears first, so a null part leaves an empty track and not the one that was running. The pass
// itself is not rebuilt here; that waits for ChangeEventState.
void BattlePassController::TakeRunBack(const Value& part) {
    ForgetRun();
    if (m_Data && !part.IsNull()) ReadObject(*m_Data, part);
}

std::optional<IRunsInTime::Run> BattlePassController::CurrentRun() const {
    std::optional<Run> run = m_EventsController ? m_EventsController->CurrentRun() : std::nullopt;
    // The test of run comes first on purpose: with no events controller run is empty, and
    // IsBattlePassType, which dereferences the controller, is not reached.
    if (!run || !IsBattlePassType() || !m_Data) return std::nullopt;
    run->progress = RunProgress();
    return run;
}

Value BattlePassController::RunProgress() const {
    if (!IsBattlePassType() || !m_Data) return {};
    // Counts levels whose rewards were taken, not levels reached: statuses with two Taken out of
    // three give 2. A missing list counts as an empty one.
    int taken = 0;
    for (const BattlePassLevelData& level : m_Data->m_Levels.value_or(std::vector<BattlePassLevelData>{}))
        taken += level.Status() == BattlePassLevelStatus::Taken ? 1 : 0;
    Value::List bought;
    for (const BattlePassPurchase& purchase : m_Data->m_AllSuccessPurchases.value_or(std::vector<BattlePassPurchase>{}))
        bought.emplace_back(Value::Members{{"key", purchase.key.ToString()}, {"count", purchase.count}});
    return Value::Members{{"taken", taken},
                          {"last", m_Data->m_WasMaxLevel},
                          {"additional", m_Data->m_CountAdditionalRewards},
                          {"bonus", m_Data->m_WasCompletedBattlePass},
                          {"bought", std::move(bought)}};
}

void BattlePassController::Launch() {
    m_BattlePassManager = std::make_shared<BattlePassManager>(m_DataManager);
    if (m_InfoWindow) m_InfoWindow->Init(m_EventsController->GetEventNumber(), m_EventResources);
}

Ref<IBattlePassWindow> BattlePassController::SelectWindow(EventStatus status) const {
    if (status == EventStatus::completed) return m_EndBattlePassWindow;
    if (status == EventStatus::inProgress) return m_WindowBattlePass;
    return nullptr;
}

bool BattlePassController::IsBattlePassType() const { return IsBattlePass(m_EventsController->GetEventType()); }

bool BattlePassController::GetButtonAvailable() const {
    if (!IsBattlePassType()) return false;
    const bool inProgress = m_EventsController->GetEventStatus() == EventStatus::inProgress;
    // In the room a pass in progress is enough; on the board the events play type must be on as
    // well.
    return SceneController::IsCoreNow() ? inProgress && PlayTypeMaster::IsEventsType() : inProgress;
}

void BattlePassController::UpdateButton() {
    if (!m_BattlePassButton) return;
    m_BattlePassButton->SetActive(GetButtonAvailable());
    if (m_ButtonIcon && m_EventResources) {
        if (const auto sprite = m_EventResources->GetData<Sprite>("BPButton")) m_ButtonIcon->sprite = sprite;
    }
    UpdateButtonProgress();
    if (!m_ButtonTimer) return;
    // The old countdown is stopped before a new one starts, or both would write to the same text.
    // It also stays stopped when the button is hidden or the time is up.
    if (m_ButtonCountdown) m_ButtonCountdown->Kill();
    m_ButtonCountdown = nullptr;
    const std::shared_ptr<RefTimer> timer = m_EventsController->GetTimer();
    if (!GetButtonAvailable() || !timer || timer->IsCompleted()) return;
    m_ButtonCountdown = TweenTimer::Create(timer, {});
    m_ButtonCountdown->TickCallback.Subscribe(this, [this](TimerStatus status) {
        if (m_ButtonTimer) m_ButtonTimer->text = SecondsText::ToLabeledString(status.TimeLeft(), true, true);
    });
}

void BattlePassController::UpdateButtonProgress() {
    // Until a pass is built the text is left as it was. Afterwards 30 points of 100 read "30/100".
    if (!m_ButtonProgress || !m_BattlePassManager) return;
    const BattlePassProgress now = m_DataManager->CurrentProgress();
    m_ButtonProgress->text = fmt::format("{}/{}", now.progress, now.needed);
}

void BattlePassController::ChangedEventCurrency(int amount) {
    if (!IsBattlePassType() || !m_BattlePassManager) return;
    // Event currency paid by a level reaches this from inside the collection: it is counted when that ends.
    if (m_IsCollecting) {
        m_CollectionDue = true;
        return;
    }
    // A local owner keeps the manager alive through the call, even if paying a reward leads back
    // here and resets the member. CollectRewards does the same.
    const std::shared_ptr<IBattlePassManager> manager = m_BattlePassManager;
    if (manager->AddCurrencyWithAutolevelup(amount)) {
        // Set before the window is shown, because AtWindowOpen reads and clears it to choose the
        // level animation.
        m_NeedShowAnimaion = true;
        CollectRewards();
        ShowBattlePassWindow();
    } else if (m_WindowsManager && m_ActualWindow) {
        m_WindowsManager->UpdateCurrencyView(m_ActualWindow);
    }
    UpdateButtonProgress();
}

int BattlePassController::Currency() const { return m_EventsController->Value(); }

// Pays in rounds. If a level's reward is event currency, ChangedEventCurrency only sets
// m_CollectionDue; after the round the current value is counted again, which may reach a further
// level, and the next round pays that one. The loop ends with a round during which no currency
// changed.
void BattlePassController::CollectRewards() {
    const std::shared_ptr<IBattlePassManager> manager = m_BattlePassManager;
    if (!manager) return;
    bool paid = false;
    {
        const CollectionScope scope(m_IsCollecting);
        do {
            m_CollectionDue = false;
            // The call stands left of the "or" so that it runs in each round; with paid first, a
            // true value would skip it.
            paid = manager->CollectRewards() || paid;
            // Takes the controller's present value, so several changes within one round are
            // counted in one go.
            if (m_CollectionDue) manager->AddCurrencyWithAutolevelup(Currency());
        } while (m_CollectionDue);
    }
    // Items and statuses are kept only by a full save; a currency reward alone would not write them.
    if (paid) MiniGameMaster::ForceSave();
}

void BattlePassController::ShowBattlePassWindow() {
    if (!m_ActualWindow) return;
    // Read before CheckCompleteEvent, so the showing that pays the bonus still presents it as
    // unpaid. The bonus counts as paid here only when a closed window is opened again.
    const bool bonusPaid = !m_ActualWindow->IsOpen() && m_DataManager->GetWasCompleteBattlePass();
    m_ActualWindow->SetCompletedPass(m_DataManager->GetWasMaxLevel(), bonusPaid);
    m_ActualWindow->ShowWindow();
    CheckCompleteEvent();
}

// Pays the bonus once, when the last level was reached and the event is completed. A bonus of 0 or
// less returns before the flag is set.
void BattlePassController::CheckCompleteEvent() {
    if (!m_DataManager->GetWasMaxLevel() || m_DataManager->GetWasCompleteBattlePass()) return;
    if (m_EventsController->GetEventStatus() != EventStatus::completed) return;
    const int bonus = m_DataManager->GetEventPropertyConfig().rewardDelta;
    if (bonus <= 0) return;
    // Marked before the currency is added: the change may lead back through ShowBattlePassWindow
    // to this method, which would otherwise pay again.
    m_DataManager->SetCompletedBattlePass(true);
    m_EventsController->AddValue(bonus, 0);
}

void BattlePassController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    if (const auto registries = WithRole<IManagersIndicatorsController>(controllers); !registries.empty()) {
        // The last registry found wins; a call that finds none keeps the earlier one.
        m_IndicatorsController = registries.back();
    }
}

void BattlePassController::AtWindowOpen() {
    // Past the last level the pass marks no lot any more.
    if (m_DataManager->GetWasMaxLevel() && m_IndicatorsController) m_IndicatorsController->ReinitAllHandlers();
    if (!m_WindowsManager) return;
    // The exchange clears the flag, so a gained level is animated at one opening. The first-entry
    // scroll yields to it and stays due for a later opening.
    if (std::exchange(m_NeedShowAnimaion, false)) {
        m_WindowsManager->ChangeCompletedLevel(m_ActualWindow, {this, &BattlePassController::UpdateWindowStatus});
    } else if (m_DataManager->IsFirstEntry() && m_EventsController->GetEventStatus() == EventStatus::inProgress) {
        m_DataManager->SetIsFirstEntry(false);
        m_WindowsManager->ShowStartScroll(m_ActualWindow, {});
    }
}

// The end window appears because ChangeEventState has already selected it for a completed event.
void BattlePassController::OpenEndBattlePassWindow() { ShowBattlePassWindow(); }

void BattlePassController::CollectReward() {
    CollectRewards();
    m_DataManager->TrySelectLevelConfig();
}

void BattlePassController::UpdateWindowStatus() {
    if (m_WindowsManager && m_ActualWindow) m_WindowsManager->UpdateWindowStatus(m_ActualWindow);
}

void BattlePassController::OffBattlePass() { m_DataManager->ClearData(); }

void BattlePassController::AtButtonClick() {
    if (IsTutorialDue() && m_InfoWindow) {
        m_InfoWindow->ShowPages(false);
    } else {
        ShowBattlePassWindow();
    }
}

bool BattlePassController::IsTutorialDue() const {
    if (TestingFlags::GetValue("SkipTutor")) return false;
    const auto index = static_cast<std::size_t>(m_EventsController->GetEventNumber());
    // A festival beyond the list has no tutorial: three entries serve indexes 0 to 2. For those
    // within it, a scene without lesson progress counts the tutorial as due.
    if (m_TutorialsList.size() <= index) return false;
    const auto lessons = World::Find<ILessonProgress>(Search::All);
    return !lessons || !lessons->IsLessonCompleted(m_TutorialsList[index]);
}

void BattlePassController::BuyLevel(Ref<IBattlePassButtonToBuyLevel> button) {
    if (!button) return Log::Warning("IBattlePassButtonToBuyLevel is null at BattlePassController.BuyLevel");
    const auto level = m_DataManager->TrySelectLevelConfig();
    if (!level) return;
    const int price = m_DataManager->GetLevelPrice();
    // A price of 0 or less switches the button off, so a level is not given for nothing.
    if (price <= 0) {
        Log::Warning("Try buy battle pass level with price [{}]. return", price);
        return button->SetDeactivate();
    }
    // The points are given in the SuccessPurchase callback, not here. The report below uses the
    // level selected before the purchase, as the current one may have moved on.
    if (m_HardCurrency->TryBuy(price, {this, &BattlePassController::SuccessPurchase})) {
        SoundController::Play("purchase");
        AnalyticEvents::SendEventCrystalSpentBattlePassBuyLevel(price, "BuyLevelBattlePass", level->m_Milestone);
    } else {
        // Asks for the missing part alone: price 120 with a balance of 45 gives 75.
        m_HardCurrency->GetShortageHandler().NotEnough(
            ShortageInfo(ToInt(static_cast<double>(price) - m_HardCurrency->Value()), "BattlePass"));
    }
}

void BattlePassController::SuccessPurchase() {
    const auto level = m_DataManager->TrySelectLevelConfig();
    if (!level) return;
    if (m_WindowsManager) m_WindowsManager->StopAnimations();
    int points = m_DataManager->GetRequiredXP();
    // Falls back to the level's own size when the computed need is not positive: a need of -5 with
    // an m_XpDelta of 80 adds 80.
    if (points <= 0) {
        Log::Warning("Ошибка в подсчете требуемого кол-ва опыта или выбора конфига уровня батлпаса");
        points = level->m_XpDelta;
    }
    m_EventsController->AddValue(points, 0);
}

int BattlePassController::GetIndicatorsOrder() const { return BattlePassIndicatorSource::m_IndicatorOrder; }

std::shared_ptr<Sprite> BattlePassController::TryShowIndicator(const InappKey& lotKey) {
    // There is no source until Init has run, and a lot then gets no marker.
    return m_IndicatorSource ? m_IndicatorSource->TryShowIndicator(lotKey) : nullptr;
}

void BattlePassController::PurchaseSuccess(const InappKey& lotKey) {
    if (m_IndicatorSource) m_IndicatorSource->PurchaseSuccess(lotKey);
}

} // namespace qb
