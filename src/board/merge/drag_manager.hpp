#pragma once

#include <optional>

#include "board/field/game_item.hpp"

namespace qb {

class ShineCircleCreator;

/// Lights the tile under a dragged item whenever dropping it there would merge. Jokers have a glow of their own.
class DragManager : public Object {
public:
    DragManager(Ref<ShineCircleCreator> mergeGlows, Ref<ShineCircleCreator> jokerGlows);

    /// A joker's glow outlasts the drop, until the joker's merge has played.
    void HideJokerMergeEffect();

private:
    void AtBecomesDrag(Ref<GameItem> item);
    void AtDrag(Ref<GameItem> item, Vec2 position);
    void AtOverlapedPointChange(const Ref<GameItem>& item, std::optional<Point> point);
    void AtEndsDrag(Ref<GameItem> item);

    Ref<ShineCircleCreator> m_AllowMergeEffectCreator;
    Ref<ShineCircleCreator> m_JokerMergeEffectCreator;
    /// Nothing while the pointer is off the field.
    std::optional<Point> m_OverlapedPoint;
};

} // namespace qb
