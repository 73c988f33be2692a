#include "ui/windows/small_windows.hpp"

#include "engine/ui/text.hpp"

namespace qb {

REGISTER(ConfirmationWindow);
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

void DefaultWindowWithText::Init(std::string message) { m_Message->text = std::move(message); }

} // namespace qb
