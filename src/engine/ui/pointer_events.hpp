#pragma once

#include "engine/scene/component.hpp"

// The roles through which an enabled component hears of the pointer. An event starts at the graphic under the pointer
// and goes to the nearest node, from there upwards, that has a component in that role. All run before Update.

namespace engine {

/// Positions are screen pixels from the lower left corner.
struct PointerEvent {
    Vec2 position;
    /// The movement since the previous frame; in a drag, since its previous step. A drag begins with the
    /// movement since the press, and `OnBeginDrag` comes with the first `OnDrag` of that same movement.
    Vec2 delta;
    Vec2 pressPosition;
    /// The node of the graphic under the pointer, if any.
    Ref<Node> hit;
};

/// A press and a release on the same node, or a release where the press was when the node slid from under the finger,
/// unless something above it took the gesture for a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual bool TakesClicks() const { return true; }
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Whoever hears of a press also hears of its end: the release, wherever it is, or the start of an outer drag.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Sent to every node above the graphic, also while the pointer is held and when something comes to cover it.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// A press is a potential drag, which begins once the pointer has moved a little. The `delta`s of its `OnDrag`s add
/// up to the pointer's way from the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual bool TakesDrags() const { return true; }
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

/// Whether a graphic catches the pointer where it is now.
bool IsPointerOverInterface();

/// The node that a tap at this screen point would click, if any.
Ref<Node> ClickTargetAt(Vec2 screenPoint);

} // namespace engine
