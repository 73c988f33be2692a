/*
 * Checks when the bug report button appears and what it sends. A start that succeeds must never
 * show it; a start that is stopped on purpose shows it after the timeout, and each press is then
 * answered by a local test server with a different reply. The requests the server kept are read at
 * the end.
 */
#include "contact/bug_report_controller.hpp"

#include "engine/ui/button.hpp"
#include "framework/startup/start_managers.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class BugReportTest : public GameTest {
protected:
    BugReportTest() {
        // The log line checked below carries this time on a 12-hour clock: 15:04 becomes 03:04.
        now = DateTime::From({2025, 3, 12, 15, 4});
        options.setup.settings.logHost = server.Url();
        SetFlag("BugReportTimeOut", "10");
    }

    test::TestServer server;
};

TEST_F(BugReportTest, TheButtonStaysAwayOnceLoadingHasSucceeded) {
    WaitUntil([this] { return CanTap("PlayButton"); });
    Skip(70);
    EXPECT_FALSE(FindNode("Panels/BugReport"));
}

TEST_F(BugReportTest, AStuckStartOffersToSendTheLog) {
    WaitUntil([this] { return Logged("new waiting bug time") > 0; });
    World::Find<SceneStartManager>()->StopAllRoutines();
    // The wait counts from here: 9 seconds stay under the limit of 10, and 2 more pass it.
    BugReportController::Instance()->Initing();
    Log::Warning("a clue");
    Skip(9);
    EXPECT_FALSE(FindNode("Panels/BugReport"));
    Skip(2);

    AllowError("bug report");
    for (const auto& [reply, outcome] : {std::pair{R"({"status":500,"error":"x"})", "Failed"},
                                         {"<html>", "Failed"},
                                         {R"({"status":"200"})", "Success"}}) {
        server.On("/api/logs/new", {reply});
        const auto button = Wait("Panels/BugReport")->GetComponent<Button>();
        button->OnClick();
        // The second press must send nothing: three rounds leave exactly three requests.
        button->OnClick();
        WaitUntil([&] { return Shows(outcome); }, outcome);
        Play(0.5);
        Script("expect window == BugReportWindow");
        Tap("BugReportWindow/Body/Ok");
        WaitGone("BugReportWindow");
    }

    EXPECT_EQ(Logged("status bug report: 500 x"), 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    const Value report = ParseJson(requests[0].body);
    EXPECT_EQ(report["player_id"].AsText(), Device::UniqueId());
    const std::string log = report["log"].AsText();
    EXPECT_THAT(log, testing::ContainsRegex(R"(\[12-03-2025 03:04:0.\] \[Warning\] a clue)"));
    // The first and last places found are the same, so the line is in the log once.
    EXPECT_EQ(log.find("a clue"), log.rfind("a clue"));
}

} // namespace
} // namespace qb
