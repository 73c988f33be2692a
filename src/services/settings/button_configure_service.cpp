#include "services/settings/button_configure_service.hpp"

#include "engine/device/device.hpp"
#include "services/settings/settings_controller.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {
namespace {

constexpr int kVibrationMilliseconds = 40;

} // namespace

REGISTER(ButtonConfigureService, Corvane::Controller{}, Implements<IButtonConfigureService>());

void ButtonConfigureService::ConfigureButton(const Ref<Button>& button, Callback<> action, bool isVibrationAllowed) {
    button->OnClick.Subscribe(this, [this, isVibrationAllowed] {
        m_SoundController->PlaySound("tap");
        if (isVibrationAllowed && SettingsController::IsVibrationActive()) Device::Vibrate(kVibrationMilliseconds);
    });
    button->OnClick.Subscribe(std::move(action));
}

} // namespace qb
