#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Names one order.
struct TaskKey {
    /// The story room, or for a holiday's order the holiday's number.
    int room = 0;
    int id = 0;

    bool operator==(const TaskKey&) const = default;

    DESCRIBE(TaskKey, (), room, id)
};

} // namespace qb
