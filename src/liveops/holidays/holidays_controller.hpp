#pragma once

#include "board/field/holiday_runs.hpp"
#include "board/field/play_type_master.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "framework/injection/markers.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/runs.hpp"
#include "liveops/holidays/holiday_data.hpp"
#include "shop/hub/holiday_starts.hpp"

namespace qb {

class HolidayButton;
class HolidayWindow;
class ICurrencyResolver;
class MileStonePanel;
class SceneController;
class TweenTimer;

/// A milestone as the panel shows it: its entry in the record and its row of the sheet.
struct BoxMileStone {
    std::shared_ptr<Holiday::GeneralData> record;
    /// Its place in the record's milestone list.
    int entry = 0;
    MilestoneConfig config;

    int AmountTask() const { return config.amountTask; }
    Holiday::MileStoneItem& Data() const { return record->mileStoneTaking.at(entry); }
    bool Taken() const { return Data().wastaking; }
};

/// The room scene's holidays: it turns the flags or the calendar into the run and its status for the whole process,
/// keeps the player's record of the run, starts the holiday (its room, board and texts) and ends it, pays the
/// milestones that delivered holiday orders reach, and drives the holiday button, the milestone bar and the
/// holiday window. Its record loads with the play type, before the room selection reads the current holiday.
class HolidaysController : public Controller<HolidaysController>,
                           public DataController<Holiday::GeneralData>,
                           public IHolidayStarts,
                           public IRunsInTime {
public:
    static constexpr float kLayoutDelay = 0.5f;

    // What the room scene reads; the board reads the same from PlayTypeMaster.
    Holidays CurrentHoldiay() const { return PlayTypeMaster::CurrentHoliday(); }
    HolidayStatus CurrentStatus() const { return HasData() ? Data().currentStatus : HolidayStatus::None; }
    /// 0 without a timer.
    float TimeLeft() const;
    /// The run that the record holds, and what the player has done in it: whether they started it, the holiday
    /// orders delivered, the order counts of the milestones taken and what those paid.
    std::optional<Run> CurrentRun() const override;
    /// The holiday orders delivered in this run: none before the player starts it.
    int DeliveredInRun() const;
    bool ActiveHoliday() const { return CurrentStatus() == HolidayStatus::InProgress; }
    bool ActiveAndParticipateInHoliday() const { return ActiveHoliday() && Data().firstShowHolidayStart; }
    const std::vector<std::shared_ptr<BoxMileStone>>& MilestoneBigBox() const { return m_MilestoneBigBox; }
    const Ref<HolidayWindow>& Window() const { return holidayWindow; }
    const Ref<MileStonePanel>& Panel() const { return mileStonePanel; }
    /// Whether a reward animation is running.
    bool IsRewardPlaying() const;
    Event<>& OnStartHoliday() override { return m_OnStartHoliday; }

    // The player's ways in and out.
    void StartHoliday(Holidays holiday);
    void EndHoliday();
    void EndLogicHoliday();
    void AtClickHolidayButton();
    void AtClickShowCollection();
    /// Completes a running reward animation, which pays it, and starts this one.
    void GetRewardTween(std::shared_ptr<BoxMileStone> box);
    /// Pays the milestone once, when enough holiday orders are delivered.
    void AtTweenCompliteGetReward(const std::shared_ptr<BoxMileStone>& box);

    /// The current holiday's room, orders and milestones open.
    static bool CanBeShowHoliday();
    /// Makes the holiday's texts readable, for as long as the process runs.
    static void RegisterTexts(Holidays holiday);

    void Init() override;
    int LoadOrder() const override { return 9; }

private:
    void AtDataLoaded() override;
    void OnApplicationFocus(bool hasFocus) override;
    /// Reads the run, starting a fresh record for a new one, and publishes it for the process. Whether it took the
    /// player out of holiday play, whose room must then be built anew.
    bool InitFromFlags();
    /// What a focus gain, and a run's start or end in the open scene, bring: the run read anew, and its controls.
    void Refresh();
    void RemakeTimer();
    /// Once the player has started the run held, the other features hold its parts (`IHolidayRunPart`).
    void KeepPartsWithTheRun();
    /// Makes the other features hold the parts of that run: those of the run that they held go aside with it, and
    /// those put aside for this one come back; a new run gets none.
    void HoldPartsOf(const HolidayRun& run, bool isNew);
    void Publish() const;
    void InitMilestones();
    /// Stops the milestones' bar and reward, which read the record's milestone list.
    void DropMilestones();
    /// Pays, in order, every reached milestone that a quit or a scene switch kept from paying.
    void PayMissedMilestones();
    void ValidateHoliday();
    void SetUpTimer();
    void KillTimer();
    Value Progress() const;
    /// Whether holiday play may go on in the room: while the run does, or in the room of a finished run.
    bool CanStayInHolidayPlay() const;
    int AllHolidayOrders() const;
    void LoadMeta() const;
    /// A scene switch is under way: what is started now would die with this scene.
    bool IsLeaving() const;

    Ref<HolidayButton> holidayButton;
    /// The room's board button; a finished holiday's room offers no way to the board.
    Ref<Button> coreButton;
    Ref<Button> collectionHolidayButton;
    Ref<MileStonePanel> mileStonePanel;
    Ref<HolidayWindow> holidayWindow;
    // The reward animation: the popup's pulse, there and back, and the flights' scale.
    float timeScalePopup = 0.2f;
    float multiplyPopup = 1.15f;
    float multiplyitems = 1;
    Inject<SceneController> m_SceneController;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    Event<> m_OnStartHoliday;
    std::vector<std::shared_ptr<BoxMileStone>> m_MilestoneBigBox;
    std::shared_ptr<TweenTimer> m_Timer;
    Tween m_RewardTween;
    Tween m_LayoutTween;
    std::shared_ptr<BoxMileStone> m_RewardBox;

    DESCRIBE(HolidaysController, (Component, DataController<Holiday::GeneralData>), holidayButton, coreButton,
             collectionHolidayButton, mileStonePanel, holidayWindow, timeScalePopup, multiplyPopup, multiplyitems,
             m_SceneController, m_CurrencyResolver)
};

} // namespace qb
