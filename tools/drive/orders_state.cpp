/*
 * Puts the active orders into the state, each with its room, id, object, readiness and needs. The
 * field asks whichever order holder exists for its active tasks and passes each through Describe,
 * which leaves the objectives to DescribeNeeds, the one part that other files can call.
 */
#include "drive/orders_state.hpp"

#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"

namespace qb {

Value DescribeNeeds(const std::vector<Objective>& objectives) {
    Value::List needs;
    for (const Objective& objective : objectives) {
        needs.push_back(Value::Members{
            {"key", objective.ItemKey().ToString()}, {"count", objective.Required()}, {"have", objective.Progress}});
    }
    return needs;
}

namespace {

Value Describe(const TaskBox& task) {
    return Value::Members{{"room", task.Key().room},
                          {"id", task.Key().id},
                          {"object", task.Config().RoomObject},
                          {"ready", task.ReadyToComplete()},
                          {"needs", DescribeNeeds(task.Objectives)}};
}

/// The active orders, in either scene.
const StateField kOrders("orders", []() -> Value {
    // The main orders go first; the mirror's are shown only when that controller does not exist.
    // With neither, the field is null rather than an empty list.
    Ref<TasksHolder> holder = TasksController::Instance();
    if (!holder) holder = TasksMirrorController::Instance();
    if (!holder) return {};
    Value::List orders;
    for (const auto& task : holder->ActiveTasks()) orders.push_back(Describe(*task));
    return orders;
});

} // namespace
} // namespace qb
