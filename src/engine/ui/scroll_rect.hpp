#pragma once

#include <optional>

#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

/// Shows how far a scroll view is scrolled. Its node is the track; the scroll view sets its value and size.
class Scrollbar : public Component {
public:
    Ref<Node> handle;
    bool vertical = true;
    /// Raised by SetValue, which is how it moves its scroll view.
    Event<float> OnValueChanged;

    /// From 0 at the left or bottom to 1.
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track. A handle that fills the track is hidden.
    float Size() const { return m_Size; }
    void SetSize(float size);

    DESCRIBE(Scrollbar, (Component), handle, vertical)

private:
    void PlaceHandle() const;

    float m_Value = 0;
    float m_Size = 1;
};

/// Moves `content` inside a viewport by drag, inertia and mouse wheel; pulled past an end, it springs back. Along an
/// axis on which the content is smaller than the viewport, the content's pivot says where it rests.
/// The drag handlers may also be called by an element that hands its own drags on.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
public:
    Ref<Node> content;
    /// The content's parent; this node, unless set.
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = false;
    bool inertia = true;
    /// When off, the content stops dead at its ends.
    bool elastic = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// In the content's parent's units a second.
    Vec2 velocity;

    /// Raised with the normalized position in a frame in which the content moved, whoever moved it.
    Event<Vec2> OnValueChanged;
    Event<> OnDragBegan;
    Event<> OnDragEnded;

    /// From (0, 0), where the content's lower left corner shows, to (1, 1).
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kAxisX, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kAxisY, position); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return m_Grab.has_value(); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    DESCRIBE(ScrollRect, (Component), content, viewport, horizontal, vertical, inertia, elastic, horizontalScrollbar,
             verticalScrollbar)

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Where the pointer and the content were when the drag began.
    struct Grab {
        Vec2 pointer, content;
    };

    bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
    Vec2 ToContentSpace(Vec2 screenPoint) const;
    Rect ViewRect() const;
    Rect Travel() const;
    void SetNormalizedPosition(Axis axis, float position);
    void Coast(float seconds);
    void UpdateScrollbars() const;

    std::optional<Grab> m_Grab;
    Vec2 m_PreviousPosition;
};

} // namespace engine
