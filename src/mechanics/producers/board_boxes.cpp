#include "mechanics/producers/board_boxes.hpp"

#include "mechanics/actions/action_module.hpp"

namespace qb {

void CreateInPlace(const GIData& pattern, Point point) {
    const Ref<GameItem> item = GIMaster::Field()->CreateItem(pattern.CopyAt(point));
    if (IsOnBoard(item)) item->DoCreate();
}

Ref<GameItem> CreateFlying(const GIData& pattern, Point point, Vec2 from) {
    const Ref<GameItem> item = GIMaster::Field()->CreateItem(pattern.CopyAt(point));
    if (IsOnBoard(item)) item->DoCreateFrom(from);
    return item;
}

} // namespace qb
