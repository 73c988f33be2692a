/*
 * Puts a looping bubble around an item's icon and later bursts it, either with the ghost of the
 * old item or to free the item inside. Creation stores the idle loop in the effect, and both
 * endings go through one burst, which replaces that loop and destroys the bubble's node when it
 * ends. The soap is a separate node, created at the item's position.
 */
#include "board/effects/bubble_tween_creator.hpp"

#include "board/field/game_item.hpp"
#include "board/field/gi_ghost.hpp"
#include "framework/util/transform_ex.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(BubbleEffect);
REGISTER(BubbleTweenCreator);

Ref<BubbleEffect> BubbleTweenCreator::CreateBubbleEffect(const Ref<GameItem>& gi) {
    constexpr float kTurnTime = 1;
    const Ref<SpriteRenderer> icon = gi->IconRenderer();
    const Ref<BubbleEffect> effect = Instantiate(bubbleTemplate, icon->GetNode().Parent());
    TransformEx::SetDefault(effect->GetNode());
    icon->GetNode().SetLocalScale(idleInfo.giSize);

    const Sequence idle = Tweens::NewSequence();
    // Scale and fade are joined, so bubble, glare and icon all breathe together over the same
    // time.
    const auto breathe = [&](const Ref<SpriteRenderer>& sprite, float size, float alpha) {
        idle.Join(TweenDoScale(sprite->GetNode(), size, idleInfo.time).SetEase(Ease::InOutSine))
            .Join(TweenDOFade(sprite, alpha, idleInfo.time).SetEase(Ease::InOutSine));
    };
    breathe(effect->bubble, idleInfo.bubbleSize, idleInfo.bubbleAlpha);
    breathe(effect->glare, idleInfo.bubbleSize, idleInfo.bubbleAlpha);
    breathe(icon, idleInfo.itemSize, idleInfo.itemAlpha);
    idle.Join(TweenDORotate(effect->bubble->GetNode(), idleInfo.bubbleRotation, kTurnTime).SetEase(Ease::InOutSine));
    // Yoyo plays each second pass backwards, which brings everything back to its starting values
    // without a jump. The turn has its own length of 1, so a pass lasts as long as the longer of
    // the turn and the breath.
    effect->bubbleTween = idle.SetLoops(Tween::kForever, LoopType::Yoyo).SetTarget(gi).SetLink(effect);
    return effect;
}

Tween BubbleTweenCreator::PopFromBubble(const Ref<GameItem>& poped, const Ref<GIGhost>& bubbled,
                                        const Ref<BubbleEffect>& effect) {
    // The new item starts with no size and a transparent icon, so it does not show over the
    // bursting bubble. Bringing it back is left to the creation tween returned below.
    poped->GetNode().SetLocalScale(0);
    poped->IconRenderer()->color.a = 0;
    CreateSoap(poped->GetNode().Position());
    // The ghost and the bubble stand on the same board, and go together.
    bubbled->Animate(Burst(*effect).Join(TweenDoScale(bubbled->GetNode(), 0, popItemInfo.destroyGhostTime)))
        .SetTarget(effect->GetNode());
    return poped->DoCreate();
}

Tween BubbleTweenCreator::UnlockBubble(const Ref<GameItem>& gi, const Ref<BubbleEffect>& effect) {
    // Makes the bubble a sibling of the item, so that it no longer follows the item's own node
    // while it bursts.
    effect->GetNode().SetParent(gi->GetNode().Parent());
    Burst(*effect);

    const Ref<SpriteRenderer> icon = gi->IconRenderer();
    // The position is captured now, so the soap appears where the item stood at this call. The
    // icon returns to scale 1 and full alpha from wherever its breathing left it.
    const Sequence release = Tweens::NewSequence()
                                 .AppendCallback({this, [this, at = gi->GetNode().Position()] { CreateSoap(at); }})
                                 .Join(TweenDoScale(icon->GetNode(), 1, popItemInfo.destroyGhostTime))
                                 .Join(TweenDOFade(icon, 1, popItemInfo.destroyGhostTime));
    gi->AppendOuterTween(release);
    return release;
}

void BubbleTweenCreator::CreateSoap(Vec2 position) { Instantiate(soapTemplate)->SetPosition(position); }

Sequence BubbleTweenCreator::Burst(BubbleEffect& effect) const {
    Node& node = effect.GetNode();
    const float time = popItemInfo.destroyGhostTime;
    // The idle loop never ends by itself and would fight the burst over the same alpha values. The
    // burst's node is destroyed on kill rather than on completion, so a burst that is cut short
    // removes the bubble too.
    effect.bubbleTween.Kill();
    effect.bubbleTween = Tweens::NewSequence()
                             .Join(TweenDoScale(node, node.LocalScale().x * popItemInfo.bubbleScale, time))
                             .Join(TweenDOFade(effect.glare, 0, time))
                             .Join(TweenDOFade(effect.bubble, 0, time))
                             .SetLink(&node)
                             .OnKill({&node, &Node::Destroy});
    return effect.bubbleTween;
}

} // namespace qb
