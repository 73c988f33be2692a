/*
 * Collects item keys from the scene's saved board and its active orders, looking both sources up
 * anew on each call. A source that is absent gives an empty list, not an error.
 */
#include "meta/orders/sale_sources.hpp"

#include "board/field/board_data.hpp"
#include "engine/scene/world.hpp"
#include "meta/orders/tasks_holder.hpp"

namespace qb {

std::vector<GIKey> SaleSources::OpenProducers() {
    const Ref<BoardDataController> board = World::Find<BoardDataController>();
    if (!board || !board->HasData()) return {};
    return OpenProducersOf(board->Data().datas);
}

std::vector<GIKey> SaleSources::OrderItems() {
    const Ref<TasksHolder> orders = World::Find<TasksHolder>();
    return orders ? orders->ActiveTasksRewqardKey() : std::vector<GIKey>{};
}

} // namespace qb
