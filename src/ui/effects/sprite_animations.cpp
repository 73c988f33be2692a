/*
 * Composes short tweens for single sprites out of scaling, fading and turning, with one helper for
 * scaling and fading at once.
 */
#include "ui/effects/sprite_animations.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(BubbleOpen);
REGISTER(BubbleObject);
REGISTER(GlareBubbleItem);
REGISTER(BubbleItem);
REGISTER(objectCoin);
REGISTER(sell);

Sequence SpriteAnimation::ScaleAndFade(float scale, float opacity) const {
    return Tweens::NewSequence().Join(TweenDoScale(tr, scale, time)).Join(TweenDOFade(sr, opacity, time));
}

// The turn runs alongside the inherited animation, not after it, and its duration is fixed at 1.
Tween BubbleItem::Build() const { return BubbleObject::Build().Join(TweenDORotate(bubble, -55, 1)); }

// The shrinking or growing to size waits until both the scaling to max_size and the fade are done,
// so the whole takes twice the set time.
Tween objectCoin::Build() const { return ScaleAndFade(max_size, 1).Append(TweenDoScale(tr, size, time)); }

Tween sell::Build() const {
    return Tweens::NewSequence().Append(TweenDoScale(tr, max_size, time)).Append(TweenDoScale(tr, 0.0f, time));
}

} // namespace qb
