/*
 * Records log messages from Init on and posts them when the player presses the send button, which
 * appears after a wait. SetNewWaitingBugButton replaces the first wait with one of the configured
 * length. SendReport and AtReply bracket one attempt: the first raises m_AlreadySendingReport, the
 * second clears it and shows the outcome.
 */
#include "contact/bug_report_controller.hpp"

#include "contact/bug_report_window.hpp"
#include "contact/bug_sender_button.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/server_api.hpp"
#include "framework/save/server_post_request.hpp"
#include "framework/settings.hpp"

namespace qb {
namespace {

constexpr int kDefaultWait = 60;
constexpr int kAccepted = 200;

struct BugMessage {
    std::string player_id, log, message, bundle_id;

    DESCRIBE(BugMessage, (), player_id, log, message, bundle_id)
};

// Judges the status inside the reply's body. A missing status counts as 0, and so as a refusal, as
// does a reply that cannot be read.
bool IsAccepted(const std::string& reply) {
    try {
        const auto envelope = ReadReply<DataContainer>(reply);
        const int status = envelope.GetStatus().value_or(0);
        if (status != kAccepted) Log::Error("status bug report: {} {}", status, envelope.error);
        return status == kAccepted;
    } catch (const Error&) {
        Log::Info("error in returning data from server: {}", reply);
        return false;
    }
}

} // namespace

REGISTER(BugReportController, Stage{Phase1, -15}, SceneBeanController{});

void BugReportController::Init() {
    // A start-up stage may be run again.
    if (m_LogContainer) return;
    m_LogContainer.emplace();
    Log::OnMessage().Subscribe(
        this, [this](LogLevel level, const std::string& message) { m_LogContainer->AddLog(level, message); });
    m_BugSenderButton->AddCallback({this, &BugReportController::SendReport});
    StartRoutine(ShowButtonAfter(kDefaultWait));
}

void BugReportController::SetNewWaitingBugButton() {
    const int seconds = BalanceMaster::GetFlagsConfig()->GetInt("BugReportTimeOut", kDefaultWait);
    Log::Info("new waiting bug time: {}", seconds);
    // Otherwise the earlier wait would go on and show the button at its own time. A button that is
    // already visible stays so.
    StopAllRoutines();
    StartRoutine(ShowButtonAfter(seconds));
}

Routine BugReportController::ShowButtonAfter(int seconds) {
    co_await Seconds{static_cast<double>(seconds)};
    m_BugSenderButton->Enable();
}

void BugReportController::Tell(std::string message) const {
    m_BugReportWindow->Init(std::move(message));
    m_BugReportWindow->Show();
}

void BugReportController::SendReport() {
    // Reads the old flag while setting it, so a second press before the reply does nothing.
    if (std::exchange(m_AlreadySendingReport, true)) return;
    Tell("Sending report...");
    const std::string userId = UserIdController().GetUserId();
    Log::Info("user_id: {} player_id: {}", userId, PlayerIdController().GetPlayerId());

    // Holds a copy of the log, so messages recorded while the report is being sent do not change
    // it. The message text stays empty.
    const BugMessage report{userId, m_LogContainer->GetLog(), "", Settings::Current().appId};
    ServerPostRequest::PostRequest(report, ServerApiConstants::GetBugReport(), {this, &BugReportController::AtReply});
}

void BugReportController::AtReply(const std::string& reply, bool succeeded, const std::string& /*error*/) {
    // Cleared on success and failure alike, so the player can send again.
    m_AlreadySendingReport = false;
    // The reply is read only if the request itself succeeded.
    if (succeeded && IsAccepted(reply)) {
        Log::Info("bug report sent");
        Tell("Success");
    } else {
        Log::Error("bug report sending: failed");
        Tell("Failed");
    }
}

} // namespace qb
