/*
 * Builds flights for nodes: one follows a curve of two Bezier pieces, the other staggers many
 * caller-made flights inside a single sequence. The returned tween is the handle for the whole
 * effect.
 */
#include "ui/tweens/flights.hpp"

namespace qb {

Tween EasyBezierTweener::DoBezier(const Ref<Node>& fly, Vec2 a, Vec2 b, float time, float extremumFactor,
                                  float extremumDistance, int preferedDirection) {
    const float distance = glm::distance(a, b);
    const Vec2 forward = Normalized(b - a);
    // The default side is the left of the flight, which points down when flying leftward, so an
    // upward bend then needs the right side. A vertical flight stays on the left.
    const bool bendsRight = (preferedDirection > 0 && a.x > b.x) || (preferedDirection < 0 && a.x < b.x);
    const Vec2 side = bendsRight ? Vec2{forward.y, -forward.x} : Vec2{-forward.y, forward.x};
    // From (0, 0) to (10, 0) with the default factors this gives (5, 2).
    const Vec2 extremum = a + (forward * extremumDistance + side * extremumFactor) * distance;

    fly->SetPosition(a);
    return Tweens::Path(fly, {{a + side, extremum - forward, extremum}, {extremum + forward, b + side, b}}, time);
}

Tween QueueFlyTweener::DoQueueFly(const std::function<Ref<Node>()>& itemCtorFunc,
                                  const std::function<Tween(const Ref<Node>&)>& flyTweenFunc, int count,
                                  const std::optional<Curve>& spawningCurve) {
    const Sequence queue = Tweens::NewSequence();
    for (int index = 0; index < count; ++index) {
        const Ref<Node> item = itemCtorFunc();
        item->SetActive(false);
        const Sequence flight = Tweens::NewSequence()
                                    .AppendCallback({item, [item] { item->SetActive(true); }})
                                    .Append(flyTweenFunc(item))
                                    .AppendCallback({item, &Node::Destroy});
        // The flights end with what they cross, as a scene's canvas goes when the player leaves in the middle.
        queue.SetLink(item->Parent());
        // With the default count the shares 0, 0.2, 0.4, 0.6 and 0.8 ease to about 0, 0.10, 0.35,
        // 0.65 and 0.90 seconds.
        const float share = static_cast<float>(index) / static_cast<float>(count);
        queue.Insert(spawningCurve ? spawningCurve->Evaluate(share) : glm::smoothstep(0.0f, 1.0f, share), flight);
    }
    return queue;
}

} // namespace qb
