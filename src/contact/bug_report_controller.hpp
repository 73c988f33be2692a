#pragma once

#include <optional>

#include "contact/log_container.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class BugReportWindow;
class BugSenderButton;

/// Records the log while the start scene lasts, and lets the player send it when loading takes too long.
class BugReportController : public Controller<BugReportController> {
public:
    /// Begins the wait for the send button anew, with its length from the flags sheet.
    void SetNewWaitingBugButton();

private:
    void Init() override;
    Routine ShowButtonAfter(int seconds);
    void Tell(std::string message) const;
    void SendReport();
    void AtReply(const std::string& reply, bool succeeded, const std::string& error);

    Ref<BugSenderButton> m_BugSenderButton;
    Ref<BugReportWindow> m_BugReportWindow;
    /// None until recording has begun.
    std::optional<LogContainer> m_LogContainer;
    bool m_AlreadySendingReport = false;

    DESCRIBE(BugReportController, (), m_BugSenderButton, m_BugReportWindow)
};

} // namespace qb
