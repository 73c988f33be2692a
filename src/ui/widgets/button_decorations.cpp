#include "ui/widgets/button_decorations.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "services/settings/settings_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/widgets/game_toggle.hpp"

namespace qb {

REGISTER(ButtonClickSound);
REGISTER(VibrateButton);
REGISTER(ButtonTextCorrector);

void ButtonClickSound::Start() {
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
void ButtonClickSound::AtClick() const {
    if (const Ref<SoundController> sound = SoundController::Instance()) sound->PlaySound(soundName, GetNode().Path());
}

void VibrateButton::Start() { GetComponent<Button>()->OnClick.Subscribe(this, &SettingsController::VibrateForPress); }

void ButtonTextCorrector::Awake() {
    m_Button = GetNode().GetComponentInParent<Button>();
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
    label.outlineWidth = std::max(std::abs(state.outlineStrange.x), std::abs(state.outlineStrange.y));
}

} // namespace qb
