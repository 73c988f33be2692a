#include "ui/effects/rotators.hpp"

namespace qb {

REGISTER(QBRotator);
REGISTER(Rotator);

void QBRotator::Update() {
    if (!ZRotation) return;
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + ZAngularSpeed * Time::Delta(), 360.0f));
}

void Rotator::Activate() {
    m_Tween.Kill();
    m_Tween = TweenHelper::TweenDORotate(GetNode(), -360, m_Duration, RotateMode::Beyond360)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::kForever)
                  .SetLink(this);
}

} // namespace qb
