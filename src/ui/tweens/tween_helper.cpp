/*
 * Builds tweens that change one value of a node, graphic, material or other target. The public
 * functions choose how to read and write the value and hand that to Guarded, directly or through
 * FieldTo for fields held by reference and VectorTo for node vectors. Unless the caller gives a
 * start value, it is read when the tween begins, not when it is built, so tweens chained in a
 * sequence continue from each other. SetTarget is what lets a tween be killed by its target.
 */
#include "ui/tweens/tween_helper.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace qb::TweenHelper {
namespace {

// The messages say that the named object was destroyed but its tween was not. The wording tells
// which kind of target was lost.
constexpr auto kLostTransform = "опять трансформ кто-то убил, а твину нет";
constexpr auto kLostLocalRotation = "опять Transform кто-то убил, а твину нет";
constexpr auto kLostRect = "опять RectTransform кто-то убил, а твину нет";
constexpr auto kLostGroup = "опять CanvasGroup кто-то убил, а твину нет";
constexpr auto kLostImage = "опять Image кто-то убил, а твину нет";
constexpr auto kLostText = "опять Text кто-то убил, а твину нет";
constexpr auto kLostSprite = "опять SpriteRenderer кто-то убил, а твину нет";
constexpr auto kLostMaterial = "опять material кто-то убил, а твину нет";
constexpr auto kLostScroll = "Опять ScrollRect убили, а твину нет";
constexpr auto kLostProperty = "опять объект с материалом кто-то убил, а твину нет";

/// A tween of one value of a target that may be destroyed at any time. `span` gives the two ends when it starts.
template <class Value, class Target, class Span, class Write>
Tween Guarded(Ref<Target> target, const char* lost, float duration, Span span, Write write) {
    // begin and apply are separate closures, so they share the ends through the heap; begin fills
    // them before apply reads them.
    const auto ends = std::make_shared<std::pair<Value, Value>>();
    const auto isAlive = [target, lost] {
        if (!target) Log::Write(LogLevel::Error, lost);
        return static_cast<bool>(target);
    };
    const auto begin = [=] {
        if (isAlive()) *ends = span(*target);
    };
    const auto apply = [=](float share) {
        const auto& [from, to] = *ends;
        // The last step writes the end itself, free of rounding from the interpolation. Other
        // shares are not clamped, so an ease that overshoots can pass either end.
        if (isAlive()) write(*target, share == 1 ? to : LerpUnclamped(from, to, share));
    };
    // No owner is bound, since both callbacks test the target themselves and have to run after its
    // loss to log it.
    return Tweens::Custom(duration, {kNoOwner, begin}, {kNoOwner, apply});
}

/// For a value that `field` gives by reference.
template <class Value, class Target, class Field>
Tween FieldTo(const Ref<Target>& target, const char* lost, Field field, Value end, float duration) {
    // std::pair copies what the reference gives, so the start value stays fixed while write
    // changes the field.
    const auto span = [=](Target& object) { return std::pair(field(object), end); };
    const auto write = [=](Target& object, Value value) { field(object) = value; };
    return Guarded<Value>(target, lost, duration, span, write).SetTarget(target);
}

constexpr auto kColor = [](auto& object) -> Color& { return object.color; };
// Touches the alpha alone, so red, green and blue can change during a fade.
constexpr auto kAlpha = [](auto& object) -> float& { return object.color.a; };

// A getter and setter with their loss message, so that VectorTo can serve every node vector below.
struct NodeVector {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
    const char* lost;
};
constexpr NodeVector kPosition{&Node::Position, &Node::SetPosition, kLostTransform};
constexpr NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition, kLostTransform};
constexpr NodeVector kScale{&Node::LocalScale, &Node::SetLocalScale, kLostTransform};
constexpr NodeVector kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition, kLostRect};
constexpr NodeVector kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta, kLostRect};
constexpr NodeVector kPivot{&Node::Pivot, &Node::SetPivot, kLostRect};

enum class Along { Both, X, Y };

// A single-axis tween still interpolates both components, then replaces the other one with the
// node's present value at each step. So an X and a Y tween can run on one node together.
Tween VectorTo(const Ref<Node>& target, NodeVector vector, Along axis, Vec2 end, float duration,
               bool snapping = false) {
    const auto span = [=](Node& node) { return std::pair((node.*vector.get)(), end); };
    const auto write = [=](Node& node, Vec2 value) {
        // Rounding comes before the other axis is restored, so that axis keeps its fraction:
        // moving X to 10 from (2.5, 7.3) writes (6, 7.3) halfway. Halves go to the even number.
        if (snapping) value = glm::roundEven(value);
        if (axis == Along::X) value.y = (node.*vector.get)().y;
        if (axis == Along::Y) value.x = (node.*vector.get)().x;
        (node.*vector.set)(value);
    };
    return Guarded<Vec2>(target, vector.lost, duration, span, write).SetTarget(target);
}

