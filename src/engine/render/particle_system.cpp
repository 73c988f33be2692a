/*
 * Emits, moves and draws simple particles. Restart sets the emitter's clock, LateUpdate advances
 * the living particles and then lets RunEmitter add new ones through Emit, and Draw works out each
 * particle's look from its age without changing it. Play, Stop, Clear and IsPlaying reach the
 * systems of the nodes below too. All systems draw from one random stream, so an extra draw
 * anywhere shifts the values that follow.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/brush.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

struct ParticleRandom : RandomStream {
    // The same in every run, so that screenshots can be compared.
    ParticleRandom() : RandomStream(1) {}
};

RunState<ParticleRandom> g_Random;

float RandomShare() { return g_Random->Value(); }

float RandomIn(Vec2 range) { return LerpUnclamped(range.x, range.y, RandomShare()); }

Vec2 RandomDirection() { return Rotated({1, 0}, RandomIn({0, 360})); }

Vec2 RandomOnFrame(Vec2 size) {
    // Picks a point on the bottom or left edge, by length, and mirrors it through the centre half
    // of the time to reach the top and right. For 4 by 2, `along` runs to 6: below 4 it is on the
    // bottom, above that on the left.
    const float side = RandomShare() < 0.5f ? -1.0f : 1.0f;
    const float along = RandomShare() * (size.x + size.y);
    const Vec2 fromCorner = along < size.x ? Vec2{along, 0} : Vec2{0, along - size.x};
    return (fromCorner - size / 2.0f) * side;
}

template <class T>
T AtLife(const std::vector<T>& values, float share, const T& fallback) {
    if (values.empty()) return fallback;
    // Three values at share 0.75 give position 1.5, halfway between the second and third. At share
    // 1 the index is the last one, so the next must be capped.
    const float position = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - static_cast<float>(index));
}

} // namespace

REGISTER(ParticleSystem);

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Living particles are left to finish, so IsPlaying can stay true for a while.
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_IsEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_Particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const auto& system) { return system->m_IsEmitting || !system->m_Particles.empty(); };
    return isBusy(this) || std::ranges::any_of(GetNode().GetComponentsInChildren<ParticleSystem>(), isBusy);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not saved for later.
    for (; count > 0 && ParticleCount() < maxParticles; --count) m_Particles.push_back(NewParticle());
}

void ParticleSystem::Enqueue(const DrawState& state, DrawQueue& queue) {
    if (m_Particles.empty()) return;
    // Outside a canvas, or with its own sorting, it is sorted like other renderers. Inside a shown
    // canvas it takes the canvas's place in the order, and in one that is not shown it is left
    // out.
    if (overrideSorting || state.canvas == DrawState::CanvasStatus::None) {
        Renderer::Enqueue(state, queue);
    } else if (state.canvas == DrawState::CanvasStatus::Shown) {
        queue.Add(*this, state);
    }
}

void ParticleSystem::Draw(DrawList& list, float alpha) {
    const TextureRegion& region = sprite ? Atlas::Shared().Place(*sprite) : Atlas::Shared().White();
    const Rect rect = Rect::FromCenter({}, {1, sprite ? sprite->Size().y / sprite->Size().x : 1});
    Affine toWorld = GetNode().LocalToWorld();
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * AtLife(colorOverLife, life, Color{});
        color.a *= alpha * AtLife(alphaOverLife, life, 1.0f);
        // Turns the picture's top towards the movement: upwards gives 0 degrees, to the right
        // gives -90.
        const float heading = alignToVelocity ? Degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
        const Vec2 scale(particle.size * AtLife(sizeOverLife, life, 1.0f));
        // Only the origin is replaced, so particles stay behind when the node moves but still
        // follow its rotation and scale.
        if (worldSpace) toWorld.origin = particle.birthplace;

        Brush brush(list, toWorld * Affine::From(particle.position, particle.rotation + heading, scale), color);
        brush.additive = additive;
        brush.DrawRect(rect, region);
    }
}

void ParticleSystem::OnEnable() {
    // Restarts this system alone; those below have their own OnEnable and setting.
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    m_IsEmitting = false;
    m_Particles.clear();
}

void ParticleSystem::LateUpdate() {
    // Moving comes first, so that new particles are drawn at age 0, where they started.
    MoveParticles(Time::Delta());
    if (m_IsEmitting) RunEmitter(Time::Delta());
    // `m_HasPlayed` keeps a system that has not started yet from destroying its node.
    if (destroyWhenDone && m_HasPlayed && !IsPlaying()) GetNode().Destroy();
}

void ParticleSystem::Restart() {
    m_IsEmitting = m_HasPlayed = true;
    // A negative time counts down the delay; emission begins when it reaches 0.
    m_CycleTime = -startDelay;
    m_BurstsDone = 0;
    m_Owed = 0;
}

void ParticleSystem::RunEmitter(float seconds) {
    // Leaves out the delay: a step from -0.01 to 0.02 pays for 0.02 seconds only.
    const float before = std::max(m_CycleTime, 0.0f);
    m_CycleTime += seconds;
    if (m_CycleTime < 0) return;

    m_Owed += rate * ((looping ? m_CycleTime : std::min(m_CycleTime, duration)) - before);
    Emit(ToInt(m_Owed));
    // The fraction carries over: a rate of 50 over 0.03 seconds adds 1.5, and the 0.5 left counts
    // towards the next frame.
    m_Owed -= std::floor(m_Owed);
    // Three bursts at an interval of 0.5 fall at 0, 0.5 and 1. A long frame catches up on all that
    // are due.
    for (; m_BurstsDone < burstCount && m_BurstsDone * burstInterval <= m_CycleTime; ++m_BurstsDone) Emit(burst);

    // A single run made only of bursts ends with the last of them instead of waiting for the
    // duration.
    const bool isCycleOver = m_BurstsDone >= burstCount && (m_CycleTime >= duration || (rate <= 0 && !looping));
    if (!isCycleOver) return;
    m_IsEmitting = looping;
    // Keeps the overshoot, so loops do not drift: 2.03 in a cycle of 2 goes on from 0.03.
    m_CycleTime = duration > 0 ? std::fmod(m_CycleTime, duration) : 0;
    m_BurstsDone = 0;
}

void ParticleSystem::MoveParticles(float seconds) {
    if (m_Particles.empty()) return;
    // An exponential makes the drag independent of the frame rate, as two half steps multiply to
    // one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, gravity * seconds}) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec2 ParticleSystem::RandomStart() const {
    switch (shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Circle: {
            // The root spreads points evenly over the area; a plain share would crowd the centre.
            // A share of 0.25 lands at half the radius, inside which a quarter of the area lies.
            const float radius = std::sqrt(RandomShare()) / 2;
            return RandomDirection() * radius * shapeSize;
        }
        case EmitterShape::Ring: return RandomDirection() * shapeSize / 2.0f;
        case EmitterShape::Box: return (Vec2{RandomShare(), RandomShare()} - 0.5f) * shapeSize;
        case EmitterShape::Frame: return RandomOnFrame(shapeSize);
    }
    return {};
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Vec2 start = RandomStart();
    // A start in the exact centre has no outward direction, so a point emitter uses `direction`
    // and `spread` even at 360.
    const bool fliesOutwards = spread >= 360 && start != Vec2{};
    const Vec2 heading =
        fliesOutwards ? Normalized(start) : Rotated({1, 0}, direction + spread * (RandomShare() - 0.5f));
    // Braces evaluate from left to right, which fixes the order of the random draws.
    return {.position = start,
            .velocity = heading * RandomIn(speed),
            .birthplace = GetNode().Position(),
            .color = palette.empty() ? startColor : startColor * palette[g_Random->Next() % palette.size()],
            .size = RandomIn(size),
            .rotation = RandomIn(rotation),
            .spin = RandomIn(spin),
            .lifetime = RandomIn(lifetime)};
}

} // namespace engine
