/*
 * Turns the two buttons into the stored answer: OK goes through SetNotification, which can also
 * start the sender, while No only clears the flag. Either way the window then hides.
 */
#include "services/notifications/notification_window.hpp"

#include "services/notifications/notifications_controller.hpp"

namespace qb {

REGISTER(NotificationWindow);

void NotificationWindow::Awake() {
    okButton->OnClick.Subscribe(this, &NotificationWindow::AtOkClick);
    noButton->OnClick.Subscribe(this, &NotificationWindow::AtNoClick);
}

void NotificationWindow::AtOkClick() {
    NotificationsController::Instance()->SetNotification(true);
    Hide();
}

void NotificationWindow::AtNoClick() {
    NotificationsController::Instance()->Data().NeedToSendNotification = false;
    Hide();
}

} // namespace qb
