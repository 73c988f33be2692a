/*
 * Launches timed bursts of particles at random points of a rectangle, as a routine of the host,
 * and tells listeners of each new one.
 */
#include "economy/levels/level_up_tween_config.hpp"

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"

namespace qb {
namespace {

constexpr int kFireworkOrder = 500;

void CreateFirework(const FireworksAnimation& fireworks) {
    const Ref<Node> firework = Instantiate(fireworks.effect);
    firework->SetLocalScale(1);
    firework->SetPosition({Random::Range(fireworks.minPoint.x, fireworks.maxPoint.x),
                           Random::Range(fireworks.minPoint.y, fireworks.maxPoint.y)});
    for (const auto& particles : firework->GetComponentsInChildren<ParticleSystem>()) {
        particles->sortingOrder = kFireworkOrder;
    }
    // Raised after the firework is placed, so that a listener can still move or resize it.
    fireworks.OnFireworkCreated(firework);
}

// Works on its own copy, since the routine outlives the call to Play.
Routine Launch(FireworksAnimation fireworks) {
    co_await Seconds{fireworks.delay};
    for (int launched = 0; launched < fireworks.count; ++launched) {
        CreateFirework(fireworks);
        co_await Seconds{fireworks.delta};
    }
}

} // namespace

void FireworksAnimation::Play(Component& host) const { host.StartRoutine(Launch(*this)); }

// The rectangle stays on the target for later calls as well.
void FireworksAnimation::Play(Component& host, const Node& target) {
    minPoint = maxPoint = target.Position();
    Play(host);
}

} // namespace qb
