#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A hand placed in a scene that shows a gesture once, the first time it is switched on: it appears, presses, carries
/// its ring to the target and lets go there.
class TutorialHand : public Component {
public:
    /// Whether it has played, or is playing.
    bool HasPlayed() const { return m_Played; }

private:
    void OnEnable() override;
    /// Out of sight while a window covers its target.
    void LateUpdate() override;
    void OnDestroy() override { m_Tween.Kill(); }

    Ref<Node> hand;
    Ref<Node> ellipse;
    Ref<Node> target;
    Ref<Image> handsr;
    Ref<Image> ellipsesr;
    /// How long a press and a release take.
    float time = 0.3f;
    float timeFly = 0.8f;

    Tween m_Tween;
    bool m_Played = false;

    DESCRIBE(TutorialHand, (Component), hand, ellipse, target, handsr, ellipsesr, time, timeFly)
};

} // namespace qb
