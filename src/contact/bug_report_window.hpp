#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Tells how the sending of a bug report is going.
class BugReportWindow : public Window {
public:
    /// The caller then shows the window.
    void Init(std::string message) { m_Message->text = std::move(message); }

private:
    void Awake() override;

    Ref<Text> m_Message;
    Ref<Button> m_OkButton;

    DESCRIBE(BugReportWindow, (Window), m_Message, m_OkButton)
};

} // namespace qb
