/*
 * Plays a currency icon's bounce or warning pulse as a chain of scale steps, each new chain
 * replacing the one before.
 */
#include "economy/indicators/currency_icon_animator.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(MoneyCurrncyIconAnimator);

void MoneyCurrncyIconAnimator::Ping() {
    effect->Play();
    Play({{0.6f, 0.15f, Ease::OutQuad}, {1.3f, 0.2f}, {1, 0.2f}});
}

void MoneyCurrncyIconAnimator::PingAlert() {
    Play({{1.4f, 0.2f, Ease::OutSine}, {1.25f, 0.15f}, {1.4f, 0.15f}, {1, 0.15f, Ease::InSine}});
}

void MoneyCurrncyIconAnimator::Play(std::initializer_list<Step> steps) {
    // A killed chain leaves the icon at a scale between steps; both lists end at 1, so the next
    // one restores it.
    m_PingTween.Kill();
    m_PingTween = Tweens::NewSequence().SetLink(this);
    for (const auto& [scale, time, ease] : steps) {
        m_PingTween.Append(TweenHelper::TweenDoScale(currencyIcon->GetNode(), scale, time).SetEase(ease));
    }
}

} // namespace qb
