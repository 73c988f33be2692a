#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class GameToggle;

/// Shows the three switches as they stand and reports what the player changes. It hides the interface while open.
class SettingsWindow : public Window {
public:
    void Init();

    Event<bool> OnMusicChange;
    Event<bool> OnSoundChange;
    Event<bool> OnVibrationChange;

private:
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    /// The frame ends as far under the lowest row that shows as it was made to end under the lowest of all.
    void FitToShownRows();

    Ref<GameToggle> musicToggle;
    Ref<GameToggle> soundToggle;
    Ref<GameToggle> vibrationToggle;
    Ref<Button> closeButton;
    /// Opens an e-mail to support; hidden where there is no address to write to.
    Ref<Button> supportButton;

    DESCRIBE(SettingsWindow, (Window), musicToggle, soundToggle, vibrationToggle, closeButton, supportButton)
};

} // namespace qb
