#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GameItem;
class GIGhost;

/// The soap bubble around an item.
class BubbleEffect : public Component {
public:
    Ref<SpriteRenderer> bubble;
    Ref<SpriteRenderer> glare;
    /// Its breathing, and later its burst.
    Tween bubbleTween;

    DESCRIBE(BubbleEffect, (Component), bubble, glare)
};

/// What a bubble and its item breathe to, over `time`, and back.
struct BubbleIdleInfo {
    /// The item's scale at rest inside the bubble.
    float giSize = 1;
    float time = 1;
    float bubbleSize = 1;
    float bubbleAlpha = 1;
    float bubbleRotation = 0;
    float itemSize = 1;
    float itemAlpha = 1;

    DESCRIBE(BubbleIdleInfo, (), giSize, time, bubbleSize, bubbleAlpha, bubbleRotation, itemSize, itemAlpha)
};

struct PopBubbleInfo {
    /// The factor by which a bursting bubble grows.
    float bubbleScale = 1;
    /// The length of the burst.
    float destroyGhostTime = 0.2f;

    DESCRIBE(PopBubbleInfo, (), bubbleScale, destroyGhostTime)
};

/// Wraps items in bubbles, and bursts them.
class BubbleTweenCreator : public Component {
public:
    Ref<BubbleEffect> CreateBubbleEffect(const Ref<GameItem>& gi);
    /// The bubble bursts with the ghost of its item, destroying both. Gives the appearing of `poped`.
    Tween PopFromBubble(const Ref<GameItem>& poped, const Ref<GIGhost>& bubbled, const Ref<BubbleEffect>& effect);
    /// The bubble bursts and frees its item. Gives the item's return to full size, which ends if the item is removed.
    Tween UnlockBubble(const Ref<GameItem>& gi, const Ref<BubbleEffect>& effect);
    void CreateSoap(Vec2 position);

private:
    Sequence Burst(BubbleEffect& effect) const;

    Ref<BubbleEffect> bubbleTemplate;
    BubbleIdleInfo idleInfo;
    PopBubbleInfo popItemInfo;
    Ref<Node> soapTemplate;

    DESCRIBE(BubbleTweenCreator, (Component), bubbleTemplate, idleInfo, popItemInfo, soapTemplate)
};

} // namespace qb
