#pragma once

#include "engine/ui/button.hpp"
#include "framework/startup/controller.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

class SettingsWindow;

/// The switches for music, sound and vibration. They belong to the device, not to the saved game, and start on.
class SettingsController : public Controller<SettingsController>, public IInputBlocker {
public:
    static bool IsMusicActive();
    static bool IsSoundActive();
    static bool IsVibrationActive();
    /// The short buzz of a pressed button, unless vibration is off.
    static void VibrateForPress();
    static inline Event<bool> OnMusicChange;
    static inline Event<bool> OnSoundChange;

    /// The button that opens the window, and is hidden meanwhile.
    const Ref<Button>& GetButton() const { return button; }
    void ShowWindow();
    bool BlocksClick() const override;

private:
    void Init() override;

    Ref<Button> button;
    Ref<SettingsWindow> window;

    DESCRIBE(SettingsController, (), button, window)
};

} // namespace qb
