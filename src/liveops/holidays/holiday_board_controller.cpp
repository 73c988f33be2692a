#include "liveops/holidays/holiday_board_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

REGISTER(HolidayBoardController, Stage{PhaseC2, 630}, SceneBeanController{});

namespace {

/// How long after the end the board is left, so that the room surely finds the run over.
constexpr double kAfterEnd = 1;

} // namespace

void HolidayBoardController::Init() {
    const auto end = PlayTypeMaster::CurrentHolidayEnd();
    if (!PlayTypeMaster::IsHolidaysType() || !end) return;
    const DateTime now = TimeMaster::Now();
    const auto wait = TimeMaster::GetRefTimer(static_cast<float>((*end - now).TotalSeconds() + kAfterEnd), now);
    m_Timer = TweenTimer::Create(wait, {this, &HolidayBoardController::AtHolidayOver});
}

// In the story, so that the room opens once, as the story's; the holidays controller there runs the holiday's end.
void HolidayBoardController::AtHolidayOver() {
    // A switch under way has saved the play type already, and the room that it opens ends the holiday.
    if (m_SceneController->IsLoadingNow()) return;
    PlayTypeMaster::SetStory();
    m_SceneController->LoadScene(Scenes::Meta);
}

} // namespace qb
