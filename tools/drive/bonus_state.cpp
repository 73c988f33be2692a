// The login bonus in the state, and `clock SECONDS`, which moves the device's clock either way while the game runs.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "engine/core/clock.hpp"
#include "framework/time/ref_timer.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"

namespace qb {
namespace {

/// In the room: whether it is unlocked, whether its window is open, the day paid last (1 to 7), whether that day has
/// been shown arriving, and the seconds until the next.
const StateField kBonus("bonus", []() -> Value {
    const auto controller = DailyBonusController::Instance();
    const auto data = DailyBonusDataController::Instance();
    if (!controller || !data || !data->HasData()) return {};
    const auto& record = data->Data();
    const auto& view = controller->View();
    const auto& timer = controller->Timer();
    return Value::Members{{"unlocked", controller->IsOpened()},
                          {"open", view && view->IsWindowOpened()},
                          {"day", record.m_CurrentContainerIndex + 1},
                          {"cohort", record.m_CohortNumber},
                          {"taken", controller->IsOpened() && view && !view->NeedCollectAnimation()},
                          {"seconds", timer ? Value(RoundToInt(timer->Timer()->TimeLeft())) : Value()}};
});

const Command kClock("clock", [](Driver&, Arguments& arguments) {
    Clock::SetVirtual(Clock::LocalNow().AddSeconds(arguments.Number()));
});

} // namespace
} // namespace qb
