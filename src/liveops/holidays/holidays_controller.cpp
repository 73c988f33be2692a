#include "liveops/holidays/holidays_controller.hpp"

#include "board/field/lesson_progress.hpp"
#include "content/localization/localization_master.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/currency/currency_controller.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/holidays/holiday_button.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/milestone_config.hpp"
#include "liveops/holidays/milestone_panel.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(HolidaysController, Stage{PhaseM2, 415}, SceneBeanController{}, Implements<IHolidayStarts>());

namespace {

int Number(Holidays holiday) { return static_cast<int>(holiday); }

/// How long after a run's start or end the room looks again, so that the status has surely moved on.
constexpr double kAfterChange = 1;

} // namespace

float HolidaysController::TimeLeft() const {
    return HasData() && Data().timer ? std::max(0.0f, Data().timer->TimeLeft()) : 0;
}

std::optional<IRunsInTime::Run> HolidaysController::CurrentRun() const {
    if (!HasData() || Data().currentHoliday == Holidays::None) return std::nullopt;
    const Holiday::GeneralData& record = Data();
    const DateTime start = record.dateStartHoliday;
    return Run{record.Run().Name(), start, start.AddSeconds(record.durationHoliday),
               record.currentStatus == HolidayStatus::InProgress && !record.endingHoliday, Progress()};
}

Value HolidaysController::Progress() const {
    const Holiday::GeneralData& record = Data();
    const auto configs = GetHolidayMileStone(record.currentHoliday);
    Value::List taken;
    std::map<CurrencyType, int> paid;
    for (const Holiday::MileStoneItem& entry : record.mileStoneTaking) {
        if (!entry.wastaking) continue;
        taken.emplace_back(entry.taskNumber);
        if (!configs) continue;
        const auto config = std::ranges::find(*configs, entry.taskNumber, &MilestoneConfig::amountTask);
        if (config == configs->end()) continue;
        for (const auto& reward : config->milestoneItems) {
            if (reward) paid[reward->type] += reward->amount;
        }
    }
    Value::Members paidMembers;
    for (const auto& [currency, amount] : paid) paidMembers.emplace_back(std::string(EnumName(currency)), amount);
    return Value::Members{{"started", record.firstShowHolidayStart},
                          {"delivered", DeliveredInRun()},
                          {"milestones", std::move(taken)},
                          {"paid", std::move(paidMembers)}};
}

bool HolidaysController::IsRewardPlaying() const { return m_RewardTween.IsActive(); }

bool HolidaysController::CanBeShowHoliday() {
    const Holidays holiday = PlayTypeMaster::CurrentHoliday();
    if (holiday == Holidays::None) return false;
    return RoomMaster::GetHolidayRoomConfig(holiday) &&
           BalanceMaster::HolidaySheet(holiday, "QB Balance - TasksHoliday") &&
           BalanceMaster::HolidaySheet(holiday, "QB Balance - MileStone");
}

void HolidaysController::RegisterTexts(Holidays holiday) {
    if (holiday == Holidays::None) return;
    LocalizationMaster::AddLocalizationNode(std::string(EnumName(holiday)),
                                            [holiday] { return RoomMaster::GetHolidayLocalization(holiday); });
}

// Loading

void HolidaysController::AtDataLoaded() {
    if (!m_Data) return;
    InitFromFlags();
}

bool HolidaysController::InitFromFlags() {
    const HolidayRun named = HolidaySchedule::Current();
    Holiday::GeneralData& record = Data();
    const DateTime now = TimeMaster::Now();
    bool leftHoliday = false;
    if (!record.Holds(named)) {
        // A clock set back before the start of a run that the player has had only delays it: the record is kept,
        // with all that was done in it, until the clock passes that run's end, so that no run is had twice. A run
        // that the player started and the clock has left is theirs again when the clock comes back inside it.
        const HolidayRun held = record.Run();
        const bool setBack = record.firstShowHolidayStart && !record.Keeps(named) && named.start < held.start &&
                             now < held.start.AddSeconds(held.duration);
        if (!setBack) {
            if (record.firstShowHolidayStart && !record.endingHoliday) {
                AnalyticEvents::SendEventEndHoliday(Number(record.currentHoliday), record.countInHoliday);
            }
            // What the scene shows of the earlier run stops before its record goes.
            DropMilestones();
            record.MoveTo(named);
        }
        // Still in a holiday that the clock has left: back to the story before the room selection loads.
        leftHoliday = PlayTypeMaster::IsHolidaysType();
    }
    if (record.Holds(named)) record.durationHoliday = named.duration;
    RemakeTimer();
    record.currentStatus = HolidaySchedule::GetStatus(record.Run(), now);
    // Back inside a run whose end was seen to: the end is to come again, and is seen to again.
    if (record.currentStatus == HolidayStatus::InProgress) record.endingHoliday = false;
    record.SetHasChanges(true);
    Publish();
    // A holiday whose content is gone cannot be played.
    if (PlayTypeMaster::IsHolidaysType() && !CanBeShowHoliday()) leftHoliday = true;
    if (leftHoliday) PlayTypeMaster::SetStory();
    if (CanBeShowHoliday()) RegisterTexts(record.currentHoliday);
    return leftHoliday;
}

