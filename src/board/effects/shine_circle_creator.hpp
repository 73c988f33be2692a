#pragma once

#include "framework/util/smart_pool.hpp"

namespace qb {

class MergeAllownEffect;

/// Keeps the shines that mark a merge target during a drag.
class ShineCircleCreator : public Component {
public:
    void Init();
    SmartPool<MergeAllownEffect>& Pool() { return m_EffectPool; }

private:
    void AtPop(const Ref<MergeAllownEffect>& effect) const;

    Ref<MergeAllownEffect> shineTemplate;
    float circleSize = 1;
    float raySize = 1;
    SmartPool<MergeAllownEffect> m_EffectPool;

    DESCRIBE(ShineCircleCreator, (Component), shineTemplate, circleSize, raySize)
};

} // namespace qb
