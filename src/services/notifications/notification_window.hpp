#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Asks the player to allow notifications.
class NotificationWindow : public Window {
    void Awake() override;
    void AtOkClick();
    void AtNoClick();

    Ref<Button> okButton;
    Ref<Button> noButton;

    DESCRIBE(NotificationWindow, (Window), okButton, noButton)
};

} // namespace qb
