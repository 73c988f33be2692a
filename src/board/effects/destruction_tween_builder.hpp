#pragma once

#include "engine/animation/animator.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GIGhost;

/// Makes the ghost of a destroyed item wobble away in a puff of smoke. The caller destroys the ghost.
class DestructionTweenBuilder : public Component {
public:
    Tween BuildTween(const Ref<GIGhost>& ghost);

private:
    /// Of each scale step.
    float time = 0.14f;
    /// The fade's length as a share of all the steps together.
    float fadeTimeMul = 1;
    Ease fadeEase = Ease::InSine;
    Ref<Node> smokeTemplate;
    /// The ghost's successive scales.
    std::vector<Vec2> jamks;

    DESCRIBE(DestructionTweenBuilder, (Component), time, fadeTimeMul, fadeEase, smokeTemplate, jamks)
};

/// Removes the smoke when its clip raises "Destroy".
class DestructionAnimUnit : public Component, public IAnimationListener {
public:
    void Destroy() { GetNode().Destroy(); }

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == "Destroy") Destroy();
    }

    DESCRIBE(DestructionAnimUnit, (Component))
};

} // namespace qb
