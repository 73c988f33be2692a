#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// A notification dot that hops to `a` and lands on `b`, over and over, with a rest between hops.
class RedDotTweener : public Component {
public:
    void StartTween();

protected:
    void Start() override;
    void OnEnable() override { m_Tween.Play(); }
    void OnDisable() override { m_Tween.Pause(); }

private:
    Ref<Node> dot, a, b;
    /// Of each move, and of each squash.
    float time = 0, time2 = 0;
    float initDelay = 0;
    float jumpDelay = 0;
    Tween m_Tween;

    DESCRIBE(RedDotTweener, (Component), dot, a, b, time, time2, initDelay, jumpDelay)
};

/// A dot that hops between two places without a rest.
class RedDot2 : public Component {
    void Start() override;

    Ref<Node> dot, target, target2;
    float time = 0, time2 = 0;

    DESCRIBE(RedDot2, (Component), dot, target, target2, time, time2)
};

} // namespace qb
