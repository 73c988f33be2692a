/*
 * Builds its tweens once, at start, and links them to the node or sprite they change, so no handle
 * is kept.
 */
#include "board/tiles/decorations.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(Block);
REGISTER(Block2);
REGISTER(Objects);

using namespace TweenHelper;

namespace {

// The angles are targets, not steps: the node turns to -15, 15, -15 and back to 0, taking 4 *
// stepTime.
Sequence Wiggle(const Ref<Node>& node, float stepTime) {
    const Sequence wiggle = Tweens::NewSequence();
    for (const float angle : {-15.0f, 15.0f, -15.0f, 0.0f}) wiggle.Append(TweenDORotate(node, angle, stepTime));
    return wiggle;
}

} // namespace

void Block::Start() {
    Tweens::NewSequence()
        .Append(TweenDoScale(tr, 0.8f, timeMax))
        .Append(Wiggle(tr, time))
        .Append(TweenDoScale(tr, 0.7f, time))
        .AppendInterval(timeMax)
        .SetLoops(Tween::kForever)
        .SetLink(tr);
}

void Block2::Start() { Wiggle(tr, time).SetLink(tr); }

void Objects::Start() {
    TweenDoScale(tr, size, time).SetLink(tr);
    TweenDOFade(sr, alpha, time).SetLink(sr);
}

} // namespace qb
