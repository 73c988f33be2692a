#pragma once

#include "meta/orders/tasks_holder.hpp"

namespace qb {

/// What the tutorial asks about orders, in either scene.
class ITasksStatuses {
public:
    virtual bool IsTaskCompleted(TaskKey key) const = 0;

protected:
    ~ITasksStatuses() = default;
};

/// Answers with its scene's orders controller.
class TasksStatuses : public Component, public ITasksStatuses {
public:
    bool IsTaskCompleted(TaskKey key) const override { return controller->IsTaskCompleted(key); }

private:
    Ref<TasksHolder> controller;

    DESCRIBE(TasksStatuses, (Component), controller)
};

/// The board's orders, for what points at them in its scene.
class CoreTasksStatuses : public TasksStatuses {
    DESCRIBE(CoreTasksStatuses, (TasksStatuses))
};

/// The room's orders, for what points at them in its scene.
class MetaTasksStatuses : public TasksStatuses {
    DESCRIBE(MetaTasksStatuses, (TasksStatuses))
};

} // namespace qb
