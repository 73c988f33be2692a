// `festival`: plays only the running festival's board, four short visits a day, paying nothing, until its progress
// days are over. Answers when the first level, the first important level and the last level of the track were reached.

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "drive/command.hpp"
#include "drive/players/board_player.hpp"
#include "engine/core/clock.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/events/events_controller.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

// In ascending order, as ComeBackLater searches the hours with upper_bound and takes the first as
// the next morning's visit.
constexpr std::array kFestivalVisitHours{8, 13, 18, 22};
// Ends a visit that keeps finding something to do; steps spent on closing windows or finding the
// board count too.
constexpr int kMaxStepsPerVisit = 5'000;

class FestivalPlayer {
public:
    explicit FestivalPlayer(Driver& game) : m_Game(game), m_Hand(game), m_Start(Clock::LocalNow()) {}

    // The festival's name is read before the loop, while it is known to be in progress. The loop
    // ends after the visit or the wait in which the festival stops running.
    Value::Members Play() {
        const Ref<EventsController> events = EventsController::Instance();
        if (!events || events->GetEventStatus() != EventStatus::inProgress) throw Error("no festival runs");
        const std::string festival(EnumName(events->CurrentEvent()));
        int tokens = 0;
        while (IsRunning()) {
            Visit();
            // Read before the restart, so the answer keeps the amount from the end of the last
            // visit. The controller is fetched again because the game has restarted since the
            // first look.
            tokens = EventsController::Instance()->Value();
            ComeBackLater();
        }
        // A level that was not reached stays null instead of reading as zero hours; 5400 seconds
        // give 1.5.
        const auto hours = [](const std::optional<double>& seconds) {
            return seconds ? Value(*seconds / 3600) : Value();
        };
        return {{"event", festival},
                {"first_level_minutes", m_FirstLevel ? Value(*m_FirstLevel / 60) : Value()},
                {"important_hours", hours(m_Important)},
                {"last_level_hours", hours(m_LastLevel)},
                {"levels", m_Levels},
                {"tokens", tokens},
                {"visits", m_Visits}};
    }

private:
    static bool IsRunning() {
        const Ref<EventsController> events = EventsController::Instance();
        return events && events->CurrentEventStatus() == EventStatus::inProgress;
    }

    // Note runs first in each step, so a level gained by the last move is recorded even when this
    // step finds nothing more to do and ends the visit.
    void Visit() {
        ++m_Visits;
        for (int step = 0; step < kMaxStepsPerVisit && IsRunning(); ++step) {
            Note();
            // The prizes open at each level: close them, and any other window.
            if (WindowsController::Instance() && WindowsController::Instance()->HasActiveWindow()) {
                if (!m_Hand.TryTap("Close")) m_Game.Back();
                m_Game.Play(0.5);
                continue;
            }
            if (!GIMaster::Field() || !PlayTypeMaster::IsEventsType()) {
                if (!m_Hand.TryTap("EventButton") && !m_Hand.TryTap("PlayButton")) m_Game.Play(0.25);
                // Once the board has appeared, it gets two seconds before the first move.
                if (GIMaster::Field()) m_Game.Play(2);
                continue;
            }
            // The event's board has no orders: with nothing else to do, a player taps a producer while there is room.
            BoardPlayer player(m_Hand);
            if (player.Move()) continue;
            // Tapping a producer needs at least three empty cells. With two left, or when
            // FillBoard finds nothing to tap, the visit is over.
            if (GIMaster::Field()->GetAllEmptyPoint().size() < 3 || !player.FillBoard()) return;
        }
    }

    // Each time is set once, at the first step that sees its level reached, and counts from the
    // player's construction by the game's clock, hours between visits included. Off the event's
    // board nothing is noted.
    void Note() {
        const Ref<BattlePassController> pass = BattlePassController::Instance();
        const auto track = pass && pass->HasBattlePass() ? pass->GetDataManager() : nullptr;
        const auto sheet = track ? track->GetBattlePassConfig() : nullptr;
        if (!sheet || !PlayTypeMaster::IsEventsType()) return;
        const double seconds = (Clock::LocalNow() - m_Start).TotalSeconds();
        // The last completed level is an index, so index 2 means three levels. At the end of the
        // track the number of levels is taken instead.
        m_Levels = track->GetWasMaxLevel() ? static_cast<int>(sheet->GetLevelConfigs().size())
                                           : track->GetLastCompletedLevel() + 1;
        if (m_Levels >= 1 && !m_FirstLevel) m_FirstLevel = seconds;
        const auto& levels = sheet->GetLevelConfigs();
        // Looks at the reached levels alone: an important level at index 4 counts once m_Levels is
        // 5.
        const bool important = std::any_of(levels.begin(), levels.begin() + m_Levels,
                                           [](const auto& level) { return level->IsImportant(); });
        if (important && !m_Important) m_Important = seconds;
        if (track->GetWasMaxLevel() && !m_LastLevel) m_LastLevel = seconds;
    }

    void ComeBackLater() {
        const DateTime now = Clock::LocalNow();
        const auto hour = std::ranges::upper_bound(kFestivalVisitHours, now.Split().hour);
        // The search wants an hour later than the present one, so a visit at 13:20 is followed by
        // 18:00, 16,800 seconds on. At 22:30 none is left, and 24 + 8 = 32 hours from midnight
        // give 8:00 the next day.
        const int hours = hour == kFestivalVisitHours.end() ? 24 + kFestivalVisitHours.front() : *hour;
        m_Game.Restart((now.Date() + TimeSpan::FromHours(hours) - now).TotalSeconds());
        // The condition does the tapping itself: it is tried until the button takes the tap, so no
        // separate tap follows.
        m_Game.WaitUntil([this] { return m_Hand.TryTap("PlayButton"); }, "the play button");
        m_Game.WaitScene("Meta");
        m_Game.Play(2);
    }

    Driver& m_Game;
    Hand m_Hand;
    DateTime m_Start;
    std::optional<double> m_FirstLevel, m_Important, m_LastLevel;
    int m_Levels = 0, m_Visits = 0;
};

const Command kFestival("festival", [](Driver& game, Arguments&) { return FestivalPlayer(game).Play(); });

} // namespace
} // namespace qb