// Brings an angle into -180 to 180, as 270 becomes -90.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

std::pair<float, float> Turn(float from, float to, RotateMode mode) {
    // From 170 to -170 the difference of -340 wraps to 20, so the turn ends at 190, not at -170.
    if (mode == RotateMode::Shortest) return {from, from + Wrapped(to - from)};
    return {from, mode == RotateMode::Add ? from + to : to};
}

// A null reference makes Guarded log and skip its writes instead of touching a property that is
// not there.
Ref<Material> IfItHas(const Ref<Material>& material, std::string_view propertyName) {
    return Material::HasProperty(propertyName) ? material : nullptr;
}

} // namespace

Tween TweenDOMove(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping) {
    return VectorTo(target, kPosition, Along::Both, endValue, duration, snapping);
}

Tween TweenDOMoveX(const Ref<Node>& target, float endValue, float duration, bool snapping) {
    // The value fills both components, but Along::X discards the y.
    return VectorTo(target, kPosition, Along::X, Vec2{endValue}, duration, snapping);
}

Tween TweenDOMoveY(const Ref<Node>& target, float endValue, float duration, bool snapping) {
    return VectorTo(target, kPosition, Along::Y, Vec2{endValue}, duration, snapping);
}

Tween TweenDOLocalMove(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping) {
    return VectorTo(target, kLocalPosition, Along::Both, endValue, duration, snapping);
}

Tween TweenDOLocalMove(const Ref<Node>& target, float endValue, float duration, bool snapping) {
    // One number serves both axes: 5 moves to (5, 5).
    return TweenDOLocalMove(target, Vec2{endValue}, duration, snapping);
}

Tween TweenDOLocalMoveX(const Ref<Node>& target, float endValue, float duration, bool snapping) {
    return VectorTo(target, kLocalPosition, Along::X, Vec2{endValue}, duration, snapping);
}

Tween TweenDoMoveIPositionStatus(const Ref<IPositionStatus>& target, Vec2 targetPosition, float duration) {
    const auto span = [=](IPositionStatus& status) { return std::pair(status.GetPosition(), targetPosition); };
    return Guarded<Vec2>(target, kLostProperty, duration, span, std::mem_fn(&IPositionStatus::SetPosition))
        .SetTarget(target);
}

Tween TweenDoScale(const Ref<Node>& target, float endValue, float duration) {
    return TweenDoScale(target, Vec2{endValue}, duration);
}

Tween TweenDoScale(const Ref<Node>& target, Vec2 endValue, float duration) {
    return VectorTo(target, kScale, Along::Both, endValue, duration);
}

Tween TweenDoScale(const Ref<Node>& target, Vec2 startValue, Vec2 endValue, float duration) {
    // The node's own scale is ignored. Leaving out SetTarget is why killing by target passes this
    // tween by.
    const auto span = [=](Node&) { return std::pair(startValue, endValue); };
    return Guarded<Vec2>(target, kLostTransform, duration, span, std::mem_fn(kScale.set));
}

Tween TweenDOScaleX(const Ref<Node>& target, float endValue, float duration) {
    return VectorTo(target, kScale, Along::X, Vec2{endValue}, duration);
}

Tween TweenDOScaleY(const Ref<Node>& target, float endValue, float duration) {
    return VectorTo(target, kScale, Along::Y, Vec2{endValue}, duration);
}

Tween TweenDORotate(const Ref<Node>& target, float endValue, float duration, RotateMode mode) {
    // The present angle is wrapped first, so in Beyond360 mode a node at 270 reaches 0 by turning
    // 90 degrees, from -90.
    const auto span = [=](Node& node) { return Turn(Wrapped(node.Rotation()), endValue, mode); };
    return Guarded<float>(target, kLostTransform, duration, span, std::mem_fn(&Node::SetRotation)).SetTarget(target);
}

