#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Tells how the sending of a bug report is going.
class BugReportWindow : public Window {
public:
    /// Shows the message, opening the window unless it is open.
    void Tell(std::string message);

private:
    void Awake() override;
    void AtBecomeHide() override;

    Ref<Text> m_Message;
    Ref<Button> m_OkButton;
    bool m_IsOpen = false;

    DESCRIBE(BugReportWindow, (Window), m_Message, m_OkButton)
};

} // namespace qb
