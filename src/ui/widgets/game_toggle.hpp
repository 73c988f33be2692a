#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// An on/off switch with a sliding knob. The template is "Ui/Switch".
class GameToggle : public Component, public IPointerClickHandler {
public:
    bool Value() const { return m_Value; }
    /// At once, and without the event.
    void SetValue(bool value);
    /// What a tap does.
    void DoChangeValue();

    Event<bool> OnValueChange;

private:
    void OnPointerClick(const PointerEvent&) override { DoChangeValue(); }
    void OnDisable() override { m_ChangeTween.Complete(); }
    void Store(bool value);
    Vec2 KnobPosition() const { return (m_Value ? b : a)->AnchoredPosition(); }

    Ref<Node> knob;
    Ref<Image> back;
    /// Where the knob rests when off and when on.
    Ref<Node> a, b;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> notPressedSprite;
    float changeTime = 0;
    Tween m_ChangeTween;
    bool m_Value = false;

    DESCRIBE(GameToggle, (Component), knob, back, a, b, pressedSprite, notPressedSprite, changeTime)
};

} // namespace qb
