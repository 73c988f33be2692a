#pragma once

#include "framework/startup/control_entity.hpp"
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

/// A spinner that shows for as long as its scene is starting.
class RadialLoader : public Component, public IControlEntity {
public:
    OperationStatus PreInit() override;
    OperationStatus PostInit() override;
    void StartTween();

private:
    Ref<Node> m_Circle;
    Tween m_Tween;

    DESCRIBE(RadialLoader, (Component), m_Circle)
};

} // namespace qb
