/*
 * Runs the popup's one button, which hides the window and then calls the stored retry.
 */
#include "services/web/no_internet_window.hpp"

namespace qb {

REGISTER(NoInternetWindow);

void NoInternetWindow::Awake() { okButton->OnClick.Subscribe(this, &NoInternetWindow::AtButtonClick); }

void NoInternetWindow::SetOnRetry(Callback<> onRetry) {
    textButton->SetKey("retry");
    m_OnRetry = std::move(onRetry);
}

void NoInternetWindow::SetOk() {
    textButton->SetKey("ok");
    m_OnRetry = nullptr;
}

void NoInternetWindow::AtEndShow() {
    m_IsShowing = false;
    PopupWindow::AtEndShow();
}

void NoInternetWindow::AtBecomeHide() {
    // Also cleared here, so that hiding midway through the appearance does not leave the button
    // dead.
    m_IsShowing = false;
    PopupWindow::AtBecomeHide();
}

void NoInternetWindow::AtButtonClick() {
    if (m_IsShowing) return;
    // Emptied before the call, so a retry can arm the window anew.
    const Callback<> retry = std::exchange(m_OnRetry, nullptr);
    Hide();
    retry();
}

} // namespace qb
