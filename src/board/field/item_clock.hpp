#pragma once

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "framework/time/tween_timer.hpp"

namespace qb {

/// The small dial on an item that is counting down.
class ItemClock : public Component {
public:
    const Ref<Node>& Root() const { return root; }
    float Alpha() const { return alphaGroup->alpha; }
    void SetAlpha(float alpha) { alphaGroup->alpha = alpha; }

    TimerStatus ActualTimerInfo() const { return m_ActualTimerInfo; }
    void SetTimerInfo(TimerStatus status);

    /// The dial rocks and pulses while its countdown is sped up.
    void SetSpedUp(bool isSpedUp);

private:
    Ref<Image> fill;
    Ref<Node> arrow;
    Ref<Node> root;
    Ref<CanvasGroup> alphaGroup;

    TimerStatus m_ActualTimerInfo;
    Tween m_SpeedUpTween;

    DESCRIBE(ItemClock, (Component), fill, arrow, root, alphaGroup)
};

} // namespace qb
