#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Shown while a room or an event waits for its bundle. Whoever shows it hides it when the download ends.
class DownloadAssetWindow : public PopupWindow {
public:
    /// Closes it for good, even while it is still appearing or is covered by the news of a failure.
    void Dismiss();

    /// The player closed it, and lets the download go on.
    Event<> OnHide;
    /// The player closed it, and no longer wants what is being downloaded.
    Event<> OnCancel;

private:
    void Start() override;
    void AtBecomeShow() override { m_IsDismissed = false; }
    bool IsValidateShowWindow() override { return !m_IsDismissed; }
    void AtHideClick();
    void AtCancelClick();

    Ref<Button> cancelButton;
    Ref<Button> hideButton;
    bool m_IsDismissed = false;

    DESCRIBE(DownloadAssetWindow, (PopupWindow), cancelButton, hideButton)
};

} // namespace qb
