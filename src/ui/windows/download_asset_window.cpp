/*
 * Turns the two buttons into events, each raised after the call to Hide; Dismiss hides the window
 * without raising either.
 */
#include "ui/windows/download_asset_window.hpp"

namespace qb {

REGISTER(DownloadAssetWindow);

void DownloadAssetWindow::Start() {
    cancelButton->OnClick.Subscribe(this, &DownloadAssetWindow::AtCancelClick);
    hideButton->OnClick.Subscribe(this, &DownloadAssetWindow::AtHideClick);
}

void DownloadAssetWindow::Dismiss() {
    // From here IsValidateShowWindow answers false, until AtBecomeShow resets the flag.
    m_IsDismissed = true;
    ShowTween().Complete();
    Hide();
}

void DownloadAssetWindow::AtHideClick() {
    Hide();
    OnHide();
}

void DownloadAssetWindow::AtCancelClick() {
    Hide();
    OnCancel();
}

} // namespace qb
