#pragma once

#include <optional>

#include "engine/ui/pointer_events.hpp"

namespace engine {

/// The base of what the player operates. It is reached through any graphic on its node or below.
class Control : public Component {
public:
    /// When off, the control still catches the pointer but does not respond.
    bool interactable = true;
    /// Whether its graphics (those without a material of their own) turn grey while `interactable` is off.
    bool greysOut = true;

    /// Whether it responds now: the canvas groups above it have a say too.
    bool IsInteractable() const;

    DESCRIBE(Control, (Component), interactable, greysOut)

protected:
    void LateUpdate() override;

private:
    /// Unknown at first, since a clone inherits the look of its original.
    std::optional<bool> m_IsGrey;
};

/// Dips while it is held, springs back when released, and raises OnClick.
class Button : public Control, public IPointerClickHandler, public IPointerPressHandler {
public:
    Event<> OnClick;
    /// The share of its scale that the node keeps while held; 1 for a button that must stay still.
    float pressedScale = 0.93f;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    DESCRIBE(Button, (Control), pressedScale)

protected:
    void LateUpdate() override;
    void OnDisable() override { EndDip(); }

    /// What a click does before the listeners hear of it.
    virtual void Act() {}

private:
    /// Not a tween, for a scene switch kills those. It gives way as soon as anyone else scales the node.
    struct Dip {
        Vec2 restScale, shownScale;
        std::optional<float> secondsSinceRelease;
    };

    void ShowDip(float factor);
    void EndDip();

    std::optional<Dip> m_Dip;
};

} // namespace engine
