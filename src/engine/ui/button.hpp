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
    /// Whether the canvas groups above it let it respond.
    bool IsReachable() const;

    DESCRIBE(Control, (Component), interactable, greysOut)

protected:
    void LateUpdate() override;

private:
    /// Unknown at first, since a clone inherits the look of its original.
    std::optional<bool> m_IsGrey;
};

/// Dips while it is held, springs back when released, and raises OnClick. Greyed out, it shakes its head at a click
/// and raises OnRefusedClick, so that no tap goes unanswered.
class Button : public Control, public IPointerClickHandler, public IPointerPressHandler {
public:
    Event<> OnClick;
    Event<> OnRefusedClick;
    /// The share of its scale that the node keeps while held; 1 for a button that must stay still.
    float pressedScale = 0.93f;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    DESCRIBE(Button, (Control), pressedScale)

protected:
    void LateUpdate() override;
    void OnDisable() override {
        EndDip();
        EndShake();
    }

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

    /// The same for the shake, on the node's rotation.
    struct Shake {
        float restDegrees, shownDegrees, seconds = 0;
    };
    void Refuse();
    void StepShake();
    void ShowShake(float degrees);
    void EndShake();

    std::optional<Dip> m_Dip;
    std::optional<Shake> m_Shake;
};

} // namespace engine
