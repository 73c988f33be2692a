#pragma once

#include "engine/tween/tween.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace qb {

/// A counter's icon: the target of flying icons, and their welcome.
class CurrencyIconAnimator : public Component {
public:
    Ref<Node> Anchor() const { return anchor; }
    /// An icon has arrived.
    virtual void Ping() = 0;
    /// A purchase failed for lack of this currency.
    virtual void PingAlert() = 0;

private:
    Ref<Node> anchor;

    DESCRIBE(CurrencyIconAnimator, (Component), anchor)
};

/// Bounces a currency's icon, with its sparkle, when an amount lands in it, and pulses it as a warning.
class MoneyCurrncyIconAnimator : public CurrencyIconAnimator {
public:
    void Ping() override;
    void PingAlert() override;

private:
    struct Step {
        float scale, time;
        Ease ease = Ease::InOutSine;
    };
    void Play(std::initializer_list<Step> steps);

    Ref<Image> currencyIcon;
    Ref<ParticleSystem> effect;
    Tween m_PingTween;

    DESCRIBE(MoneyCurrncyIconAnimator, (CurrencyIconAnimator), currencyIcon, effect)
};

} // namespace qb
