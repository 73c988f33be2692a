/*
 * Runs the login bonus in the room, from its unlocking to the paying of days and the refreshing of
 * the window. The entry points share one order: the manager settles the week, a new countdown is
 * made from the time it reports, analytics hears of a paid day, and then the view is updated. The
 * saved record is shared with the manager and the analytics sender, so the later steps read the
 * day and cohort that the settling left there. When the countdown ends it calls UpdateDailyBonus,
 * which makes the next one.
 */
#include "liveops/dailybonus/daily_bonus_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "economy/collection/collection_controller.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/dailybonus/daily_bonus_button.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

using namespace DailyBonus;

REGISTER(DailyBonusController, Stage{PhaseM2, 530}, SceneBeanController{});

// Must run once for each paid day and after the settling, since it reads the current day from the
// record and may raise the count of weeks.
void DailyBonusAnalyticsSender::SendDailyRewardCompletedAnalyticsEvent() {
    const int day = m_Data->m_CurrentContainerIndex;
    const DailyCohortConfig* cohort = m_DailyBonusConfig->GetCohortConfig(m_Data->m_CohortNumber);
    if (!cohort) return;
    // The day counts from 0, so in a cohort of 7 the week is complete at day 6. Counting before
    // the event is sent includes this week in it.
    if (cohort->GetRewardsCount() == day + 1) ++m_Data->m_CompletedCycles;
    std::string reward;
    if (const DailyRewardConfig* row = cohort->GetRewardConfig(day)) {
        if (row->IsCurrency()) {
            reward = fmt::format("{0}_{1}", EnumName(row->GetCurrencyType()), row->GetAmount());
        } else if (row->GetGIData()) {
            reward = row->GetGIData()->key.ToString();
        }
    }
    AnalyticEvents::SendEventDailyRewardCompleted(day, reward, m_Data->m_CompletedCycles);
}

DailyBonusBaseData& DailyBonusController::Record() const { return m_DailyBonusDataController->Data(); }

void DailyBonusController::Init() {
    if (!m_DailyBonusDataController->IsDailyBonusAvailable()) return;
    if (!m_DailyBonusDataController->DailyBonusConfig()) return Log::Error("The login bonus has no sheet");
    // Made before the bonus can open, because SetDailyBonus uses the sender without a check as
    // soon as a day is paid.
    m_AnalyticsSender.emplace(m_DailyBonusDataController->DailyBonusConfig(), m_DailyBonusDataController->SharedData());
    if (const auto dialogs = DialogController::Instance()) {
        dialogs->OnDialogComplete.Subscribe(this, &DailyBonusController::CheckDailyBonus);
    }
    EvaluateAvailability();
    if (m_IsDailyBonusOpened) OpenDailyBonus();
}

bool DailyBonusController::IsDailyBonusAvailable() const {
    if (!m_DailyBonusDataController->IsDailyBonusAvailable()) return false;
    // A bonus that has opened once stays open, whatever the number of orders needed becomes later.
    if (Record().m_IsDailyBonusAvailable) return true;
    const auto tasks = TasksMirrorController::Instance();
    const int needed = BalanceMaster::GetConstantsConfig()->GetInt(kOrdersToOpen, 0);
    // Without the tasks controller the bonus stays closed; otherwise reaching the needed number
    // exactly is enough.
    return tasks && tasks->AmountCompliteTasksRoom(0) >= needed;
}

void DailyBonusController::EvaluateAvailability() {
    m_IsDailyBonusOpened = IsDailyBonusAvailable();
    Record().m_IsDailyBonusAvailable = m_IsDailyBonusOpened;
}

void DailyBonusController::CheckDailyBonus(DialogConfig dialog) {
    // Only dialogs of room 0 can unlock the bonus, and an open one must not be opened a second
    // time.
    if (dialog.room != 0 || m_IsDailyBonusOpened) return;
    EvaluateAvailability();
    if (m_IsDailyBonusOpened) OpenDailyBonus();
}

void DailyBonusController::OpenDailyBonus() {
    // The view is prepared before it gets its content, and the button appears only when there is a
    // countdown and a week to show.
    m_DailyBonusView->Init(m_LastDayAnimator);
    SetDailyBonus();
    m_DailyBonusView->Button()->Enable();
}

void DailyBonusController::SetDailyBonus() {
    const Ref<PocketMirrorController> pocket = PocketMirrorController::Instance();
    // One collector for each kind of reward: currencies, items and storage slots.
    std::vector<DailyBonusCollector> collectors{
        DailyBonusCollector::For<CurrencyReward>(std::make_shared<CurrencyRewardCollector>(m_CurrencyResolver)),
        DailyBonusCollector::For<GameItemReward>(std::make_shared<GameItemRewardCollector>(pocket.As<IPocket>())),
        DailyBonusCollector::For<InventoryExtensionReward>(
            std::make_shared<InventoryExtensionCollector>(InventoryController::Instance())),
    };
    m_DailyBonusManager =
        std::make_shared<DailyBonusManager>(m_DailyBonusDataController->SharedData(),
                                            m_DailyBonusDataController->DailyBonusConfig(), std::move(collectors));
    const bool granted = m_DailyBonusManager->TryCollectReward();
    // Follows the settling, which may change the time remaining, and precedes InitView, which
    // hands the timer to the view.
    CreateTimer();
    if (granted) m_AnalyticsSender->SendDailyRewardCompletedAnalyticsEvent();
    InitView(granted);
    // On a start without a new reward the window stays shut until the player taps the button.
    if (granted && !m_DailyBonusView->IsWindowOpened()) m_DailyBonusView->OpenByItself();
}

