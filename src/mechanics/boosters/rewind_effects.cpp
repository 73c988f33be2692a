/*
 * Builds the animations for a rewind that joins another or winds a timer. A joined pair gets a
 * label that turns the old store into the new one, while a rewound timer gets an enlarged copy of
 * its dial that sweeps from one share to the other. Both hang on the shake of the target, and the
 * label or dial that they create is destroyed when that sequence is killed. Only the dial's
 * builder remembers its tween, so that a new sweep can complete the previous one first.
 */
#include "mechanics/boosters/rewind_effects.hpp"

#include "board/field/game_item.hpp"
#include "board/field/gi_ghost.hpp"
#include "board/field/item_clock.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/tweens/handy_tweens.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(RewindPairEffect);
REGISTER(RewindPairTweenBuilder);
REGISTER(RewindClockTweenBuilder);

namespace {

constexpr float kStepTime = 0.4f;
constexpr float kFoldTime = 0.3f;
constexpr float kFlickTime = 0.2f;
constexpr int kDialOrderBonus = 400;

/// The ghost of a spent rewind sinks into its target.
void BuildRewindDestroyTween(const Ref<GIGhost>& ghost, Vec2 target) {
    ghost->Animate(Tweens::NewSequence()
                       .Join(TweenDoScale(ghost->GetNode(), 0.0f, kStepTime))
                       .Join(TweenDOMove(ghost->GetNode(), target, kStepTime))
                       .Join(TweenDOFade(ghost->IconRenderer(), 0, kStepTime)));
}

/// The start of an animation that belongs to the item.
Sequence Shake(const Ref<GameItem>& item) {
    const Sequence sequence = Tweens::NewSequence().Append(HandyTweens::DoShakeScale(item->GetNode()));
    // The item gets the sequence before the callers append the rest, so what they add ends with
    // the item too.
    item->AppendOuterTween(sequence);
    return sequence;
}

/// With a last swell, the dial goes back to its corner.
Tween Normalize(const ItemClock& dial, Vec2 home) {
    return Tweens::NewSequence()
        .Append(TweenDoScale(dial.Root(), 3.5f, kFlickTime).SetEase(Ease::InOutSine))
        .Append(TweenDoScale(dial.Root(), 1.0f, kFoldTime).SetEase(Ease::InOutSine))
        .Join(TweenDOLocalMove(dial.GetNode(), home, kFoldTime));
}

} // namespace

void RewindPairEffect::SetDefault() {
    back->SetLocalScale({0, 1});
    clock->SetLocalScale(0);
    timeLabel->GetNode().SetLocalScale(0);
    timeLabel->color = col1;
}

Tween RewindPairEffect::BuildTween(const std::string& startTime, const std::string& endTime) {
    // The reset comes first, as the tweens below grow from the zero scales that it leaves.
    SetDefault();
    timeLabel->text = startTime;
    return Tweens::NewSequence()
        .Append(TweenDOScaleX(back, 1, kFoldTime))
        .Join(TweenDoScale(clock, 1.0f, kFoldTime))
        .Append(TweenDoScale(timeLabel->GetNode(), 1.0f, kFlickTime))
        .Append(BuildChange(endTime))
        .Join(BuildPulse())
        .Append(TweenDoScale(timeLabel->GetNode(), 0.0f, kFlickTime))
        .Append(TweenDOScaleX(back, 0, kFoldTime))
        .Join(TweenDoScale(clock, 0.0f, kFoldTime));
}

Tween RewindPairEffect::BuildChange(const std::string& endTime) {
    const auto tint = [this](float share) { timeLabel->color = LerpUnclamped(col1, col2, share); };
    // The colour changes from 0.2 to 0.5 seconds and the text is replaced at 0.4, so the new time
    // appears while the tint is still moving.
    return Tweens::NewSequence()
        .AppendInterval(kFlickTime)
        .Append(Tweens::Between(0, 1, kFoldTime, {this, tint}))
        .Join(HandyTweens::DoShakeScale(timeLabel->GetNode()))
        .InsertCallback(kStepTime, {this, [this, endTime] { timeLabel->text = endTime; }});
}

Tween RewindPairEffect::BuildPulse() const {
    // An even number of yoyo loops brings the root back to its first scale; the six take 1.5
    // seconds.
    return TweenDoScale(root, 1.15f, 0.25f).SetEase(Ease::InOutSine).SetLoops(6, LoopType::Yoyo);
}

void RewindPairTweenBuilder::BuildMergeRewindPairTween(const Ref<GameItem>& target, const Ref<GIGhost>& ghost,
                                                       const std::string& startTime, const std::string& endTime) const {
    BuildRewindDestroyTween(ghost, target->Position());
    const Ref<RewindPairEffect> effect = Instantiate(pairEffect, target->GetNode());
    Shake(target).Append(effect->BuildTween(startTime, endTime)).OnKill({&effect->GetNode(), &Node::Destroy});
}

void RewindClockTweenBuilder::BuildDestryClockTween(const Ref<GameItem>& target, const Ref<GIGhost>& ghost, float from,
                                                    float to) {
    BuildRewindDestroyTween(ghost, target->Position());
    BuildMainTween(target, from, to);
}

void RewindClockTweenBuilder::BuildMainTween(const Ref<GameItem>& target, float from, float to) {
    // This comes before the early return, so the previous sweep is settled even when the new
    // target is being removed.
    m_Tween.Complete();
    if (target->IsRemovingNow()) return;

    const Ref<ItemClock> dial = target->CreateClockCopy();
    const auto showShare = [dial](float share) { dial->SetTimerInfo({share, 1}); };
    const Callback<> showOwnClock{target, [target] { target->SetClocksAlpha(1); }};
    showShare(from);
    dial->SetActive(true);
    dial->GetComponent<Canvas>()->sortingOrder += kDialOrderBonus;
    target->SetClocksAlpha(0);

    // From 0.3 to 0.6 the dial stops at 0.6. From 0.7 to 0.2 it counts as finished and sweeps on
    // to 1.
    const bool hasFinished = to <= from || to >= 1;
    // The home position for the way back is read while the sequence is built, when the copy has
    // not yet moved to the centre.
    m_Tween = Shake(target)
                  .Append(TweenDoScale(dial->Root(), 2.5f, kStepTime))
                  .Join(TweenDOLocalMove(dial->GetNode(), Vec2{}, kStepTime))
                  .Append(Tweens::Between(from, hasFinished ? 1 : to, kStepTime, {dial, showShare}))
                  .Append(BuildShine(*dial))
                  .Join(Normalize(*dial, dial->GetNode().LocalPosition()))
                  .OnKill(showOwnClock)
                  .OnKill({&dial->GetNode(), &Node::Destroy});
    // A finished dial does not just vanish: the item's own clock comes back first, and the copy
    // fades out over 0.3 seconds.
    if (hasFinished) {
        m_Tween.AppendCallback(showOwnClock).Append(Tweens::Between(1, 0, kFoldTime, {dial, &ItemClock::SetAlpha}));
    }
}

Tween RewindClockTweenBuilder::BuildShine(const ItemClock& dial) const {
    constexpr float kTime = 0.6f;
    const Ref<Image> shine = Instantiate(shineEffectPrefab, dial.GetNode());
    shine->GetNode().SetAsFirstSibling();
    // The shine exists as soon as the animation is built, and zero scale hides it until its turn
    // comes.
    shine->GetNode().SetLocalScale(0);
    return Tweens::NewSequence()
        .Join(TweenDoScale(shine->GetNode(), Vec2{3}, Vec2{10}, kTime))
        .Join(TweenDOFade(shine, 0, kTime));
}

} // namespace qb
