/*
 * Plays the pooled glows and bursts of the board. A glow grows when popped and shrinks back into
 * its pool when hidden, while a burst waits for the event of its clip, calls its callback and
 * returns by itself. MergeEffectsPool needs Init before PopItem, which throws without a template.
 */
#include "board/merge/merge_effects.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(MergeAllownEffect);
REGISTER(MergeAnimation);
REGISTER(MergeEffectsPool);

void MergeAllownEffect::SetCircleSize(float size) {
    for (const Ref<Node>& circle : cirecleObjects) circle->SetLocalScale(size);
}

void MergeAllownEffect::SetRaySize(float size) {
    for (const Ref<Node>& rays : raysObjects) rays->SetLocalScale(size);
}

void MergeAllownEffect::OnPopFromPool() {
    m_IsHiding = false;
    GetNode().SetLocalScale(0);
    m_ShowTween = TweenHelper::TweenDoScale(GetNode(), m_TargetScale, m_ShowTime).SetLink(this);
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->speed = m_SpeedMultiplier;
    } else {
        Log::Error("Animator was not found");
    }
}

void MergeAllownEffect::Hide() {
    // A second call while the glow shrinks does nothing, so it is returned once. OnPopFromPool
    // clears the flag for the next use.
    if (std::exchange(m_IsHiding, true)) return;
    m_ShowTween.Kill();
    GetNode().SetLocalScale(1);
    TweenHelper::TweenDoScale(GetNode(), 0.0f, m_ShowTime).SetLink(this).OnComplete(ReturnInPool);
}

void MergeAnimation::OnAnimationEvent(std::string_view name) {
    if (name != "AtAnimationEnd") return;
    // Emptied before the call, so the callback cannot carry over to the next use of this burst.
    std::exchange(AnimationPlayed, nullptr)();
    ReturnInPool();
}

void MergeEffectsPool::Init() {
    if (m_MergeEffectPrefab) {
        m_EffectsPool = SmartPool<MergeAnimation>(m_MergeEffectPrefab, GetNode());
    } else {
        Log::Error("MergeEffectPrefub is null");
    }
}

Ref<MergeAnimation> MergeEffectsPool::PopItem(Vec2 position) {
    if (!m_EffectsPool.CurrentTemplate()) throw Error("EffectsPool is null");
    const Ref<MergeAnimation> effect = m_EffectsPool.Pop();
    effect->GetNode().SetPosition(position);
    return effect;
}

} // namespace qb
