#include "services/settings/settings_window.hpp"

#include "framework/settings.hpp"
#include "services/settings/settings_controller.hpp"
#include "services/settings/support_contact.hpp"
#include "ui/widgets/game_toggle.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(SettingsWindow);

void SettingsWindow::Init() {
    closeButton->OnClick.Subscribe(this, &Window::Hide);
    musicToggle->OnValueChange.Subscribe(this, [this](bool isOn) { OnMusicChange(isOn); });
    soundToggle->OnValueChange.Subscribe(this, [this](bool isOn) { OnSoundChange(isOn); });
    vibrationToggle->OnValueChange.Subscribe(this, [this](bool isOn) { OnVibrationChange(isOn); });
    supportButton->GetNode().SetActive(!Settings::Current().supportMail.empty());
    supportButton->OnClick.Subscribe(this, [] {
        if (const auto support = World::Find<ISupportContact>()) support->SupportOpen();
    });
}

void SettingsWindow::AtBecomeShow() {
    musicToggle->SetValue(SettingsController::IsMusicActive());
    soundToggle->SetValue(SettingsController::IsSoundActive());
    vibrationToggle->SetValue(SettingsController::IsVibrationActive());
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

void SettingsWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    SettingsController::Instance()->GetButton()->SetActive(true);
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

} // namespace qb
