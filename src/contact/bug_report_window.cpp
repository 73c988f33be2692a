/*
 * Lets the OK button do nothing but hide the window.
 */
#include "contact/bug_report_window.hpp"

namespace qb {

REGISTER(BugReportWindow);

void BugReportWindow::Awake() { m_OkButton->OnClick.Subscribe(this, &Window::Hide); }

} // namespace qb
