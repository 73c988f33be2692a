/*
 * Subscribes the static VibrateForPress to the Button on the same node, so the vibration setting
 * is consulted at the press itself.
 */
#include "services/settings/vibrate_button.hpp"

#include "engine/ui/button.hpp"
#include "services/settings/settings_controller.hpp"

namespace qb {

REGISTER(VibrateButton);

void VibrateButton::Start() { GetComponent<Button>()->OnClick.Subscribe(this, &SettingsController::VibrateForPress); }

} // namespace qb
