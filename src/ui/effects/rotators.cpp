#include "ui/effects/rotators.hpp"

namespace qb {
namespace {

Tween SpinClockwise(const Ref<Node>& node, float turnTime) {
    return TweenHelper::TweenDORotate(node, -360, turnTime, RotateMode::Beyond360).SetLoops(Tween::kForever).SetLink(node);
}

} // namespace

REGISTER(QBRotator);
REGISTER(Rotator);
REGISTER(RadialLoader, Stage{PhaseM3, 20});

void QBRotator::Update() {
    if (!ZRotation) return;
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + ZAngularSpeed * Time::Delta(), 360.0f));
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
