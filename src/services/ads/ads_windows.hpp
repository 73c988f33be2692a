#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Plays the part of an advertisement in debug mode.
class DummyAdsWindow : public Window {
public:
    /// The callback replaces the last one, and runs when the window is closed by its button.
    DummyAdsWindow& Set(const std::string& appKey, Callback<> onClosed);

private:
    void Awake() override;
    void AtCloseClick();

    Ref<Text> key;
    Ref<Button> m_Close;
    Callback<> m_OnClosed;

    DESCRIBE(DummyAdsWindow, (Window), key, m_Close)
};

/// Says that no advertisement can be shown.
class AdsErrorWindow : public PopupWindow {
public:
    /// Opens the scene's one, if it has any.
    static void TryShow();

private:
    void Awake() override;

    Ref<Button> okButton;

    DESCRIBE(AdsErrorWindow, (PopupWindow), okButton)
};

} // namespace qb
