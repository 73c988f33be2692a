#include "ui/windows/small_windows.hpp"

#include "engine/ui/text.hpp"
#include "services/notifications/notifications_controller.hpp"

namespace qb {

REGISTER(ConfirmationWindow);
REGISTER(NotificationWindow);
REGISTER(DefaultWindowWithText);

void ConfirmationWindow::Init() {
    yesButton->OnClick.Subscribe(this, &ConfirmationWindow::AtYesClick);
    noButton->OnClick.Subscribe(this, &Window::Hide);
}

ConfirmationWindow& ConfirmationWindow::SetWindow(int price, RoomObjectSkin state) {
    m_Price = price;
    m_State = state;
    priceText->text = std::to_string(price);
    return *this;
}

// The listener charges the player, so a tap counts only if it is the one that closes the window.
void ConfirmationWindow::AtYesClick() {
    if (!FullVisible() || IsPlayingShowTween()) return;
    Hide();
    OnConfirmClick();
}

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

void DefaultWindowWithText::Init(std::string message) { m_Message->text = std::move(message); }

} // namespace qb
