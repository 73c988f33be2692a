/*
 * Moves the content by drags, wheel notches and scrollbar values. Event handlers set a position or
 * a velocity; LateUpdate then either coasts or, during a drag, measures the pointer's velocity,
 * and afterwards refreshes the bars and raises OnValueChanged if the content moved. Travel
 * supplies the range that dragging and coasting both clamp to. m_Grab decides who is in charge:
 * while it is set, the drag places the content and Coast does not run. OnBeginDrag has to come
 * first, since OnDrag and OnEndDrag do nothing without a grab.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// Rates: the quantity falls by a factor of e in 1 / rate seconds.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 12;
constexpr float kOvershootBrakeRate = 30;
constexpr float kVelocityMemoryRate = 18;

// In canvas units, and those a second.
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 5;
constexpr float kWheelStep = 120;

/// How far the content follows a pull past its end: less and less, and never by a whole view.
float Stretch(float pull, float viewSize) {
    constexpr float kGive = 0.55f;
    // A pull of 100 in a view of 200 gives 11000 / 255, about 43. The test for zero avoids 0 / 0
    // when the view has no size either.
    return pull == 0 ? 0 : pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize);
}

Vec2 Clamped(Vec2 point, const Rect& range) { return glm::clamp(point, range.min, range.max); }

} // namespace

REGISTER(Scrollbar);
REGISTER(ScrollRect);

void Scrollbar::SetValue(float value) {
    SetValueWithoutNotify(value);
    // Passes on the clamped value, and does so even when it is unchanged.
    OnValueChanged(m_Value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_Value = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    m_Size = Clamp01(size);
    PlaceHandle();
}

// It slides by its position: moving its anchors would ask for a layout in every frame of a scroll.
void Scrollbar::PlaceHandle() const {
    if (!handle) return;
    const Axis axis = vertical ? kAxisY : kAxisX;
    Vec2 far{1, 1}, position;
    far[axis] = m_Size;
    // With size 0.25, value 0.5 and a track of 400, the handle's anchors span 100 and it is
    // shifted by 0.5 * 0.75 * 400 = 150, which centres it.
    position[axis] = m_Value * (1 - m_Size) * GetNode().Size()[axis];
    handle->SetActive(m_Size < 1);
    handle->SetAnchors({}, far);
    handle->SetAnchoredPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    Vec2 position{0, 1};
    for (const Axis axis : {kAxisX, kAxisY}) {
        const float length = travel.Size()[axis];
        // The content moves against the view, so its greatest position is 0. An axis without
        // travel keeps the default: left, or top. Past an end the result leaves the range 0 to 1.
        if (length > 0) position[axis] = (travel.max - content->AnchoredPosition())[axis] / length;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    // Travel reads sizes, so a pending layout has to be done first, or the position would be
    // worked out from old ones.
    RebuildLayoutNow(GetNode());
    const Rect travel = Travel();
    Vec2 place = content->AnchoredPosition();
    place[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], position);
    content->SetAnchoredPosition(place);
    // Otherwise Coast would carry the content on from the place just set.
    velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // Taken at the press, not at the current position, so that the movement before the drag was
    // recognised counts too.
    m_Grab = Grab{ToContentSpace(event.pressPosition), content->AnchoredPosition()};
    OnDragBegan();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_Grab) return;
    // Worked out from the grab instead of by adding up deltas, so a pull past the end and back
    // brings the content to the same place under the pointer.
    const Vec2 pulled = m_Grab->content + ToContentSpace(event.position) - m_Grab->pointer;
    const Vec2 held = Clamped(pulled, Travel());
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        position[axis] = held[axis] + (elastic ? Stretch((pulled - held)[axis], ViewRect().Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // The grab is cleared before the event, so listeners see IsDragging as false, and a drag cut
    // short by OnDisable raises nothing here.
    if (std::exchange(m_Grab, std::nullopt)) OnDragEnded();
}

// A notch is a small fling, so that the content glides there and snapping lists take it for one.
void ScrollRect::OnWheel(float notches) {
    const Axis axis = vertical ? kAxisY : kAxisX;
    // A speed v that decays at rate k covers v / k in all, so 120 * 2.5 = 300 units a second
    // glides about 120 units.
    velocity[axis] += (vertical ? -notches : notches) * kWheelStep * kFrictionRate;
}

void ScrollRect::Awake() {
    if (horizontalScrollbar) {
        horizontalScrollbar->OnValueChanged.Subscribe(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (verticalScrollbar) {
        verticalScrollbar->OnValueChanged.Subscribe(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0) return;
    // Coast still runs with no velocity, because it also springs the content back from past its
    // end.
    if (!inertia) StopMovement();
    if (!m_Grab) {
        Coast(seconds);
    } else if (inertia) {
        const Vec2 dragVelocity = (content->AnchoredPosition() - m_PreviousPosition) / seconds;
        // The exponent makes the smoothing independent of the frame rate: at 60 frames a second
        // about 74% of the old velocity stays. Holding the pointer still before the release lets
        // the fling fade.
        velocity = Lerp(dragVelocity, velocity, std::exp(-kVelocityMemoryRate * seconds));
    }
    UpdateScrollbars();
    const Vec2 position = content->AnchoredPosition();
    // The new position is stored before the event is raised, so a listener that moves the content
    // causes another event in the next frame.
    if (std::exchange(m_PreviousPosition, position) != position) OnValueChanged(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    m_Grab.reset();
    StopMovement();
}

Vec2 ScrollRect::ToContentSpace(Vec2 screenPoint) const {
    return content->Parent()->ToLocal(Screen::ToWorld(screenPoint));
}

Rect ScrollRect::ViewRect() const { return (viewport ? *viewport : GetNode()).LocalRect(); }

/// The anchored positions at which the content leaves no gap in the view.
Rect ScrollRect::Travel() const {
    const Rect view = ViewRect();
    const Vec2 size = content->Size() * glm::abs(content->LocalScale());
    // What the anchors alone contribute; subtracting it turns a local position into an anchored
    // one.
    const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
    const Vec2 rest = view.At(content->Pivot()) - anchor;
    const Vec2 excess = glm::max(size - view.Size(), Vec2{});
    // For a view from 0 to 100, content 300 wide, pivot 0.25 and no anchor offset, rest is 25 and
    // excess 200. The range is -125 to 75, where the content's right and left edges meet those of
    // the view. Without excess both ends equal rest.
    return {rest - excess * (1.0f - content->Pivot()), rest + excess * content->Pivot()};
}

void ScrollRect::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        position[axis] += velocity[axis] * seconds;
        const float held = Clamped(position, travel)[axis];
        const float overshoot = elastic ? (position[axis] - held) * std::exp(-kSpringRate * seconds) : 0;
        // Past an end the velocity dies twelve times as fast, so a fling overshoots only briefly
        // before the spring wins.
        velocity[axis] *= std::exp(-(position[axis] == held ? kFrictionRate : kOvershootBrakeRate) * seconds);
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        // An exponential decay never quite reaches zero, so a tiny overshoot is snapped to the
        // end.
        position[axis] = std::abs(overshoot) < kRestDistance ? held : held + overshoot;
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::UpdateScrollbars() const {
    for (const Axis axis : {kAxisX, kAxisY}) {
        const Ref<Scrollbar>& bar = axis == kAxisX ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        const float viewSize = ViewRect().Size()[axis];
        // A view of 200 with 600 of travel gives 0.25; without travel it is 1, which hides the
        // handle.
        bar->SetSize(viewSize / (viewSize + Travel().Size()[axis]));
        // Notifying would call back into SetNormalizedPosition and stop the glide in each frame.
        bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

} // namespace engine
