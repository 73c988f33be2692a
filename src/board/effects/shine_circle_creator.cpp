/*
 * Init creates the pool of shines and must run before the pool is used; a shine popped from it
 * gets the configured circle and ray sizes.
 */
#include "board/effects/shine_circle_creator.hpp"

#include "board/merge/merge_effects.hpp"

namespace qb {

REGISTER(ShineCircleCreator);

void ShineCircleCreator::Init() {
    m_EffectPool = SmartPool<MergeAllownEffect>(shineTemplate, GetNode());
    m_EffectPool.OnItemPop.Subscribe(this, &ShineCircleCreator::AtPop);
}

void ShineCircleCreator::AtPop(const Ref<MergeAllownEffect>& effect) const {
    effect->SetCircleSize(circleSize);
    effect->SetRaySize(raySize);
}

} // namespace qb
