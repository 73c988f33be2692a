#pragma once

#include "framework/startup/control_entity.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// Turns its node at a constant speed. A turn about X or Y is seen edge-on, as the node's height or width swinging
/// through zero, like a coin spun on a table.
class QBRotator : public Component {
    void Start() override { m_Scale = GetNode().LocalScale(); }
    void Update() override;

    /// Degrees a second; about Z counter-clockwise.
    float XAngularSpeed = 360;
    bool XRotation = false;
    float YAngularSpeed = 360;
    bool YRotation = false;
    float ZAngularSpeed = 360;
    bool ZRotation = true;

    /// The scale that the turns about X and Y foreshorten.
    Vec2 m_Scale{1};
    Vec2 m_Turned{0};

    DESCRIBE(QBRotator, (Component), XAngularSpeed, XRotation, YAngularSpeed, YRotation, ZAngularSpeed, ZRotation)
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
