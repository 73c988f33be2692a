/*
 * Adds a click sound to interactive nodes and keeps a label's colours in step with its button. The
 * sound subscribes in Start to whatever clickable components it finds beside it. The label
 * compares the button's state each frame and recolours when it changes.
 */
#include "ui/widgets/button_decorations.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "ui/widgets/game_toggle.hpp"
#include "ui/windows/ui_sound.hpp"

namespace qb {

REGISTER(ButtonClickSound);
REGISTER(ButtonTextCorrector);

void ButtonClickSound::Start() {
    // The checks are independent, so a node with several of these components gets a subscription
    // for each.
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->OnClick.Subscribe(this, &ButtonClickSound::AtClick);
        button->OnRefusedClick.Subscribe(this, &ButtonClickSound::AtClick);
    }
    if (const Ref<GameToggle> toggle = GetComponent<GameToggle>()) {
        toggle->OnValueChange.Subscribe(this, [this](bool) { AtClick(); });
    }
    if (const Ref<InputField> field = GetComponent<InputField>())
        field->OnClick.Subscribe(this, &ButtonClickSound::AtClick);
    // A trigger that is here for its clicks: the sound listens to them too.
    if (const Ref<EventTrigger> trigger = GetComponent<EventTrigger>()) {
        trigger->On(EventTriggerType::PointerClick).Subscribe(this, [this](const PointerEvent&) { AtClick(); });
    }
}

// Not injected: buttons are cloned with all kinds of rows and cards, long after the scene was wired.
void ButtonClickSound::AtClick() const { IUiSound::Play(soundName, GetNode().Path()); }

void ButtonTextCorrector::Awake() {
    m_Button = GetNode().GetComponentInParent<Button>();
    // Needed when the button begins disabled: m_IsNormalState is already false, so Update would
    // see no change and leave the template's colours.
    ApplyPreset();
}

void ButtonTextCorrector::Update() {
    if (m_Button->interactable != m_IsNormalState) ApplyPreset();
}

void ButtonTextCorrector::ApplyPreset() {
    m_IsNormalState = m_Button->interactable;
    const ButtonTextPreset& states = Require(preset, "a button text preset");
    const ButtonTextPreset::State& state = m_IsNormalState ? states.normalState : states.lockedState;
    Text& label = *GetComponent<Text>();
    label.color = state.textColor;
    label.outlineColor = state.outlineColor;
    // The label takes one width, so the larger size of the two axes counts: (1, -2) gives 2.
    label.outlineWidth = std::max(std::abs(state.outlineStrange.x), std::abs(state.outlineStrange.y));
}

} // namespace qb
