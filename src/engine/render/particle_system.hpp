#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/visual.hpp"

namespace engine {

/// Where particles start: at the node, inside or on an ellipse, inside or on a rectangle.
enum class EmitterShape { Point, Circle, Ring, Box, Frame };
DESCRIBE_ENUM(EmitterShape, Point, Circle, Ring, Box, Frame)

/// Emits small sprites that fly, spin and fade. Lengths are in the node's local units (canvas units under a canvas),
/// times in seconds. A range is two numbers, "least most", and each particle draws its own value from it; that never
/// disturbs the game's random numbers.
///
///     <ParticleSystem sprite="Effects/Spark" burst="12" lifetime="0.4 0.7" speed="3 6" size="0.5 0.9" drag="3"
///                     alphaOverLife="1, 1, 0" destroyWhenDone="true" sortingLayer="GameOverlay"/>
///
/// Under a canvas it is sorted, faded and masked like an image, unless `overrideSorting` is set.
class ParticleSystem : public Renderer {
public:
    // Playing. One cycle lasts `duration`.
    bool playOnEnable = true;
    bool looping = false;
    float duration = 1;
    float startDelay = 0;
    /// Destroys the node once this system and those below it have played out.
    bool destroyWhenDone = false;

    // Emission: `rate` particles a second, and `burstCount` bursts of `burst` particles from the start of each cycle.
    float rate = 0;
    int burst = 0;
    int burstCount = 1;
    float burstInterval = 0.1f;
    int maxParticles = 300;
    EmitterShape shape = EmitterShape::Point;
    Vec2 shapeSize{1, 1};
    /// Particles leave within `spread` degrees around `direction`. With a full turn they fly away from the centre.
    float direction = 90;
    float spread = 360;

    // Ranges. The size is the width; rotation and spin are in degrees.
    Vec2 lifetime{1, 1};
    Vec2 speed;
    Vec2 size{1, 1};
    Vec2 rotation;
    Vec2 spin;

    // Motion.
    /// Downward acceleration.
    float gravity = 0;
    /// Speed falls by a factor of e in 1 / drag seconds.
    float drag = 0;
    /// Turns each particle's top to where it is flying.
    bool alignToVelocity = false;
    /// Particles stay behind when the node moves.
    bool worldSpace = false;

    // Look. Without a sprite, particles are squares.
    std::shared_ptr<Sprite> sprite;
    bool additive = false;
    bool overrideSorting = false;
    /// A new particle's colour: `startColor`, times one of the `palette` if there is one.
    Color startColor;
    std::vector<Color> palette;
    /// Factors, spread evenly from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    // These include the systems on the nodes below. Play starts a cycle, Stop lets the living particles finish.
    void Play();
    void Stop();
    void Clear();
    /// Whether any is emitting or still has particles.
    bool IsPlaying() const;

    /// Emits at once, playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Enqueue(const DrawState& state, DrawQueue& queue) override;
    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(ParticleSystem, (Renderer), playOnEnable, looping, duration, startDelay, destroyWhenDone, rate, burst,
             burstCount, burstInterval, maxParticles, shape, shapeSize, direction, spread, lifetime, speed, size,
             rotation, spin, gravity, drag, alignToVelocity, worldSpace, sprite, additive, overrideSorting, startColor,
             palette, sizeOverLife, alphaOverLife, colorOverLife)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// The node's world position at the particle's birth.
        Vec2 birthplace;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Restart();
    void RunEmitter(float seconds);
    void MoveParticles(float seconds);
    Vec2 RandomStart() const;
    Particle NewParticle() const;

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    /// So that a system that waits to be played does not count as done.
    bool m_HasPlayed = false;
    /// Since the cycle began; negative during the start delay.
    float m_CycleTime = 0;
    int m_BurstsDone = 0;
    /// The fraction of a particle that the rate still owes.
    float m_Owed = 0;
};

} // namespace engine
