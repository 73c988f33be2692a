#pragma once

#include "board/field/gi_ghost.hpp"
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

/// The item's saved state of one module. An item that has none yet is given one, which `fill` prepares.
template <class State>
std::shared_ptr<State> GetOrAddDefaultModuleData(const GameItem& item, std::invocable<State&> auto fill) {
    const bool isNew = !item.Data()->HasModule<State>();
    const auto state = item.Data()->GetOrAddModule<State>();
    if (isNew) fill(*state);
    return state;
}

/// Replaces the item by a copy of the pattern, which also takes its place on the info panel and under the finger.
Ref<GameItem> SwapInPlace(const Ref<GameItem>& item, const GIData& pattern);
/// Takes the item off the board, and leaves its picture for an effect to play with.
Ref<GIGhost> DestroyOld(const Ref<GameItem>& item);
/// Creates a copy of the pattern on a tile, where it pops in.
void CreateInPlace(const GIData& pattern, Point point);
/// Creates a copy of the pattern on a tile, to which it jumps from a place in the world. Empty for an unknown type.
Ref<GameItem> CreateFlying(const GIData& pattern, Point point, Vec2 from);

} // namespace qb
