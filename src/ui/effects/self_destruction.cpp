/*
 * Destroys a node after a delay, either by a routine of the component or by a delayed call.
 */
#include "ui/effects/self_destruction.hpp"

#include "engine/tween/tween.hpp"

namespace qb {

REGISTER(DestoyAfter);
REGISTER(Destroy);

Routine DestoyAfter::DestroyLater() {
    co_await Seconds{seconds};
    GetNode().Destroy();
}

void Destroy::Start() { Tweens::DelayedCall(destroyTime, {&GetNode(), &Node::Destroy}); }

} // namespace qb
