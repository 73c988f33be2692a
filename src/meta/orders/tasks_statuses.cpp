/*
 * Registers two scene beans under one interface, so a caller asks without naming either class.
 */
#include "meta/orders/tasks_statuses.hpp"

#include "framework/injection/markers.hpp"

namespace qb {

REGISTER(CoreTasksStatuses, SceneBeanController{}, Implements<ITasksStatuses>());
REGISTER(MetaTasksStatuses, SceneBeanController{}, Implements<ITasksStatuses>());

} // namespace qb
