/*
 * Spins nodes in three ways: frame by frame from the elapsed time, by a tween that is switched on
 * and off, and as a loading circle shown in PreInit and hidden in PostInit. The two tween versions
 * share one endless clockwise turn and kill their previous tween before starting another.
 */
#include "ui/effects/rotators.hpp"

namespace qb {
namespace {

Tween SpinClockwise(const Ref<Node>& node, float turnTime) {
    // An angle of -360 is the same pose as 0, so without Beyond360 the shortest way there would be
    // no turn at all.
    return TweenHelper::TweenDORotate(node, -360, turnTime, RotateMode::Beyond360)
        .SetLoops(Tween::kForever)
        .SetLink(node);
}

} // namespace

REGISTER(QBRotator);
REGISTER(Rotator);
REGISTER(RadialLoader, Stage{PhaseM3, 20});

void QBRotator::Update() {
    Node& node = GetNode();
    if (ZRotation) node.SetLocalRotation(std::fmod(node.LocalRotation() + ZAngularSpeed * Time::Delta(), 360.0f));
    if (!XRotation && !YRotation) return;
    if (XRotation) m_Turned.x = std::fmod(m_Turned.x + XAngularSpeed * Time::Delta(), 360.0f);
    if (YRotation) m_Turned.y = std::fmod(m_Turned.y + YAngularSpeed * Time::Delta(), 360.0f);
    // A turn about X tilts the height away from the camera, one about Y the width.
    node.SetLocalScale(m_Scale * Vec2{std::cos(Radians(m_Turned.y)), std::cos(Radians(m_Turned.x))});
}

void Rotator::Activate() {
    m_Tween.Kill();
    m_Tween = SpinClockwise(GetNode(), m_Duration).SetEase(Ease::Linear);
}

OperationStatus RadialLoader::PreInit() {
    StartTween();
    return {};
}

OperationStatus RadialLoader::PostInit() {
    m_Tween.Kill();
    m_Circle->SetActive(false);
    return {};
}

void RadialLoader::StartTween() {
    constexpr float kTurnTime = 10;
    m_Tween.Kill();
    m_Circle->SetActive(true);
    m_Tween = SpinClockwise(m_Circle, kTurnTime);
}

} // namespace qb
