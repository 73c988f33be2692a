#include "board/merge/drag_manager.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/motion_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/merge/merge_effects.hpp"
#include "board/tiles/tile_controller.hpp"
#include "ui/effects/shine_circle_creator.hpp"

namespace qb {
namespace {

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
    if (std::exchange(m_OverlapedPoint, point) == point) return;
    HideMergeEffect(*m_AllowMergeEffectCreator);
    HideJokerMergeEffect();

    const Ref<GameItem> target = GIMaster::GetItemUnder(position);
    if (!target || target == item || !MergeController::Instance()->CanBeMerged(target, item)) return;
    const auto& glows = item->Config()->HasModule(GIModuleType::Joker) ? m_JokerMergeEffectCreator : m_AllowMergeEffectCreator;
    glows->Pool().Pop()->GetNode().SetPosition(TileController::GetPosition(*point));
}

void DragManager::AtEndsDrag(Ref<GameItem> item) {
    HideMergeEffect(*m_AllowMergeEffectCreator);
    if (item->IsRemovingNow()) HideJokerMergeEffect();
}

} // namespace qb
