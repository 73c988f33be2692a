/*
 * Creates, swaps and removes board items. New ones come from a copy of the pattern set to the
 * wanted tile, and their entrance plays only if they really are on the board.
 */
#include "mechanics/producers/board_boxes.hpp"

#include "mechanics/actions/action_module.hpp"

namespace qb {

Ref<GameItem> SwapInPlace(const Ref<GameItem>& item, const GIData& pattern) {
    return GIMaster::SwapItem(item, pattern.CopyAt(item->Coordinates()));
}

Ref<GIGhost> DestroyOld(const Ref<GameItem>& item) {
    // The ghost is made first, since it needs the item that the next step removes.
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    GIMaster::Field()->RemoveItem(item);
    return ghost;
}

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
