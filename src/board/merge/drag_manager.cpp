#include "board/merge/drag_manager.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/merge/merge_effects.hpp"
#include "board/tiles/tile_controller.hpp"
#include "ui/effects/shine_circle_creator.hpp"

namespace qb {
namespace {

void ShowMergeEffect(ShineCircleCreator& glows, Point point) {
    glows.Pool().Pop()->GetNode().SetPosition(TileController::GetPosition(point));
}

void HideMergeEffect(ShineCircleCreator& glows) {
    for (const Ref<MergeAllownEffect>& glow : glows.Pool().ActiveElements()) glow->Hide();
}

} // namespace

DragManager::DragManager(Ref<ShineCircleCreator> mergeGlows, Ref<ShineCircleCreator> jokerGlows)
    : m_AllowMergeEffectCreator(std::move(mergeGlows)), m_JokerMergeEffectCreator(std::move(jokerGlows)) {
    m_AllowMergeEffectCreator->Init();
    m_JokerMergeEffectCreator->Init();
    MotionController::OnItemBecomesDrag.Subscribe(this, &DragManager::AtBecomesDrag);
    MotionController::OnItemDrag.Subscribe(this, &DragManager::AtDrag);
    MotionController::OnItemDragReleased.Subscribe(this, &DragManager::AtEndsDrag);
    MotionController::OnItemDragEnd.Subscribe(this, &DragManager::HideJokerMergeEffect);
}

void DragManager::HideJokerMergeEffect() { HideMergeEffect(*m_JokerMergeEffectCreator); }

void DragManager::AtBecomesDrag(Ref<GameItem> item) { m_OverlapedPoint = item->Coordinates(); }

void DragManager::AtDrag(Ref<GameItem> item, Vec2 position) {
    const std::optional<Point> point = TileController::TryGetPoint(position);
    if (point != m_OverlapedPoint) AtOverlapedPointChange(item, point);
}

void DragManager::AtOverlapedPointChange(const Ref<GameItem>& item, std::optional<Point> point) {
    m_OverlapedPoint = point;
    HideMergeEffect(*m_AllowMergeEffectCreator);
    HideJokerMergeEffect();

    const Ref<GameItem> target = point ? GIMaster::GetItemAt(*point) : nullptr;
    if (!target || target == item || !MergeController::Instance()->CanBeMerged(target, item)) return;
    const bool isJoker = item->Config()->HasModule(GIModuleType::Joker);
    ShowMergeEffect(isJoker ? *m_JokerMergeEffectCreator : *m_AllowMergeEffectCreator, *point);
}

void DragManager::AtEndsDrag(Ref<GameItem> item) {
    HideMergeEffect(*m_AllowMergeEffectCreator);
    if (item->IsRemovingNow()) HideJokerMergeEffect();
}

} // namespace qb
