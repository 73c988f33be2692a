/*
 * Puts each new message into the same text and calls Show only if m_IsOpen was not yet set, so
 * "Success" can replace "Sending report..." in an open window.
 */
#include "services/support/bug_report_window.hpp"

namespace qb {

REGISTER(BugReportWindow);

void BugReportWindow::Awake() { m_OkButton->OnClick.Subscribe(this, &Window::Hide); }

void BugReportWindow::Tell(std::string message) {
    m_Message->text = std::move(message);
    if (!std::exchange(m_IsOpen, true)) Show();
}

void BugReportWindow::AtBecomeHide() {
    // Cleared on hiding, not in the button's handler, so the flag follows the window itself and
    // the next Tell opens it again.
    m_IsOpen = false;
    Window::AtBecomeHide();
}

} // namespace qb
