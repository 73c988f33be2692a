#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "framework/prelude.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Material;
class ScrollRect;
class SpriteRenderer;
class Text;
} // namespace engine

namespace qb {

/// The way that a rotation travels to its angle.
enum class RotateMode {
    Shortest,
    /// The whole difference, so that -360 is a full clockwise turn.
    Beyond360,
    /// The angle is added to the present one.
    Add,
};
DESCRIBE_ENUM(RotateMode, Shortest, Beyond360, Add)

/// Something with a position that is not a node.
class IPositionStatus {
public:
    virtual ~IPositionStatus() = default;
    virtual Vec2 GetPosition() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
};

/// Builds the game's single-value tweens. They set no ease, delay or loop, and `Tweens::Kill(target)` stops them.
/// A tween whose target is destroyed logs an error at every step, but runs to its end and fires its callbacks.
/// `snapping` rounds every written value to whole numbers.
namespace TweenHelper {

// Position.
Tween TweenDOMove(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping = false);
Tween TweenDOMoveX(const Ref<Node>& target, float endValue, float duration, bool snapping = false);
Tween TweenDOMoveY(const Ref<Node>& target, float endValue, float duration, bool snapping = false);
Tween TweenDOLocalMove(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping = false);
Tween TweenDOLocalMove(const Ref<Node>& target, float endValue, float duration, bool snapping = false);
Tween TweenDOLocalMoveX(const Ref<Node>& target, float endValue, float duration, bool snapping = false);
Tween TweenDoMoveIPositionStatus(const Ref<IPositionStatus>& target, Vec2 targetPosition, float duration);

// Scale.
Tween TweenDoScale(const Ref<Node>& target, float endValue, float duration);
Tween TweenDoScale(const Ref<Node>& target, Vec2 endValue, float duration);
/// Starts at `startValue` whatever the scale is. Only its handle stops it.
Tween TweenDoScale(const Ref<Node>& target, Vec2 startValue, Vec2 endValue, float duration);
Tween TweenDOScaleX(const Ref<Node>& target, float endValue, float duration);
Tween TweenDOScaleY(const Ref<Node>& target, float endValue, float duration);

// Rotation, in degrees.
Tween TweenDORotate(const Ref<Node>& target, float endValue, float duration, RotateMode mode = RotateMode::Shortest);
/// Turns by `rotateValue` from `startValue`, and jumps back there on completion. Only its handle stops it.
Tween TweenDORotate(const Ref<Node>& target, float startValue, float rotateValue, float duration,
                    RotateMode mode = RotateMode::Shortest);
Tween TweenDOLocalRotate(const Ref<Node>& target, float endValue, float duration,
                         RotateMode mode = RotateMode::Shortest);

// Alpha and colour.
Tween TweenDOFade(const Ref<SpriteRenderer>& target, float endValue, float duration);
Tween TweenDOFade(const Ref<Image>& target, float endValue, float duration);
Tween TweenDOFade(const Ref<Text>& target, float endValue, float duration);
Tween TweenDOFade(const Ref<Material>& target, float endValue, float duration);
Tween TweenDOFade(const Ref<CanvasGroup>& target, float endValue, float duration);
Tween TweenDOColor(const Ref<SpriteRenderer>& target, Color endValue, float duration);
Tween TweenDOColor(const Ref<Image>& target, Color endValue, float duration);

// Interface rectangles.
Tween TweenDOAnchorPos(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping = false);
Tween TweenDOAnchorPosX(const Ref<Node>& target, float endValue, float duration, bool snapping = false);
Tween TweenDOSizeDelta(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping = false);
/// Logs its own name as an error at every call.
Tween TweenDOPivotX(const Ref<Node>& target, float endValue, float duration);
Tween TweenDoScrollHorizontalNormalized(const Ref<ScrollRect>& target, float endValue, float duration);

// Named material values. A material without the property counts as destroyed.
Tween TweenDOShiftMaterialTexture(const Ref<Material>& target, Vec2 offset, float duration,
                                  const std::string& propertyName = "_MainTex");
Tween TweenDoLerpMaterialFloat(const Ref<Material>& target, float targetValue, float duration,
                               const std::string& propertyName = "_Alpha");

} // namespace TweenHelper
} // namespace qb
