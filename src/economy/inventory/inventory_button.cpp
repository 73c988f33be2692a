/*
 * Passes on taps on the storage button and animates it during a drag. The motion controller's
 * static events drive the animation: a new drag resets everything, each move tests the position
 * against the field and the button, and a release takes both effects back. Two flags remember the
 * last state, so that a stream of moves does not keep restarting the tweens.
 */
#include "economy/inventory/inventory_button.hpp"

#include "board/input/motion_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using TweenHelper::TweenDoScale;

REGISTER(InventoryButton);
REGISTER(InventoryButtonEffector);

void InventoryButton::Awake() {
    button->OnClick.Subscribe(this, [this] { OnClick(); });
}

float InventoryButtonEffector::ReolutionTriggerDistance::GetDistance(ResolutionType type) const {
    if (type == ResolutionType::IPad) return effectTriggerIpadMagnitude;
    return type == ResolutionType::Old ? effectTriggerOldMagnitude : effectTriggerNormalMagnitude;
}

void InventoryButtonEffector::Init() {
    // Until this call the trigger distance is 0 and nothing counts as near.
    Adaptate(ResolutionAdapterMaster::Resolution());
    MotionController::OnItemBecomesDrag.Subscribe(this, [this](const Ref<GameItem>&) { SetDefault(); });
    MotionController::OnItemDrag.Subscribe(this, [this](const Ref<GameItem>&, Vec2 position) { AtDrag(position); });
    MotionController::OnItemDragReleased.Subscribe(this, [this](const Ref<GameItem>&) {
        DoSizeTween(false);
        DoEffectTween(false);
    });
}

void InventoryButtonEffector::DoCatchDrop() {
    DoEffectTween(false);
    // With the flag cleared, a release that follows finds no change and leaves the bounce running.
    m_OutOfField = false;
    m_SizeTween.Kill();
    m_SizeTween = Tweens::NewSequence().Append(TweenDoScale(button, 0.7f, 0.2f)).Append(TweenDoScale(button, 1, 0.3f));
}

void InventoryButtonEffector::SetDefault() {
    m_OutOfField = m_InTrigger = false;
    m_SizeTween.Kill();
    m_EffectTween.Kill();
    button->SetLocalScale(1);
    effect->SetLocalScale(1);
    effect->SetActive(false);
}

void InventoryButtonEffector::AtDrag(Vec2 position) {
    if (!m_DragListenEnabled) return;
    const Vec2 offset = position - button->Position();
    const bool isOutside = !TileController::IsPointInField(position);
    DoSizeTween(isOutside);
    // Both sides are squares, which spares a root: a magnitude of 4 means a distance under 2.
    DoEffectTween(isOutside && offset.x * offset.x + offset.y * offset.y < m_EffectTriggerMagnitude);
}

void InventoryButtonEffector::DoSizeTween(bool big) {
    if (std::exchange(m_OutOfField, big) == big) return;
    m_SizeTween.Kill();
    m_SizeTween = TweenDoScale(button, big ? maxScale : 1, sizeTime);
}

void InventoryButtonEffector::DoEffectTween(bool show) {
    if (std::exchange(m_InTrigger, show) == show) return;
    // A hide still running is dropped with its completion, which would otherwise switch the effect
    // off after it is shown again.
    m_EffectTween.Kill();
    m_EffectTween = TweenDoScale(effect, show ? 1.f : 0.f, effectShowTime);
    if (show) {
        effect->SetActive(true);
    } else {
        m_EffectTween.OnComplete({this, [this] { effect->SetActive(false); }});
    }
}

} // namespace qb
