#pragma once

#include "board/field/gi_master.hpp"

namespace qb {

/// Every box of one class or role on the board, in the field's order. It is a snapshot.
template <class Box>
std::vector<std::shared_ptr<Box>> BoxesOnBoard() {
    std::vector<std::shared_ptr<Box>> boxes;
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) {
        for (auto& box : item->GetBoxes<Box>()) boxes.push_back(std::move(box));
    }
    return boxes;
}

/// Those of them whose timer runs.
template <class Box>
std::vector<std::shared_ptr<Box>> RunningBoxesOnBoard() {
    auto boxes = BoxesOnBoard<Box>();
    std::erase_if(boxes, [](const auto& box) { return !box->GetActiveTimer(); });
    return boxes;
}

/// Creates a copy of the pattern on a tile, where it pops in.
void CreateInPlace(const GIData& pattern, Point point);
/// Creates a copy of the pattern on a tile, to which it jumps from a place in the world. Empty for an unknown type.
Ref<GameItem> CreateFlying(const GIData& pattern, Point point, Vec2 from);

} // namespace qb
