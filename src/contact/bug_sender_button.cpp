/*
 * Disabling sets a lasting flag, so a wait that ends later shows nothing.
 */
#include "contact/bug_sender_button.hpp"

namespace qb {

REGISTER(BugSenderButton);

void BugSenderButton::Enable() { SetActive(!m_WasDisabledBySuccessLoad); }

void BugSenderButton::Disable() {
    m_WasDisabledBySuccessLoad = true;
    SetActive(false);
}

} // namespace qb
