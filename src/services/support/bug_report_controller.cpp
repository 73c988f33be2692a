/*
 * Collects log messages from Init onwards and posts them to the server when the player presses the
 * report button. That button is enabled after a wait, which starts with the default and can be
 * restarted with a length from the flags config. From the press to the reply a flag holds back
 * further reports, and the window tells the player how the sending stands.
 */
#include "services/support/bug_report_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/server_api.hpp"
#include "framework/settings.hpp"
#include "services/support/bug_report_window.hpp"
#include "services/support/bug_sender_button.hpp"
#include "services/web/server_post_request.hpp"

namespace qb {
namespace {

constexpr int kDefaultWait = 60;
constexpr int kAccepted = 200;

struct BugMessage {
    std::string player_id, log, message, bundle_id;

    DESCRIBE(BugMessage, (), player_id, log, message, bundle_id)
};

/// The log service expects a 12-hour clock.
std::string TimeStamp() {
    const DateTime::Parts now = Clock::UtcNow().Split();
    // The hour sum maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 is 1. The time is UTC.
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", now.day, now.month, now.year, (now.hour + 11) % 12 + 1,
                       now.minute, now.second);
}

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
        case LogLevel::Info: break;
    }
    // Reached by Info and by a level that the switch does not name.
    return "Log";
}

bool IsAccepted(const std::string& reply) {
    try {
        const auto envelope = ReadReply<DataContainer>(reply);
        // A reply without a status counts as 0 and so as refused.
        const int status = envelope.GetStatus().value_or(0);
        if (status != kAccepted) Log::Error("status bug report: {} {}", status, envelope.error);
        return status == kAccepted;
    } catch (const Error&) {
        // A reply that cannot be read is treated as a refusal, so the player is told that the
        // sending failed.
        Log::Info("error in returning data from server: {}", reply);
        return false;
    }
}

} // namespace

REGISTER(BugReportController, Stage{Phase1, -15}, SceneBeanController{});

void BugReportController::Init() {
    // A start-up stage may be run again.
    if (std::exchange(m_IsRecording, true)) return;
    Log::OnMessage().Subscribe(this, &BugReportController::AtLogMessage);
    m_BugSenderButton->AddCallback({this, &BugReportController::SendReport});
    StartRoutine(ShowButtonAfter(kDefaultWait));
}

void BugReportController::SetNewWaitingBugButton() {
    const int seconds = BalanceMaster::GetFlagsConfig()->GetInt("BugReportTimeOut", kDefaultWait);
    Log::Info("new waiting bug time: {}", seconds);
    // Drops the wait already running, which could otherwise enable the button before the new time
    // is up. The new wait counts from this call, and a button that is already enabled stays so.
    StopAllRoutines();
    StartRoutine(ShowButtonAfter(seconds));
}

Routine BugReportController::ShowButtonAfter(int seconds) {
    co_await Seconds{static_cast<double>(seconds)};
    m_BugSenderButton->Enable();
}

void BugReportController::AtLogMessage(LogLevel level, const std::string& message) {
    // Sending does not empty the text, so a second report repeats the lines of the first and adds
    // the newer ones.
    m_Log += fmt::format("[{}] [{}] {}\r\n", TimeStamp(), NameOf(level), message);
}

void BugReportController::SendReport() {
    // Presses during a sending are ignored until AtReply clears the flag.
    if (std::exchange(m_AlreadySendingReport, true)) return;
    m_BugReportWindow->Tell("Sending report...");
    const std::string userId = UserIdController().GetUserId();
    Log::Info("user_id: {} player_id: {}", userId, PlayerIdController().GetPlayerId());

    const BugMessage report{userId, m_Log, "", Settings::Current().appId};
    ServerPostRequest::PostRequest(report, ServerApiConstants::GetBugReport(), {this, &BugReportController::AtReply});
}

void BugReportController::AtReply(const std::string& reply, bool succeeded, const std::string& /*error*/) {
    // Cleared whatever the outcome, so the player can try again after a failure.
    m_AlreadySendingReport = false;
    // Both tests are needed: the request itself can succeed while the status inside the reply is a
    // refusal.
    if (succeeded && IsAccepted(reply)) {
        Log::Info("bug report sent");
        m_BugReportWindow->Tell("Success");
    } else {
        Log::Error("bug report sending: failed");
        m_BugReportWindow->Tell("Failed");
    }
}

} // namespace qb
