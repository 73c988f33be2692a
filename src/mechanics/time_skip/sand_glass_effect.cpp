/*
 * Plays sand at an item's place and builds the paused glow that the caller plays later to end it.
 */
#include "mechanics/time_skip/sand_glass_effect.hpp"

#include "board/field/game_item.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(SandGlassEffect);

Tween SandGlassEffect::CreateEffect(const Ref<GameItem>& gameItem) {
    const Tween glow = CreateGlow();
    if (!gameItem || m_ParticleSystems.empty()) {
        Log::Error("gameItem is null or ParticleSystems is empty");
        return glow;
    }
    GetNode().SetPosition(gameItem->Position());
    // With three systems, id 5 gives level 3 and index 2, and id 0 gives level 1 and index 0. The
    // clamp needs the list to be non-empty, which the test above sees to.
    const int level = std::clamp(gameItem->Key().id, 1, static_cast<int>(m_ParticleSystems.size()));
    const Ref<ParticleSystem> sand = m_ParticleSystems[level - 1];
    sand->Play();
    return glow.OnStart({sand, &ParticleSystem::Stop});
}

Tween SandGlassEffect::CreateGlow() const {
    const Ref<Node> node = m_Glow->GetNode();
    // Joined tweens run beside the one appended before them, so there are two steps: at 0.4
    // seconds each, the glow lasts 0.8.
    return Tweens::NewSequence()
        .Append(TweenDoScale(node, 1.5f, m_Time))
        .Join(TweenDOFade(m_Glow, 1, m_Time))
        .Join(TweenDOLocalRotate(node, 45, m_Time, RotateMode::Add))
        .Append(TweenDOFade(m_Glow, 0, m_Time))
        .Join(TweenDoScale(node, 0.5f, m_Time))
        .Pause();
}

} // namespace qb
