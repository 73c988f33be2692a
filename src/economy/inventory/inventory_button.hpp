#pragma once

#include "board/input/pointer_listener.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "ui/widgets/resolution_adapter.hpp"

namespace qb {

/// The storage's heads-up button, which is also where items are dropped.
class InventoryButton : public Component {
public:
    Event<> OnClick;

    bool IsHover() const { return pointerListener->IsPointerOver(); }

private:
    void Awake() override;

    Ref<Button> button;
    Ref<PointerListener> pointerListener;

    DESCRIBE(InventoryButton, (Component), button, pointerListener)
};

/// Invites a drop: the button grows while an item is dragged outside the field, and shines when the item comes near.
class InventoryButtonEffector : public Component, public IResolutionAdapter {
public:
    /// How near is near on each shape of screen, as the square of a distance in the world.
    struct ReolutionTriggerDistance {
        float effectTriggerNormalMagnitude = 0, effectTriggerOldMagnitude = 0, effectTriggerIpadMagnitude = 0;

        float GetDistance(ResolutionType type) const;

        DESCRIBE(ReolutionTriggerDistance, (), effectTriggerNormalMagnitude, effectTriggerOldMagnitude,
                 effectTriggerIpadMagnitude)
    };

    void Init();
    void Adaptate(ResolutionType type) override { m_EffectTriggerMagnitude = triggerDistances.GetDistance(type); }
    /// Off for an item that cannot be stored.
    void SetDragListenEnabled(bool enabled) { m_DragListenEnabled = enabled; }
    /// Bounces.
    void DoCatchDrop();

private:
    void SetDefault();
    void AtDrag(Vec2 position);
    // Each animates only a change.
    void DoSizeTween(bool big);
    void DoEffectTween(bool show);

    Ref<Node> button;
    Ref<Node> effect;
    float maxScale = 1.3f;
    float sizeTime = 0.3f;
    float effectShowTime = 0.3f;
    ReolutionTriggerDistance triggerDistances;

    Tween m_SizeTween, m_EffectTween;
    float m_EffectTriggerMagnitude = 0;
    bool m_OutOfField = false;
    bool m_InTrigger = false;
    bool m_DragListenEnabled = false;

    DESCRIBE(InventoryButtonEffector, (Component), button, effect, maxScale, sizeTime, effectShowTime, triggerDistances)
};

} // namespace qb
