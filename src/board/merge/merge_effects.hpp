#pragma once

#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"
#include "framework/util/smart_pool.hpp"

namespace qb {

/// The glow under an item that the dragged one would merge with. It scales in when taken from its pool.
class MergeAllownEffect : public Component, public IPoolReturner, public IPoolPopListener {
public:
    void SetCircleSize(float size);
    void SetRaySize(float size);
    /// Scales out and goes back to its pool.
    void Hide();

    void OnPopFromPool() override;

private:
    float m_ShowTime = 0.4f;
    float m_TargetScale = 5;
    float m_SpeedMultiplier = 1;
    std::vector<Ref<Node>> raysObjects;
    std::vector<Ref<Node>> cirecleObjects;

    Tween m_ShowTween;
    bool m_IsHiding = false;

    DESCRIBE(MergeAllownEffect, (Component), m_ShowTime, m_TargetScale, m_SpeedMultiplier, raysObjects, cirecleObjects)
};

/// The burst where a booster acts. Its clip must end with the event "AtAnimationEnd".
class MergeAnimation : public Component, public IPoolReturner, public IAnimationListener {
public:
    /// Called once, when the burst has ended.
    Callback<> AnimationPlayed;

    void OnAnimationEvent(std::string_view name) override;

    DESCRIBE(MergeAnimation, (Component))
};

/// Hands out bursts: `<MergeEffectsPool mergeEffectPrefab="Board/MergeBurst"/>`.
class MergeEffectsPool : public Component {
public:
    void Init();
    Ref<MergeAnimation> PopItem(Vec2 position);

private:
    Ref<MergeAnimation> m_MergeEffectPrefab;
    SmartPool<MergeAnimation> m_EffectsPool;

    DESCRIBE(MergeEffectsPool, (Component), m_MergeEffectPrefab)
};

} // namespace qb
