#include "drive/orders_state.hpp"
#include "framework/time/tween_timer.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {
namespace {

Value Describe(const DailyTaskBox& box) {
    const auto& timer = box.PriodTimer();
    return Value::Members{{"difficulty", std::string(EnumName(box.Difficulty()))},
                          {"ready", box.ReadyToComplete()},
                          {"needs", DescribeNeeds(box.Objectives)},
                          {"refresh", box.IsAvailableRefresh()},
                          {"seconds", timer ? CeilToInt(timer->Timer()->TimeLeft()) : 0}};
}

/// The daily orders of the board, easy first; null while they are locked or off the board.
const StateField kDailies("dailies", []() -> Value {
    const Ref<TasksController> orders = TasksController::Instance();
    if (!orders || !orders->DailyBoxes()) return {};
    Value::List dailies;
    for (const auto& box : *orders->DailyBoxes()) dailies.push_back(Describe(*box));
    return dailies;
});

} // namespace
} // namespace qb
