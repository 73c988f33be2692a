#pragma once

#include "ui/tweens/tween_helper.hpp"

/// Scale presets that many features share. The infos can be fields set in a scene.
namespace qb::HandyTweens {

struct OverscaleInfo {
    float overscale = 1.3f;
    float overscaleTime = 0.2f;
    float normalizeTime = 0.1f;
    Ease overscaleEase = Ease::InOutSine;
    Ease normalizeEase = Ease::InOutSine;

    DESCRIBE(OverscaleInfo, (), overscale, overscaleTime, normalizeTime, overscaleEase, normalizeEase)
};

struct ShakeSclaeInfo {
    Vec2 baseScale{1};
    /// Starts from scale 0.
    bool normalizeAtStart = false;
    float minScale = 0.7f;
    float minScaleTime = 0.2f;
    float maxScale = 1.4f;
    float maxScaleTime = 0.2f;
    float normalizeTime = 0.1f;
    Ease minScaleEase = Ease::InOutSine;
    Ease maxScaleEase = Ease::InOutSine;
    Ease normalizeEase = Ease::InOutSine;

    DESCRIBE(ShakeSclaeInfo, (), baseScale, normalizeAtStart, minScale, minScaleTime, maxScale, maxScaleTime,
             normalizeTime, minScaleEase, maxScaleEase, normalizeEase)
};

/// Grows past scale 1 and settles on it. With `validateScale` it starts from 0.
Tween DoOverscaleShow(const Ref<Node>& node, const OverscaleInfo& info = {}, bool validateScale = false);
/// Squeezes, bounces out and settles on the base scale.
Tween DoShakeScale(const Ref<Node>& node, const ShakeSclaeInfo& info = {});

} // namespace qb::HandyTweens
