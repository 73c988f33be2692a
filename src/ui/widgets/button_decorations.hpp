#pragma once

#include "framework/prelude.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace qb {

/// Plays a sound when the button on its node is clicked, also in vain while it is greyed out, the switch on its node
/// is flipped, or the text field or click trigger on its node is tapped.
class ButtonClickSound : public Component {
    /// Not on waking: a window that replaces its buttons' listeners as it opens would take this one with them.
    void Start() override;
    void AtClick() const;

    std::string soundName = "tap";

    DESCRIBE(ButtonClickSound, (Component), soundName)
};

/// A button label's colours while the button can and cannot be used.
struct ButtonTextPreset {
    struct State {
        Color textColor;
        Color outlineColor;
        /// The outline's width along each axis.
        Vec2 outlineStrange;

        DESCRIBE(State, (), textColor, outlineColor, outlineStrange)
    };

    State lockedState;
    State normalState;

    DESCRIBE(ButtonTextPreset, (), lockedState, normalState)
};

/// Colours the label on its node by the state of the button above it.
class ButtonTextCorrector : public Component {
    void Awake() override;
    void Update() override;
    void ApplyPreset();

    std::shared_ptr<ButtonTextPreset> preset;
    Ref<Button> m_Button;
    bool m_IsNormalState = false;

    DESCRIBE(ButtonTextCorrector, (Component), preset)
};

} // namespace qb