void HolidaysController::RemakeTimer() {
    Holiday::GeneralData& record = Data();
    const auto& timer = record.timer;
    if (timer && !timer->IsDefault() && timer->StartTime() == record.dateStartHoliday &&
        timer->TotalTime() == static_cast<float>(record.durationHoliday))
        return;
    record.timer = std::make_shared<RefTimer>(static_cast<float>(record.durationHoliday), record.dateStartHoliday);
}

void HolidaysController::KeepPartsWithTheRun() {
    // A holiday's room is built on the parts that it found; a change of runs sends its player to the story first.
    if (Data().firstShowHolidayStart && PlayTypeMaster::IsStoryType()) HoldPartsOf(Data().Run(), false);
}

void HolidaysController::HoldPartsOf(const HolidayRun& run, bool isNew) {
    Holiday::GeneralData& record = Data();
    const std::optional<HolidayRun> holder = record.PartsHolder();
    const bool held = holder && holder->holiday == run.holiday && holder->start == run.start;
    if (held && !isNew) return;
    const std::vector<Ref<IHolidayRunPart>> parts = IHolidayRunPart::All();
    if (holder && !held) {
        Holiday::ShelvedParts aside{holder->holiday, holder->start, {}};
        for (const Ref<IHolidayRunPart>& part : parts)
            aside.parts[std::string(part->RunPartName())] = part->PutRunAside(holder->holiday);
        record.Shelve(std::move(aside));
    }
    std::optional<Holiday::ShelvedParts> back = record.Unshelve(run);
    if (isNew) back.reset();
    // A run that the player started before its parts were put aside by run, in an earlier version, finds them where
    // they were.
    if (isNew || back) {
        for (const Ref<IHolidayRunPart>& part : parts) {
            const Value* kept = back ? back->parts.Find(std::string(part->RunPartName())) : nullptr;
            part->TakeRunBack(run.holiday, kept ? *kept : Value());
        }
    }
    record.partsHoliday = run.holiday;
    record.partsStart = run.start;
    record.SetHasChanges(true);
    Log::Info("Holiday >> the parts of {} are held", run.Name());
    // The parts and the record that tells whose they are are written together.
    MiniGameMaster::ForceSave();
}

void HolidaysController::Publish() const {
    const Holiday::GeneralData& record = Data();
    PlayTypeMaster::SetCurrentHoliday(record.currentHoliday);
    PlayTypeMaster::SetCurrentHolidayStatus(record.currentStatus);
    PlayTypeMaster::SetCurrentHolidayEnd(
        record.currentHoliday == Holidays::None
            ? std::nullopt
            : std::optional(record.dateStartHoliday.AddSeconds(record.durationHoliday)));
}

// The scene's start

void HolidaysController::Init() {
    if (!HasData()) return;
    // Before the milestones count the run's orders.
    KeepPartsWithTheRun();
    InitMilestones();
    if (holidayButton) holidayButton->Init({this, &HolidaysController::AtClickHolidayButton});
    if (collectionHolidayButton) {
        collectionHolidayButton->OnClick.Subscribe(this, &HolidaysController::AtClickShowCollection);
    }
    ValidateHoliday();
    // The end of a holiday may have asked for the story's room already.
    if (IsLeaving()) return;
    SetUpTimer();
    if (holidayWindow) holidayWindow->OnStartHoliday.Subscribe(this, &HolidaysController::StartHoliday);
    if (coreButton && PlayTypeMaster::IsHolidaysType()) {
        coreButton->SetActive(CurrentStatus() != HolidayStatus::Ended);
    }
}

void HolidaysController::InitMilestones() {
    m_MilestoneBigBox.clear();
    const Holidays holiday = PlayTypeMaster::CurrentHoliday();
    const auto configs = holiday == Holidays::None ? nullptr : GetHolidayMileStone(holiday);
    if (!configs) return;
    Data().SetData(*configs);
    for (const MilestoneConfig& config : *configs) {
        const auto& entries = Data().mileStoneTaking;
        const auto entry = std::ranges::find(entries, config.amountTask, &Holiday::MileStoneItem::taskNumber);
        m_MilestoneBigBox.push_back(
            std::make_shared<BoxMileStone>(BoxMileStone{m_Data, static_cast<int>(entry - entries.begin()), config}));
    }
    PayMissedMilestones();
    const int all = AllHolidayOrders();
    if (!mileStonePanel || all <= 0) return;
    mileStonePanel->Init(DeliveredInRun(), all);
    m_LayoutTween =
        Tweens::DelayedCall(kLayoutDelay, {this, [this, all] { mileStonePanel->SetPanel(m_MilestoneBigBox, all); }})
            .SetLink(this);
    mileStonePanel->OnClickGetReward.Subscribe(this, &HolidaysController::GetRewardTween);
    if (const auto tasks = TasksMirrorController::Instance()) {
        tasks->OnCompliteHolidayTask.Subscribe(this,
                                               [this](int completed) { mileStonePanel->OnTaskComplite(completed); });
    }
}

