/*
 * Follows a drag through the events of MotionController and lights the tile under the item. The
 * start of the drag records its tile, each move is reduced to a tile, and only a change of tile
 * redraws the lights: the old glows are hidden, the drop tile is moved, and a glow is added if
 * MergeController would accept the drop. The release puts out the rest but leaves a joker's glow,
 * unless the joker is already being removed.
 */
#include "board/merge/drag_manager.hpp"

#include "board/effects/shine_circle_creator.hpp"
#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/merge/merge_effects.hpp"
#include "board/tiles/tile_controller.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

void ShowMergeEffect(ShineCircleCreator& glows, Point point) {
    glows.Pool().Pop()->GetNode().SetPosition(TileController::GetPosition(point));
}

void HideMergeEffect(ShineCircleCreator& glows) {
    for (const Ref<MergeAllownEffect>& glow : glows.Pool().ActiveElements()) glow->Hide();
}

} // namespace

DragManager::DragManager(Ref<ShineCircleCreator> mergeGlows, Ref<ShineCircleCreator> jokerGlows,
                         Ref<SpriteRenderer> dropTile)
    : m_AllowMergeEffectCreator(std::move(mergeGlows)),
      m_JokerMergeEffectCreator(std::move(jokerGlows)),
      m_DropTile(std::move(dropTile)) {
    m_AllowMergeEffectCreator->Init();
    m_JokerMergeEffectCreator->Init();
    MotionController::OnItemBecomesDrag.Subscribe(this, &DragManager::AtBecomesDrag);
    MotionController::OnItemDrag.Subscribe(this, &DragManager::AtDrag);
    MotionController::OnItemDragReleased.Subscribe(this, &DragManager::AtEndsDrag);
    MotionController::OnItemDragEnd.Subscribe(this, &DragManager::HideJokerMergeEffect);
}

void DragManager::HideJokerMergeEffect() { HideMergeEffect(*m_JokerMergeEffectCreator); }

void DragManager::AtBecomesDrag(Ref<GameItem> item) {
    m_StartPoint = item->Coordinates();
    // Counting the item's own tile as already visited means that nothing is lit until the pointer
    // leaves it.
    m_OverlapedPoint = m_StartPoint;
}

void DragManager::AtDrag(Ref<GameItem> item, Vec2 position) {
    const std::optional<Point> point = TileController::TryGetPoint(position);
    // An empty optional differs from every point, so leaving the field is a change too and puts
    // the lights out.
    if (point != m_OverlapedPoint) AtOverlapedPointChange(item, point);
}

void DragManager::AtOverlapedPointChange(const Ref<GameItem>& item, std::optional<Point> point) {
    m_OverlapedPoint = point;
    HideMergeEffect(*m_AllowMergeEffectCreator);
    HideJokerMergeEffect();
    ShowDropTile(point, m_StartPoint);

    const Ref<GameItem> target = point ? GIMaster::GetItemAt(*point) : nullptr;
    // Back over its starting tile, the item may find itself as the target, which must not count as
    // a merge.
    if (!target || target == item || !MergeController::Instance()->CanBeMerged(target, item)) return;
    const bool isJoker = item->Config()->HasModule(GIModuleType::Joker);
    ShowMergeEffect(isJoker ? *m_JokerMergeEffectCreator : *m_AllowMergeEffectCreator, *point);
}

void DragManager::ShowDropTile(std::optional<Point> point, Point start) {
    if (!m_DropTile) return;
    // Killed even when the tile is about to be hidden, or a quick move to the next tile would
    // leave two tweens scaling the same node.
    m_DropTileTween.Kill();
    const bool show = point && *point != start;
    m_DropTile->SetActive(show);
    if (!show) return;
    const float size = TileController::Instance()->TileSize();
    m_DropTile->size = Vec2{size, size};
    const Ref<Node> node(m_DropTile->GetNode());
    node->SetPosition(TileController::GetPosition(*point));
    // It settles onto the tile as the item comes over it.
    m_DropTileTween = TweenHelper::TweenDoScale(node, Vec2{0.85f, 0.85f}, Vec2{1, 1}, 0.12f)
                          .SetEase(Ease::OutBack)
                          .SetLink(m_DropTile)
                          .Play();
}

void DragManager::AtEndsDrag(Ref<GameItem> item) {
    ShowDropTile(std::nullopt, m_StartPoint);
    HideMergeEffect(*m_AllowMergeEffectCreator);
    // Otherwise the glow waits for OnItemDragEnd or for a call from MergeController.
    if (item->IsRemovingNow()) HideJokerMergeEffect();
}

} // namespace qb