Tween TweenDORotate(const Ref<Node>& target, float startValue, float rotateValue, float duration, RotateMode mode) {
    // In Shortest mode the turn is wrapped as well: 270 becomes -90, and 360 gives no movement.
    // Beyond360 keeps the whole value.
    const auto span = [=](Node&) { return Turn(startValue, startValue + rotateValue, mode); };
    const auto turnBack = [=] {
        if (target) target->SetRotation(startValue);
    };
    return Guarded<float>(target, kLostTransform, duration, span, std::mem_fn(&Node::SetRotation))
        .OnComplete({kNoOwner, turnBack});
}

Tween TweenDOLocalRotate(const Ref<Node>& target, float endValue, float duration, RotateMode mode) {
    const auto span = [=](Node& node) { return Turn(Wrapped(node.LocalRotation()), endValue, mode); };
    return Guarded<float>(target, kLostLocalRotation, duration, span, std::mem_fn(&Node::SetLocalRotation))
        .SetTarget(target);
}

Tween TweenDOFade(const Ref<SpriteRenderer>& target, float endValue, float duration) {
    return FieldTo(target, kLostSprite, kAlpha, endValue, duration);
}

Tween TweenDOFade(const Ref<Image>& target, float endValue, float duration) {
    return FieldTo(target, kLostImage, kAlpha, endValue, duration);
}

Tween TweenDOFade(const Ref<Text>& target, float endValue, float duration) {
    return FieldTo(target, kLostText, kAlpha, endValue, duration);
}

Tween TweenDOFade(const Ref<Material>& target, float endValue, float duration) {
    // A material keeps this alpha in its tint, so kAlpha does not fit.
    const auto alpha = [](Material& material) -> float& { return material.tint.a; };
    return FieldTo(target, kLostMaterial, alpha, endValue, duration);
}

Tween TweenDOFade(const Ref<CanvasGroup>& target, float endValue, float duration) {
    // mem_fn on a data member returns a reference to it, which FieldTo needs for its write.
    return FieldTo(target, kLostGroup, std::mem_fn(&CanvasGroup::alpha), endValue, duration);
}

Tween TweenDOColor(const Ref<SpriteRenderer>& target, Color endValue, float duration) {
    // Writes the whole colour, so a fade running on the same renderer would compete for the alpha.
    return FieldTo(target, kLostSprite, kColor, endValue, duration);
}

Tween TweenDOColor(const Ref<Image>& target, Color endValue, float duration) {
    return FieldTo(target, kLostImage, kColor, endValue, duration);
}

Tween TweenDOAnchorPos(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping) {
    return VectorTo(target, kAnchoredPosition, Along::Both, endValue, duration, snapping);
}

Tween TweenDOAnchorPosX(const Ref<Node>& target, float endValue, float duration, bool snapping) {
    return VectorTo(target, kAnchoredPosition, Along::X, Vec2{endValue}, duration, snapping);
}

Tween TweenDOSizeDelta(const Ref<Node>& target, Vec2 endValue, float duration, bool snapping) {
    return VectorTo(target, kSizeDelta, Along::Both, endValue, duration, snapping);
}

Tween TweenDOPivotX(const Ref<Node>& target, float endValue, float duration) {
    Log::Error("TweenDOPivotX");
    return VectorTo(target, kPivot, Along::X, Vec2{endValue}, duration);
}

Tween TweenDoScrollHorizontalNormalized(const Ref<ScrollRect>& target, float endValue, float duration) {
    // The position is read as a vector but written by a setter for one axis, which neither FieldTo
    // nor VectorTo can express.
    const auto span = [=](ScrollRect& scroll) { return std::pair(scroll.NormalizedPosition().x, endValue); };
    return Guarded<float>(target, kLostScroll, duration, span,
                          std::mem_fn(&ScrollRect::SetHorizontalNormalizedPosition))
        .SetTarget(target);
}

Tween TweenDOShiftMaterialTexture(const Ref<Material>& target, Vec2 offset, float duration,
                                  const std::string& propertyName) {
    // The name is copied into the closure, because the tween can outlive the caller's string.
    const auto field = [propertyName](Material& material) -> Vec2& { return material.TextureOffset(propertyName); };
    // FieldTo sets the target it was given, which is null when the property is missing. The second
    // SetTarget names the real material, so that killing by it still works.
    return FieldTo(IfItHas(target, propertyName), kLostProperty, field, offset, duration).SetTarget(target);
}

Tween TweenDoLerpMaterialFloat(const Ref<Material>& target, float targetValue, float duration,
                               const std::string& propertyName) {
    const auto field = [propertyName](Material& material) -> float& { return material.Float(propertyName); };
    return FieldTo(IfItHas(target, propertyName), kLostProperty, field, targetValue, duration).SetTarget(target);
}

} // namespace qb::TweenHelper