void HolidaysController::DropMilestones() {
    m_LayoutTween.Kill();
    // A reward on its way was reached in the earlier run, and is paid there.
    if (m_RewardTween.IsActive()) m_RewardTween.Complete();
    m_MilestoneBigBox.clear();
    if (mileStonePanel) mileStonePanel->SetActive(false);
}

void HolidaysController::PayMissedMilestones() {
    for (const auto& box : m_MilestoneBigBox) AtTweenCompliteGetReward(box);
}

bool HolidaysController::CanStayInHolidayPlay() const {
    const HolidayStatus status = CurrentStatus();
    return CanBeShowHoliday() &&
           (status == HolidayStatus::InProgress ||
            (status == HolidayStatus::Ended && Data().canShowMetaAfterHoliday && !m_MilestoneBigBox.empty()));
}

void HolidaysController::ValidateHoliday() {
    const HolidayStatus status = CurrentStatus();
    if (status == HolidayStatus::Ended) EndHoliday();
    if (IsLeaving()) return;
    // Holiday play goes on only while its run does, or in a finished run's room that the player visits, whose
    // collection button leads back: whatever the clock did, the room keeps a way to the story and the board.
    if (PlayTypeMaster::IsHolidaysType() && !CanStayInHolidayPlay()) {
        PlayTypeMaster::SetStory();
        return LoadMeta();
    }
    if (collectionHolidayButton) {
        collectionHolidayButton->SetActive(status == HolidayStatus::Ended && Data().canShowMetaAfterHoliday &&
                                           !m_MilestoneBigBox.empty());
    }
    // The first lessons lead a new player to the board and back with the first order: the holiday would open over
    // the way that they show.
    const auto lessons = World::Find<ILessonProgress>(Search::All);
    const bool areFirstLessonsOver =
        (lessons && lessons->IsLessonCompleted("FirstDelivery")) || TestingFlags::GetValue("SkipTutor");
    if (holidayButton) {
        holidayButton->SetActive(status == HolidayStatus::InProgress && CanBeShowHoliday() && areFirstLessonsOver);
    }
    if (mileStonePanel) {
        mileStonePanel->SetActive(status == HolidayStatus::InProgress && PlayTypeMaster::IsHolidaysType() &&
                                  !m_MilestoneBigBox.empty());
    }
}

// The countdown runs to the next start or end, whichever comes first, so that a holiday begins and ends in the
// scene that is open; while a holiday runs, its ticks show the time left under the holiday button.
void HolidaysController::SetUpTimer() {
    KillTimer();
    const auto& timer = Data().timer;
    const bool running = CurrentStatus() == HolidayStatus::InProgress && timer && !timer->IsCompleted();
    if (running && holidayButton) {
        holidayButton->SetActiveText(PlayTypeMaster::IsStoryType());
        holidayButton->UpdateTimerHoliday(timer->TimeLeft());
    }
    const auto change = HolidaySchedule::NextChange();
    if (!change) return;
    const DateTime now = TimeMaster::Now();
    const auto wait = TimeMaster::GetRefTimer(static_cast<float>((*change - now).TotalSeconds() + kAfterChange), now);
    m_Timer = TweenTimer::Create(wait, {this, &HolidaysController::Refresh},
                                 {this, [this, running](TimerStatus) {
                                      if (running && holidayButton) {
                                          holidayButton->UpdateTimerHoliday(TimeLeft());
                                      }
                                  }});
}

void HolidaysController::KillTimer() {
    if (m_Timer) std::exchange(m_Timer, nullptr)->Kill();
}

void HolidaysController::Refresh() {
    if (IsLeaving()) return;
    // A holiday that the player was in has given way to another run: the room is built anew, in the story, and takes
    // up the parts of that run, while this one stands on those of the last.
    if (InitFromFlags()) return LoadMeta();
    KeepPartsWithTheRun();
    ValidateHoliday();
    if (IsLeaving()) return;
    SetUpTimer();
}

void HolidaysController::OnApplicationFocus(bool hasFocus) {
    if (!HasData()) return;
    if (!hasFocus) {
        if (m_RewardTween.IsActive()) m_RewardTween.Complete();
        return;
    }
    Refresh();
}