bool DailyBonusController::TryCollectReward() {
    const int cohort = Record().m_CohortNumber;
    const bool granted = m_DailyBonusManager->TryCollectReward();
    // The lots show the rewards of one cohort, so they are filled again only when the settling has
    // moved the player to another.
    if (Record().m_CohortNumber != cohort) SetViewContent();
    return granted;
}

void DailyBonusController::InitView(bool rewardCollected) {
    SetViewContent();
    UpdateView(rewardCollected);
}

void DailyBonusController::SetViewContent() {
    const DailyCohortConfig* cohort = m_DailyBonusDataController->GetCurrentCohortConfig();
    const DailyRewardConfig* last = m_DailyBonusDataController->GetLastDailyRewardConfig();
    if (!cohort || !last) return;
    // The key is copied into the callback below, so that a later tap does not depend on the config
    // row.
    const GIKey lastKey = DailyBonusRewardViewConfigurator::GetLastDayRewardKey(*last);
    m_DailyBonusView->Set(
        DailyBonusRewardViewConfigurator::GetRewardViews(cohort->Rewards()),
        DailyBonusRewardViewConfigurator::GetRewardView(*last), LastDayWindowSettingsConfigurator::Configurate(),
        DailyBonusPurchaseLotViewSettingsConfigurator::Configurate(*last, kCountInventorySlots),
        {kNoOwner, [lastKey] { CollectionMaster::ShowWindow(lastKey); }}, {this, &DailyBonusController::OpenWindow});
}

void DailyBonusController::UpdateView(bool granted) {
    m_DailyBonusView->UpdateView(Record().m_CurrentContainerIndex, granted, m_Timer, ConfigurateAnimationSettings());
}

void DailyBonusController::OpenWindow() {
    // The window is brought up to date before it is shown, so a day that became due since the last
    // settling is paid by this tap.
    if (!m_IsDailyBonusOpened) return;
    const bool granted = TryCollectReward();
    CreateTimer();
    if (granted) m_AnalyticsSender->SendDailyRewardCompletedAnalyticsEvent();
    UpdateView(granted);
    m_DailyBonusView->ShowWindow();
}

void DailyBonusController::UpdateDailyBonus() {
    const bool granted = TryCollectReward();
    CreateTimer();
    if (granted) m_AnalyticsSender->SendDailyRewardCompletedAnalyticsEvent();
    UpdateView(granted);
    // A paid day opens a closed window; in an open one the collect animation is started directly,
    // if the view still needs it.
    if (granted && !m_DailyBonusView->IsWindowOpened()) {
        m_DailyBonusView->OpenByItself();
    } else if (m_DailyBonusView->IsWindowOpened() && m_DailyBonusView->NeedCollectAnimation()) {
        m_DailyBonusView->ShowAnimation(m_DailyBonusView->CurrentDay());
    }
}

const std::shared_ptr<TweenTimer>& DailyBonusController::CreateTimer() {
    // The old countdown goes first, or both would call UpdateDailyBonus when they end.
    KillTimer();
    const auto timer = TimeMaster::GetRefTimer(m_DailyBonusManager->GetRemainingTime());
    m_Timer = TweenTimer::Create(timer, {this, &DailyBonusController::UpdateDailyBonus});
    return m_Timer;
}

void DailyBonusController::KillTimer() {
    // The member is emptied before Kill runs, so Timer() no longer returns a countdown that is
    // being stopped.
    if (m_Timer) std::exchange(m_Timer, nullptr)->Kill();
}

std::shared_ptr<const DailyBonusAnimationSettings> DailyBonusController::ConfigurateAnimationSettings() const {
    auto settings = std::make_shared<DailyBonusAnimationSettings>();
    settings->m_Timer = m_Timer;
    const DailyCohortConfig* cohort = m_DailyBonusDataController->GetCurrentCohortConfig();
    const DailyRewardConfig* row = cohort ? cohort->GetRewardConfig(Record().m_CurrentContainerIndex) : nullptr;
    // Without a reward row only the timer is filled in; there is no fly target and no currency.
    if (!row) return settings;
    settings->m_IsCurrency = row->IsCurrency();
    if (row->IsCurrency()) {
        // A currency flies to its counter in the window, and an item to the pocket's anchor.
        settings->m_FlyTarget = m_DailyBonusView->GetCurrencyPosition(row->GetCurrencyType());
        settings->m_CurrencyPreset = CurrencyPreset(*m_CurrencyResolver, row->GetCurrencyType(), row->GetAmount());
    } else {
        settings->m_FlyPoint = Pocket::AnchorPosition();
    }
    return settings;
}

void DailyBonusController::OnApplicationFocus(bool hasFocus) {
    // Coming back settles the days that passed meanwhile and starts a new countdown; losing focus
    // only stops the current one.
    if (hasFocus && m_IsDailyBonusOpened && m_DailyBonusManager) return UpdateDailyBonus();
    KillTimer();
}

void DailyBonusController::NextDay() {
    if (!m_DailyBonusManager) return Log::Warning("The login bonus has not opened yet");
    m_DailyBonusManager->NextDay();
    // Closed before the week is set up again, because SetDailyBonus opens the window for a paid
    // day only if it is not open.
    if (m_DailyBonusView->IsWindowOpened()) m_DailyBonusView->CloseWindow();
    SetDailyBonus();
}

void DailyBonusController::ResetDailyBonus() {
    if (!m_DailyBonusManager) return Log::Warning("The login bonus has not opened yet");
    m_DailyBonusManager->Reset();
    // Builds a new manager on the record as it stands after the reset, and settles it at once.
    SetDailyBonus();
}

} // namespace qb
