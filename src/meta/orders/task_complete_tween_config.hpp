#pragma once

#include "engine/tween/ease.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The timing of the reward animation. Times are seconds, speeds degrees a second, lengths canvas units.
struct TaskCompleteTweenConfig {
    /// One step of an icon's squash and stretch.
    struct JumpParam {
        Vec2 jumpScaleValue{1};
        float jumpScaleTime = 0;

        DESCRIBE(JumpParam, (), jumpScaleValue, jumpScaleTime)
    };

    // The first half: a flash and a turning star hide the window's going, and the ghosts appear.
    float flashGlowShowTime = 0, flashGlowHoldTime = 0, flashGlowFadeTime = 0;
    Ease flashGlowShowEase{}, flashGlowHideEase{};
    float windowFadeDelay = 0, windowFadeTime = 0;
    float starGlowDelay = 0, starGlowShowTime = 0, starGlowHoldTime = 0, starGlowFadeTime = 0;
    Ease starGlowShowEase{}, starGlowHideEase{};
    float starGlowRotation = 0;
    float ghostsShowDelay = 0, ghostsShowTime = 0;
    float ghostGlowRotationSpeed = 0;

    // The second half: the glows go, and the ghosts set off one after another.
    float ghostsGlowUnscaleTime = 0;
    Ease ghostsGlowUnscaleEase{};
    float ghostAllJumpDelay = 0, ghostJumpDeltaTime = 0;

    // Each ghost jumps, flies along a curve, and fades into the button, which swells.
    float ghostSingleJumpDelay = 0, ghostJumpForce = 0, ghostJumpTime = 0;
    Ease ghostJumpEase{};
    std::vector<JumpParam> jumpParams;
    float flyAwayDelay = 0, flyAwayTime = 0;
    Ease flyAwayEase{};
    int flyAwayDirection = 0;
    float flyAwayExtremumFactor = 0, flyAwayExtremumDistance = 0;
    float flyAwayEndScale = 1, flyAwayEndAlpha = 1, flyAwayPostFadeTime = 0;
    Ease flyAwayEndScaleEase{}, flyAwayEndAlphaEase{}, flyAwayPostFadeEase{};
    float coreButtonScaleValue = 1, coreButtonScaleTime = 0;

    DESCRIBE(TaskCompleteTweenConfig, (), flashGlowShowTime, flashGlowHoldTime, flashGlowFadeTime, flashGlowShowEase,
             flashGlowHideEase, windowFadeDelay, windowFadeTime, starGlowDelay, starGlowShowTime, starGlowHoldTime,
             starGlowFadeTime, starGlowShowEase, starGlowHideEase, starGlowRotation, ghostsShowDelay, ghostsShowTime,
             ghostGlowRotationSpeed, ghostsGlowUnscaleTime, ghostsGlowUnscaleEase, ghostAllJumpDelay,
             ghostJumpDeltaTime, ghostSingleJumpDelay, ghostJumpForce, ghostJumpTime, ghostJumpEase, jumpParams,
             flyAwayDelay, flyAwayTime, flyAwayEase, flyAwayDirection, flyAwayExtremumFactor, flyAwayExtremumDistance,
             flyAwayEndScale, flyAwayEndAlpha, flyAwayPostFadeTime, flyAwayEndScaleEase, flyAwayEndAlphaEase,
             flyAwayPostFadeEase, coreButtonScaleValue, coreButtonScaleTime)
};

} // namespace qb
