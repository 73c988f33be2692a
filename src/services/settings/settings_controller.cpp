/*
 * Keeps three switches as integers in Prefs and connects them to the settings window. Init
 * subscribes to the window's changes; each is written to Prefs, and music and sound are then
 * announced through this class's own events. The getters read Prefs at each call, so there is no
 * second copy to keep in step.
 */
#include "services/settings/settings_controller.hpp"

#include "engine/device/device.hpp"
#include "engine/storage/prefs.hpp"
#include "services/settings/settings_window.hpp"

namespace qb {
namespace {

constexpr std::string_view kMusic = "IsMusicActive";
constexpr std::string_view kSound = "IsSoundActive";
constexpr std::string_view kVibration = "Vibration";

// A key that was never stored counts as on, because the default is 1.
bool IsOn(std::string_view key) { return Prefs::GetInt(key, 1) == 1; }

void Switch(std::string_view key, bool isOn) { Prefs::SetInt(key, isOn ? 1 : 0); }

} // namespace

REGISTER(SettingsController, Stage{PhaseM2, 160});

bool SettingsController::IsMusicActive() { return IsOn(kMusic); }

bool SettingsController::IsSoundActive() { return IsOn(kSound); }

bool SettingsController::IsVibrationActive() { return IsOn(kVibration); }

void SettingsController::VibrateForPress() {
    constexpr int kMilliseconds = 40;
    if (IsVibrationActive()) Device::Vibrate(kMilliseconds);
}

void SettingsController::Init() {
    window->Init();
    button->OnClick.Subscribe(this, &SettingsController::ShowWindow);
    window->OnMusicChange.Subscribe(this, [](bool isOn) {
        // Stored before the event is raised, so a listener that calls IsMusicActive gets the new
        // value.
        Switch(kMusic, isOn);
        OnMusicChange(isOn);
    });
    window->OnSoundChange.Subscribe(this, [](bool isOn) {
        Switch(kSound, isOn);
        OnSoundChange(isOn);
    });
    window->OnVibrationChange.Subscribe(this, [](bool isOn) { Switch(kVibration, isOn); });
}

void SettingsController::ShowWindow() {
    window->Show();
    button->SetActive(false);
}

bool SettingsController::BlocksClick() const { return window->GetNode().IsActiveSelf(); }

} // namespace qb
