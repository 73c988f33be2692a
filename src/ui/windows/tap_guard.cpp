/*
 * Counts down the time still held and switches its own node off when none remains.
 */
#include "ui/windows/tap_guard.hpp"

namespace qb {

REGISTER(TapGuard);

void TapGuard::Hold(float seconds) {
    m_Left = std::max(m_Left, seconds);
    SetActive(true);
}

void TapGuard::Update() {
    m_Left -= Time::Delta();
    if (m_Left > 0) return;
    m_Left = 0;
    SetActive(false);
}

} // namespace qb
