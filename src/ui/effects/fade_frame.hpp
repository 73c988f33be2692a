#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// A blink: fades through the alphas, taking `time` for each.
struct FadeFrameParams {
    float time = 0.3f;
    /// After each cycle, unless the blink is endless.
    float delay = 0;
    std::vector<float> alphas;

    DESCRIBE(FadeFrameParams, (), time, delay, alphas)
};

/// A frame that blinks to draw the eye.
class FadeFrameBase : public Component {
public:
    void StartGlow(int loops = Tween::kForever);
    /// Leaves it at the last of its alphas.
    void StopGlow();

protected:
    void Start() override;

private:
    virtual Tween FadeTo(float alpha, float time) const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void AtGlowEnd() {}

    std::shared_ptr<FadeFrameParams> prm;
    bool glowAtStart = false;
    Tween m_Tween;

    DESCRIBE(FadeFrameBase, (Component), prm, glowAtStart)
};

/// On the board. It destroys itself after its last cycle.
class FadeFrameSR : public FadeFrameBase {
    Tween FadeTo(float alpha, float time) const override { return TweenHelper::TweenDOFade(view, alpha, time); }
    void SetAlpha(float alpha) override;
    void AtGlowEnd() override { GetNode().Destroy(); }

    Ref<SpriteRenderer> view;

    DESCRIBE(FadeFrameSR, (FadeFrameBase), view)
};

/// In the interface.
class FadeFrameUI : public FadeFrameBase {
    Tween FadeTo(float alpha, float time) const override { return TweenHelper::TweenDOFade(view, alpha, time); }
    void SetAlpha(float alpha) override;

    Ref<Image> view;

    DESCRIBE(FadeFrameUI, (FadeFrameBase), view)
};

/// Hands out blinking frames for board items.
class FadeFrameTweenBuilder : public Component {
public:
    /// The caller puts the frame in its place.
    Ref<FadeFrameSR> CreateFadeFrame(int loops);
    void StopAllFadeFrames();

private:
    Ref<FadeFrameSR> frameTemplate;
    std::vector<Ref<FadeFrameSR>> m_CreatedList;

    DESCRIBE(FadeFrameTweenBuilder, (Component), frameTemplate)
};

} // namespace qb
