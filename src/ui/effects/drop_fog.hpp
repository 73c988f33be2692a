#pragma once

#include "framework/util/smart_pool.hpp"

namespace qb {

/// A puff of dust that goes back to its pool by itself.
class DropFog : public Component, public IPoolReturner {
    void OnEnable() override { StartRoutine(Live()); }
    Routine Live();

    float lifeTime = 0;

    DESCRIBE(DropFog, (Component), lifeTime)
};

/// Raises dust where an item lands.
class DropFogCreator : public Component {
public:
    void CreateFog(Vec2 position) { m_EffectPool.Pop()->GetNode().SetPosition(position + offset); }
    SmartPool<DropFog>& Pool() { return m_EffectPool; }

private:
    void Awake() override { m_EffectPool = SmartPool<DropFog>(fogTemplate, GetNode()); }

    Ref<DropFog> fogTemplate;
    Vec2 offset;
    SmartPool<DropFog> m_EffectPool;

    DESCRIBE(DropFogCreator, (Component), fogTemplate, offset)
};

} // namespace qb
