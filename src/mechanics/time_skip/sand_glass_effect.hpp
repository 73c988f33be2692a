#pragma once

#include "engine/render/particle_system.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GameItem;

/// What a time skip plays over its item: swirling sand, and then a glow that swells and fades.
class SandGlassEffect : public Component {
public:
    /// Starts the sand of the item's level, and gives the glow, paused. The sand stops when the glow is played.
    Tween CreateEffect(const Ref<GameItem>& gameItem);
    /// The length of each of the glow's two steps.
    float Time() const { return m_Time; }

private:
    Tween CreateGlow() const;

    Ref<SpriteRenderer> m_Glow;
    float m_Time = 0.4f;
    /// One for each level; higher levels use the last.
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;

    DESCRIBE(SandGlassEffect, (), m_Glow, m_Time, m_ParticleSystems)
};

} // namespace qb
