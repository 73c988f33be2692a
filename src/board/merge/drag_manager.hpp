#pragma once

#include <optional>

#include "board/field/game_item.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace qb {

class ShineCircleCreator;

/// Lights the tile under a dragged item whenever dropping it there would merge. Jokers have a glow of their own. Any
/// other tile that the item would land on is lit more softly.
class DragManager : public Object {
public:
    /// The drop tile is lit under the dragged item, wherever it would land.
    DragManager(Ref<ShineCircleCreator> mergeGlows, Ref<ShineCircleCreator> jokerGlows, Ref<SpriteRenderer> dropTile);

    /// A joker's glow outlasts the drop, until the joker's merge has played.
    void HideJokerMergeEffect();

private:
    void AtBecomesDrag(Ref<GameItem> item);
    void AtDrag(Ref<GameItem> item, Vec2 position);
    void AtOverlapedPointChange(const Ref<GameItem>& item, std::optional<Point> point);
    void AtEndsDrag(Ref<GameItem> item);
    /// Lights the tile, or none.
    void ShowDropTile(std::optional<Point> point, Point start);

    Ref<ShineCircleCreator> m_AllowMergeEffectCreator;
    Ref<ShineCircleCreator> m_JokerMergeEffectCreator;
    Ref<SpriteRenderer> m_DropTile;
    Tween m_DropTileTween;
    /// Nothing while the pointer is off the field.
    std::optional<Point> m_OverlapedPoint;
    /// Where the drag began.
    Point m_StartPoint;
};

} // namespace qb
