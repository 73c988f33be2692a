// The holiday in the state: null when none runs, else its name, status, seconds left, whether the player has started
// it, the holiday orders delivered in the run, each milestone's order count and whether it has paid, the run that the
// record holds ("xmas 2026") and whether it still runs, the runs that the player started and the clock has left, the
// run whose parts (orders, room, board, pocket, offers) the game holds, and those whose parts are put aside.
// And `now DATE`, which starts the game clock at "d.M.yyyy HH:mm:ss" as --now does, so that a script can choose its
// holiday; `now` in the state is the device's date in the same form, from which a later run can go on.

#include "board/field/play_type_master.hpp"
#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "engine/core/clock.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"

namespace qb {
namespace {

const StateField kHoliday("holiday", []() -> Value {
    const Holidays holiday = PlayTypeMaster::CurrentHoliday();
    if (holiday == Holidays::None) return {};
    Value::Members members{{"name", std::string(EnumName(holiday))},
                           {"status", std::string(EnumName(PlayTypeMaster::CurrentHolidayStatus()))},
                           {"left", RoundToInt(PlayTypeMaster::CurrentHolidayTimeLeft())},
                           {"playing", PlayTypeMaster::IsHolidaysType()}};
    const auto controller = HolidaysController::Instance();
    if (!controller || !controller->HasData()) return members;
    const auto& record = controller->Data();
    members.emplace_back("started", record.firstShowHolidayStart);
    if (const auto tasks = TasksMirrorController::Instance(); tasks && tasks->HasData()) {
        members.emplace_back("delivered", controller->DeliveredInRun());
    }
    Value::List milestones;
    for (const auto& entry : record.mileStoneTaking) {
        milestones.push_back(Value::Members{{"orders", entry.taskNumber}, {"taken", entry.wastaking}});
    }
    members.emplace_back("milestones", std::move(milestones));
    members.emplace_back("window", controller->Window() && controller->Window()->IsActiveAndEnabled());
    if (const auto run = controller->CurrentRun()) {
        members.emplace_back("run", run->name);
        members.emplace_back("running", run->running);
    }
    Value::List kept;
    for (const auto& entry : record.keptRuns) {
        kept.emplace_back(entry.Run().Name());
    }
    members.emplace_back("kept", std::move(kept));
    // Whose orders, room, board, pocket and offers the game holds, and the runs whose parts are put aside.
    if (const auto holder = record.PartsHolder()) members.emplace_back("parts", holder->Name());
    Value::List shelved;
    for (const auto& entry : record.shelvedParts)
        shelved.emplace_back(HolidayRun{entry.holiday, entry.start, 0}.Name());
    members.emplace_back("shelved", std::move(shelved));
    return members;
});

const StateField kDate("now", []() -> Value { return Clock::LocalNow().ToString(); });

const Command kNow("now", [](Driver& game, Arguments& arguments) {
    if (game.IsRunning() && Time::Frame() > 0) throw Error("now comes before the first frame");
    const std::string text = arguments.Rest();
    const auto date = DateTime::TryParse(text);
    if (!date) throw Error("now takes a date such as 24.12.2026 10:00:00, not {}", text);
    // Quitting keeps the clock where it stood, so the date comes after.
    game.Quit();
    game.now = *date;
});

} // namespace
} // namespace qb
