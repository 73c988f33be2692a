#pragma once

#include "drive/driver.hpp"
#include "meta/orders/task_box.hpp"

namespace qb {

/// What an order asks for, as `state` shows it: `[{key, count, have}]`.
Value DescribeNeeds(const std::vector<Objective>& objectives);

} // namespace qb
