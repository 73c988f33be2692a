/*
 * Passes what the player changes on the three toggles out through the window's own events, and
 * reads the toggles back from SettingsController whenever the window becomes shown. Init also
 * hides the support button where no address is set and then shortens the frame, an order that
 * matters because the fitting looks at which rows are active.
 */
#include "services/settings/settings_window.hpp"

#include <algorithm>
#include <limits>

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
    FitToShownRows();
}

void SettingsWindow::FitToShownRows() {
    // The rows hang from the top of the body, so the frame can end higher by as much as its hidden rows took.
    const auto body = GetNode().Find("Body");
    if (!body) return;
    float lowest = std::numeric_limits<float>::max();
    float lowestShown = std::numeric_limits<float>::max();
    // Heights grow upwards, so the smallest bottom is the lowest row. With bottoms at -100, -200
    // and -300 and the last row hidden, lowest is -300, lowestShown is -200 and the frame loses
    // 100.
    for (const auto& row : body->Children()) {
        const float bottom = row->LocalPosition().y + row->LocalRect().min.y;
        lowest = std::min(lowest, bottom);
        if (row->IsActiveSelf()) lowestShown = std::min(lowestShown, bottom);
    }
    // With no row shown, or with the lowest row itself shown, there is nothing to cut.
    if (lowestShown == std::numeric_limits<float>::max() || lowestShown <= lowest) return;
    const Vec2 size = GetNode().Size();
    // The cut comes off the present size, so a second call would shorten the frame again.
    GetNode().SetSize({size.x, size.y - (lowestShown - lowest)});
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