// Starting and ending

void HolidaysController::StartHoliday(Holidays holiday) {
    // The new run's parts start empty, and its offers then arm afresh; what the last run had is put aside with it.
    if (!Data().firstShowHolidayStart) HoldPartsOf(Data().Run(), true);
    m_OnStartHoliday();
    Data().firstShowHolidayStart = true;
    Data().countInHoliday = 1;
    Data().SetHasChanges(true);
    if (const auto rooms = RoomObjectsController::Instance()) rooms->AddDataRoomHoliday(holiday);
    PlayTypeMaster::SetHoliday();
    RegisterTexts(PlayTypeMaster::CurrentHoliday());
    LoadMeta();
    AnalyticEvents::SendEventStartHoliday(Number(PlayTypeMaster::CurrentHoliday()));
    AnalyticEvents::SendEventStartRoomHoliday(Number(PlayTypeMaster::CurrentHoliday()));
}

void HolidaysController::EndHoliday() {
    if (!Data().endingHoliday) EndLogicHoliday();
}

void HolidaysController::EndLogicHoliday() {
    const int all = AllHolidayOrders();
    if (all > 0 && DeliveredInRun() == all) Data().canShowMetaAfterHoliday = true;
    Data().endingHoliday = true;
    Data().SetHasChanges(true);
    if (PlayTypeMaster::IsHolidaysType()) {
        PlayTypeMaster::SetStory();
        LoadMeta();
    }
    // Only a holiday that the player had ends for the player.
    if (Data().firstShowHolidayStart) {
        AnalyticEvents::SendEventEndHoliday(Number(PlayTypeMaster::CurrentHoliday()), Data().countInHoliday);
    }
}

void HolidaysController::AtClickHolidayButton() {
    // The clock may have moved on to another run within this frame.
    Refresh();
    if (IsLeaving()) return;
    if (PlayTypeMaster::IsHolidaysType()) {
        PlayTypeMaster::SetStory();
        return LoadMeta();
    }
    if (!PlayTypeMaster::IsStoryType()) return LoadMeta();
    if (CurrentStatus() != HolidayStatus::InProgress) {
        if (holidayButton) holidayButton->SetActive(false);
        return;
    }
    // Until the player has started this run, the button presents it.
    if (!Data().firstShowHolidayStart) {
        if (holidayWindow) holidayWindow->Show();
        return;
    }
    ++Data().countInHoliday;
    Data().SetHasChanges(true);
    PlayTypeMaster::SetHoliday();
    LoadMeta();
}

void HolidaysController::AtClickShowCollection() {
    if (PlayTypeMaster::IsStoryType()) {
        if (holidayWindow) holidayWindow->Show();
        return;
    }
    PlayTypeMaster::SetStory();
    LoadMeta();
}

void HolidaysController::LoadMeta() const {
    if (m_SceneController) m_SceneController->LoadScene(Scenes::Meta);
}

bool HolidaysController::IsLeaving() const { return m_SceneController && m_SceneController->IsLoadingNow(); }

// Milestones

int HolidaysController::DeliveredInRun() const {
    // Until the player starts the run or plays it, the orders hold those of the holiday's last run.
    if (!HasData() || (!Data().firstShowHolidayStart && !PlayTypeMaster::IsHolidaysType())) return 0;
    const auto tasks = TasksMirrorController::Instance();
    return tasks && tasks->HasData() ? tasks->AmountCompliteTasks(true) : 0;
}

int HolidaysController::AllHolidayOrders() const {
    const auto tasks = TasksMirrorController::Instance();
    return tasks ? tasks->AmountAllTasks(true) : 0;
}

void HolidaysController::GetRewardTween(std::shared_ptr<BoxMileStone> box) {
    if (m_RewardTween.IsActive()) m_RewardTween.Complete();
    if (!mileStonePanel) return AtTweenCompliteGetReward(box);
    m_RewardBox = box;
    const MileStoneRewardMotion motion{timeScalePopup, multiplyPopup, multiplyitems};
    m_RewardTween = mileStonePanel->PlayReward(*box, motion).OnComplete({this, [this, box] {
                                                                             AtTweenCompliteGetReward(box);
                                                                             mileStonePanel->AtRewardShown();
                                                                         }});
}

void HolidaysController::AtTweenCompliteGetReward(const std::shared_ptr<BoxMileStone>& box) {
    if (!box || box->Taken() || DeliveredInRun() < box->Data().taskNumber) return;
    for (const auto& reward : box->config.milestoneItems) {
        if (!reward) continue;
        const Ref<ICurrencyController> currency = m_CurrencyResolver->Resolve(reward->type);
        if (currency) currency->SetValue(currency->Value() + reward->amount);
    }
    box->Data().wastaking = true;
    Data().SetHasChanges(true);
}

} // namespace qb
