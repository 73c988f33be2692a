/*
 * Chains scale tweens so that each starts from the scale the one before it left.
 */
#include "ui/tweens/handy_tweens.hpp"

namespace qb::HandyTweens {

using TweenHelper::TweenDoScale;

Tween DoOverscaleShow(const Ref<Node>& node, const OverscaleInfo& info, bool validateScale) {
    // Applied while building, so the node is at scale 0 even before the sequence starts.
    if (validateScale) node->SetLocalScale(0);
    return Tweens::NewSequence()
        .Append(TweenDoScale(node, info.overscale, info.overscaleTime).SetEase(info.overscaleEase))
        .Append(TweenDoScale(node, 1, info.normalizeTime).SetEase(info.normalizeEase));
}

// The scales are absolute, not multiples of baseScale. The default steps take 0.2 + 0.2 + 0.1 =
// 0.5 seconds.
Tween DoShakeScale(const Ref<Node>& node, const ShakeSclaeInfo& info) {
    if (info.normalizeAtStart) node->SetLocalScale(0);
    return Tweens::NewSequence()
        .Append(TweenDoScale(node, info.minScale, info.minScaleTime).SetEase(info.minScaleEase))
        .Append(TweenDoScale(node, info.maxScale, info.maxScaleTime).SetEase(info.maxScaleEase))
        .Append(TweenDoScale(node, info.baseScale, info.normalizeTime).SetEase(info.normalizeEase));
}

} // namespace qb::HandyTweens
