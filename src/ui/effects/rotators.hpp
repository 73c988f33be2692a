#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// Turns its node at a constant speed.
class QBRotator : public Component {
    void Update() override;

    /// Degrees a second, counter-clockwise.
    float ZAngularSpeed = 360;
    bool ZRotation = true;

    DESCRIBE(QBRotator, (Component), ZAngularSpeed, ZRotation)
};

/// Turns its node clockwise while activated.
class Rotator : public Component {
public:
    void Activate();
    void Deactivate() { m_Tween.Kill(); }

private:
    /// Of one turn.
    float m_Duration = 10;
    Tween m_Tween;

    DESCRIBE(Rotator, (Component), m_Duration)
};

} // namespace qb
