#include "services/ads/ads_windows.hpp"

#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(DummyAdsWindow);
REGISTER(AdsErrorWindow);

DummyAdsWindow& DummyAdsWindow::Set(const std::string& appKey, Callback<> onClosed) {
    key->text = " Key: " + appKey;
    m_OnClosed = std::move(onClosed);
    return *this;
}

void DummyAdsWindow::Awake() { m_Close->OnClick.Subscribe(this, &DummyAdsWindow::AtCloseClick); }

void DummyAdsWindow::AtCloseClick() {
    if (!FullVisible()) return;
    // Taken out of the member before it runs, so a callback that calls Set again does not lose the
    // new one.
    const Callback<> onClosed = std::exchange(m_OnClosed, nullptr);
    Hide();
    onClosed();
}

void AdsErrorWindow::TryShow() {
    const auto windows = WindowsController::Instance();
    if (const auto window = windows ? windows->TryGetWindow<AdsErrorWindow>() : nullptr) window->Show();
}

void AdsErrorWindow::Awake() { okButton->OnClick.Subscribe(this, &Window::Hide); }

} // namespace qb
