/*
 * Plays five scale tweens on the node, one after another, and ends at its rest scale.
 */
#include "board/input/tap_item.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(TapItem);

void TapItem::Start() {
    using TweenHelper::TweenDoScale;
    // Takes 2 * min_size_time + 3 * max_size_time in all: with 0.1 and 0.2, that is 0.8.
    Tweens::NewSequence()
        .Append(TweenDoScale(item, min_scale, min_size_time))
        .Append(TweenDoScale(item, max_scale, max_size_time))
        .Append(TweenDoScale(item, scale, min_size_time))
        .Append(TweenDoScale(item, max_scale, max_size_time))
        .Append(TweenDoScale(item, scale, max_size_time))
        .SetLink(item);
}

} // namespace qb
