/*
 * Flips a switch at once or by a tween; both ways go through `Store`, which sets the value before
 * `KnobPosition` reads it.
 */
#include "ui/widgets/game_toggle.hpp"

namespace qb {

REGISTER(GameToggle);

void GameToggle::SetValue(bool value) {
    Store(value);
    knob->SetAnchoredPosition(KnobPosition());
}

void GameToggle::DoChangeValue() {
    Store(!m_Value);
    m_ChangeTween = TweenHelper::TweenDOAnchorPos(knob, KnobPosition(), changeTime);
    OnValueChange(m_Value);
}

void GameToggle::Store(bool value) {
    // A tween left running would go on moving the knob after `SetValue` has placed it.
    m_ChangeTween.Kill();
    m_Value = value;
    back->sprite = value ? pressedSprite : notPressedSprite;
}

} // namespace qb
