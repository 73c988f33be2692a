#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Shown while a room or an event waits for its bundle. Whoever shows it hides it when the download ends.
class DownloadAssetWindow : public PopupWindow {
public:
    /// Hides it even while it is still appearing: a download can end that soon.
    void Dismiss();

    /// The player closed it, and lets the download go on.
    Event<> OnHide;
    /// The player closed it, and no longer wants what is being downloaded.
    Event<> OnCancel;

private:
    void Start() override;
    void AtHideClick();
    void AtCancelClick();

    Ref<Button> cancelButton;
    Ref<Button> hideButton;

    DESCRIBE(DownloadAssetWindow, (PopupWindow), cancelButton, hideButton)
};

} // namespace qb
