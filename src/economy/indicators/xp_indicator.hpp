#pragma once

#include "economy/indicators/currency_indicators.hpp"
#include "engine/ui/image.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

class XpCurrencyController;

/// One beat of a star that waits to be collected; the caller loops it.
class XPStarGlowTween : public Component {
public:
    Sequence BuildGlowTween(const Ref<Node>& target) const;
    Sequence BuildStarTween(const Ref<Node>& target) const;

private:
    float min_glow_scale = 0.75f;
    float min_size_time = 0.6f;
    float rotationStar_min = -14, rotationStar_max = 14, rotationStar_start = 0;
    RotateMode modeRotateStar = RotateMode::Shortest;
    /// Of a quarter of the star's swing.
    float duration = 0.25f;

    DESCRIBE(XPStarGlowTween, (Component), min_glow_scale, min_size_time, rotationStar_min, rotationStar_max,
             rotationStar_start, modeRotateStar, duration)
};

/// The level and its bar. A full bar glows and rocks its star, to say that a level-up waits.
class XpIndicator : public CurrencyIndicator {
public:
    // At once.
    void SetAll(int xp, int th, int level);
    void SetLevel(int level) { levelLabel->text = std::to_string(level); }
    void SetXpTreshold(int th);
    void SetValue(int value) override;

    // Animated.
    void DoSetAll(int xp, int th, int level);
    void DoValue(int value);
    /// From full down to the present share.
    void DoUnfill() { AnimateFrom(1); }

    bool IsCompleteState() const { return m_IsCompleteState; }

private:
    ICurrencyController& Wallet() const override;
    float Share() const;
    void AnimateFrom(float share);
    void Settle();
    void SetFillPercent(float percent);
    void ValidateState(float percent);
    void ValidateLabels() const;
    void ActivateCompleteState();
    void ActivateNormalState();
    void ShowCompleteParts(bool isComplete);

    Ref<Image> progress;
    Ref<Image> star;
    Ref<Text> levelLabel;
    /// Rides on the bar's end.
    Ref<Node> glow;
    Ref<Image> completePartImage;
    Ref<Image> glowStarImage;
    /// Optional: asks in words for a tap, while a level can be collected.
    Ref<Node> levelUpHint;
    /// Optional: the experience in numbers, which give way to the hint.
    Ref<Text> progressLabel;
    float tweenTime = 0.4f;
    Ref<XPStarGlowTween> currencyAnimator;
    Inject<XpCurrencyController> m_XpCurrencyController;

    int m_Treshold = 0;
    int m_Xp = 0;
    bool m_IsCompleteState = false;
    Tween m_ValueTween;
    std::array<Tween, 3> m_StateTweens;

    DESCRIBE(XpIndicator, (CurrencyIndicator), progress, star, levelLabel, glow, completePartImage, glowStarImage,
             levelUpHint, progressLabel, tweenTime, currencyAnimator, m_XpCurrencyController)
};

} // namespace qb
