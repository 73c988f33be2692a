#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GameItem;

/// Animates a merge. Like every effect builder it only animates: the caller removes what is left.
class MergeCreateTweenBuilder : public Component {
public:
    /// Two sprites shrink into each other and `created` pops out of them.
    Tween BuildTweeen(const Ref<SpriteRenderer>& drag, const Ref<SpriteRenderer>& placed, const Ref<GameItem>& created);
    /// One sprite vanishes into its partner, and nothing new appears.
    Tween BuildTweeen(const Ref<SpriteRenderer>& drag);

private:
    void JoinVanishing(const Sequence& merge, const Ref<SpriteRenderer>& sprite) const;
    void Sparkle(Vec2 position) const;

    float downScaleTime = 0.3f;
    float becomesVisibleTime = 0.2f;
    float downScaleSize = 0.3f;
    float downFade = 0.05f;
    Ease downEase = Ease::OutQuad;
    /// Bursts where the new item appears, and destroys itself.
    Ref<Node> sparkleTemplate;

    DESCRIBE(MergeCreateTweenBuilder, (Component), downScaleTime, becomesVisibleTime, downScaleSize, downFade, downEase,
             sparkleTemplate)
};

} // namespace qb
