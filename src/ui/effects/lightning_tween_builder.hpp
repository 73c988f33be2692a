#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// A sprite that breathes to a size and an alpha and back, endlessly.
struct SizeTweenInfo {
    Ref<SpriteRenderer> sr;
    float size = 1;
    float alpha = 1;
    float time = 1;
    Ease ease = Ease::InOutSine;

    Tween BuildTween() const;

    DESCRIBE(SizeTweenInfo, (), sr, size, alpha, time, ease)
};

/// The breathing of the producer itself.
struct TargetTweenInfo {
    float size = 1;
    float time = 1;
    Ease ease = Ease::InOutSine;

    Tween BuildTween(const Ref<Node>& target) const;

    DESCRIBE(TargetTweenInfo, (), size, time, ease)
};

/// A node that drifts to a local position and back, endlessly.
struct RoamTweenInfo {
    Ref<Node> roamer;
    Vec2 position;
    float time = 1;
    Ease ease = Ease::InOutSine;

    Tween BuildTween() const;

    DESCRIBE(RoamTweenInfo, (), roamer, position, time, ease)
};

/// The aura, sparks and energy sign of a producer that is ready to spawn.
class LightningTweenBuilder : public Component {
public:
    /// Starts the whole effect afresh; `target` breathes with it.
    void BuildTween(const Ref<Node>& target, bool withEnergy);
    /// Showing repeats the last BuildTween; hiding eases the target back to its size.
    void SetVisible(bool visible);
    void Kill();
    /// Puts the target and the sprites back to where their loops begin.
    void SetDefault();

protected:
    void OnDestroy() override;

private:
    SizeTweenInfo energyInfo;
    SizeTweenInfo auraInfo;
    TargetTweenInfo targetInfo;
    /// One entry of each for every dot.
    std::vector<SizeTweenInfo> dotsSizeInfo;
    std::vector<RoamTweenInfo> dotsRoamInfo;

    std::vector<Tween> m_Tweens;
    Ref<Node> m_CacedTarget;
    bool m_CacedFlag = false;

    DESCRIBE(LightningTweenBuilder, (Component), energyInfo, auraInfo, targetInfo, dotsSizeInfo, dotsRoamInfo)
};

} // namespace qb
