/*
 * Builds the tweens of a merge on one timeline that starts at 0. The old sprites shrink and fade
 * over the whole of it, and the created item is switched on before they are gone, so the two
 * overlap. With the default times it appears at 0.2 and the old sprites are switched off at 0.3.
 */
#include "board/effects/merge_create_tween_builder.hpp"

#include "board/field/game_item.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(MergeCreateTweenBuilder);

Tween MergeCreateTweenBuilder::BuildTweeen(const Ref<SpriteRenderer>& drag, const Ref<SpriteRenderer>& placed,
                                           const Ref<GameItem>& created) {
    // Hidden until its moment on the timeline; otherwise it would show at the target while the old
    // sprites are still closing in.
    created->SetActive(false);
    created->GetNode().SetLocalScale(downScaleSize);

    const Sequence merge = Tweens::NewSequence();
    merge.Insert(0, TweenDOMove(drag->GetNode(), placed->GetNode().Position(), downScaleTime).SetEase(downEase));
    JoinVanishing(merge, drag);
    JoinVanishing(merge, placed);
    merge.InsertCallback(becomesVisibleTime, {created, [self = Ref(this), created] {
                                                  created->SetActive(true);
                                                  // The builder may be gone when the callback runs.
                                                  // The item still has to appear then, and only the
                                                  // sparkle is left out.
                                                  if (self) self->Sparkle(created->GetNode().Position());
                                              }});
    return merge.Insert(becomesVisibleTime, created->DoCreate());
}

Tween MergeCreateTweenBuilder::BuildTweeen(const Ref<SpriteRenderer>& drag) {
    const Sequence absorb = Tweens::NewSequence();
    JoinVanishing(absorb, drag);
    return absorb;
}

// Works on a sprite's own scale, alpha, order and active state, so both kinds of merge can share
// it. The sprite is deactivated at the end, not destroyed.
void MergeCreateTweenBuilder::JoinVanishing(const Sequence& merge, const Ref<SpriteRenderer>& sprite) const {
    merge.Insert(0, TweenDoScale(sprite->GetNode(), downScaleSize, downScaleTime).SetEase(downEase))
        .Insert(0, TweenDOFade(sprite, downFade, downScaleTime).SetEase(downEase))
        .InsertCallback(becomesVisibleTime, {sprite, [sprite] { ++sprite->sortingOrder; }})
        .InsertCallback(downScaleTime, {sprite, [sprite] { sprite->SetActive(false); }});
}

void MergeCreateTweenBuilder::Sparkle(Vec2 position) const {
    if (sparkleTemplate) Instantiate(sparkleTemplate)->SetPosition(position);
}

} // namespace qb
