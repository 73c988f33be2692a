#pragma once

#include "framework/prelude.hpp"
#include "ui/tweens/handy_tweens.hpp"

namespace qb {

/// A run of particle bursts at random places in a rectangle of the world.
struct FireworksAnimation {
    Event<Ref<Node>> OnFireworkCreated;

    /// Seconds before the first, and between two.
    float delay = 0, delta = 0;
    int count = 0;
    Vec2 minPoint{0}, maxPoint{0};
    Ref<Node> effect;

    /// Runs as a routine of the host.
    void Play(Component& host) const;
    /// Moves the rectangle onto the target first.
    void Play(Component& host, const Node& target);

    DESCRIBE(FireworksAnimation, (), delay, delta, count, minPoint, maxPoint, effect)
};

/// The timing of the level-up show, in seconds, in the order of its parts.
struct LevelUpTweenConfig {
    // The dimmer comes in; the title and the coin pop in.
    float windowFade = 0, windowFadeTime = 0;
    HandyTweens::OverscaleInfo titleShowInfo, levelShowInfo;

    // The number changes.
    float levelChangeMainDelay = 0, levelChangeLabelDelay = 0;
    HandyTweens::ShakeSclaeInfo levelBordScale, levelLabelScale;
    FireworksAnimation coinFireworks;

    // The title and the coin leave.
    float prepareDelay = 0, levelHideTime = 0, lcoinHideDelta = 0, lcoinHideTime = 0;
    Ease hideCurve = Ease::InBack;

    // The rewards appear one after another, each before its light.
    float glowShowTime = 0, lightShowDelay = 0, lightShowTime = 0, rewardShowDelay = 0, rewardShowDelta = 0;
    HandyTweens::OverscaleInfo rewardShowInfo;

    // They leave, and the dimmer with them.
    float flyAwayDelay = 0, flyAwayDelta = 0;
    float flyAwayPreScaleValue = 1, flyAwayPreScaleTime = 0, flyAwaySmallScaleTime = 0;
    float endFadeDelay = 0, endFadeTime = 0;

    DESCRIBE(LevelUpTweenConfig, (), windowFade, windowFadeTime, titleShowInfo, levelShowInfo, levelChangeMainDelay,
             levelChangeLabelDelay, levelBordScale, levelLabelScale, coinFireworks, prepareDelay, levelHideTime,
             lcoinHideDelta, lcoinHideTime, hideCurve, glowShowTime, lightShowDelay, lightShowTime, rewardShowDelay,
             rewardShowDelta, rewardShowInfo, flyAwayDelay, flyAwayDelta, flyAwayPreScaleValue, flyAwayPreScaleTime,
             flyAwaySmallScaleTime, endFadeDelay, endFadeTime)
};

} // namespace qb
