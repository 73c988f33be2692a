#include "drive/driver.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"

namespace qb {
namespace {

Value Describe(const TaskBox& task) {
    Value::List needs;
    for (const Objective& objective : task.Objectives) {
        needs.push_back(Value::Members{
            {"key", objective.ItemKey().ToString()}, {"count", objective.Required()}, {"have", objective.Progress}});
    }
    return Value::Members{{"room", task.Key().room},
                          {"id", task.Key().id},
                          {"object", task.Config().RoomObject},
                          {"ready", task.ReadyToComplete()},
                          {"needs", std::move(needs)}};
}

/// The active orders, in either scene.
const StateField kOrders("orders", []() -> Value {
    Ref<TasksHolder> holder = TasksController::Instance();
    if (!holder) holder = TasksMirrorController::Instance();
    if (!holder) return {};
    Value::List orders;
    for (const auto& task : holder->ActiveTasks()) orders.push_back(Describe(*task));
    return orders;
});

} // namespace
} // namespace qb
