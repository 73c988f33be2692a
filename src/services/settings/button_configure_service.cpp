/*
 * Adds two separate listeners to a button, one for the feedback and one for the caller's action.
 */
#include "services/settings/button_configure_service.hpp"

#include "services/settings/settings_controller.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

REGISTER(ButtonConfigureService, Corvane::Controller{}, Implements<IButtonConfigureService>());

void ButtonConfigureService::ConfigureButton(const Ref<Button>& button, Callback<> action, bool isVibrationAllowed) {
    button->OnClick.Subscribe(this, [this, isVibrationAllowed] {
        m_SoundController->PlaySound("tap");
        // The player's setting is read at each click, so a change needs no new configuring.
        if (isVibrationAllowed) SettingsController::VibrateForPress();
    });
    button->OnClick.Subscribe(std::move(action));
}

} // namespace qb
