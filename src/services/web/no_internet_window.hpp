#pragma once

#include "content/localization/localized_text.hpp"
#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Says that there is no connection. Its one button retries, or only closes it.
class NoInternetWindow : public PopupWindow {
public:
    // Each arms the button, in place of whatever it did before.
    void SetOnRetry(Callback<> onRetry);
    void SetOk();
    /// Whether it is still appearing.
    bool IsShowing() const { return m_IsShowing; }

private:
    void Awake() override;
    void AtBecomeShow() override { m_IsShowing = true; }
    void AtEndShow() override;
    void AtBecomeHide() override;
    void AtButtonClick();

    Ref<Button> okButton;
    Ref<LocalizedText> textButton;
    Callback<> m_OnRetry;
    bool m_IsShowing = false;

    DESCRIBE(NoInternetWindow, (PopupWindow), okButton, textButton)
};

} // namespace qb
