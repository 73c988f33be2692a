/*
 * Checks reminders by taking the focus from the game and reading the schedule file it writes, and
 * checks when the player is asked to consent to them. Consent comes either from the controller
 * directly or from a tap in its window, and it decides whether leaving schedules anything. A last
 * test, which needs no running game, covers the splitting of push texts.
 */
#include "services/notifications/notification_service.hpp"
#include "services/notifications/notifications_controller.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class NotificationsTest : public GameTest {
protected:
    /// Leaves the game for a moment, and gives the dates of the scheduled reminders to come back.
    std::vector<DateTime> LeaveAndReturn() {
        Focus(false);
        // Read while the focus is still away, so that it shows what leaving wrote and not what
        // returning may change. Without a file the schedule counts as empty.
        const std::string schedule = Data().Read(LocalNotificationService::kFile).value_or("[]");
        Focus(true);
        std::vector<DateTime> dates;
        for (const auto& entry : FromValue<std::vector<Notification>>(ParseJson(schedule))) {
            if (entry.title == "Quill Brook misses you") dates.push_back(entry.fireTime);
        }
        return dates;
    }
};

TEST_F(NotificationsTest, WithConsentEachLeavingReplacesTheSchedule) {
    EnterRoom();
    EXPECT_TRUE(LeaveAndReturn().empty());

    NotificationsController::Instance()->SetNotification(true);
    EXPECT_EQ(LeaveAndReturn().size(), 1u);

    Restart(3600);
    EnterBoard();
    // Leaving twice must still give one reminder, as the second schedule takes the place of the
    // first.
    LeaveAndReturn();
    const auto dates = LeaveAndReturn();
    ASSERT_EQ(dates.size(), 1u);
    // The reminder is due one day after leaving, 86,400 seconds, with two seconds allowed for the
    // time the test itself takes.
    EXPECT_NEAR((dates[0] - Clock::LocalNow()).TotalSeconds(), 86'400, 2);
}

TEST_F(NotificationsTest, ConsentIsAskedAfterOneOrderOfEachRoomUntilItIsGiven) {
    EnterRoom();
    const auto isAskedAfter = [this](int room, int id) {
        NotificationsController::Instance()->AtTaskCompleted({room, id});
        NotificationsController::Instance()->AtDialogComplete();
        Play(1);
        return static_cast<bool>(FindNode("NotificationWindow"));
    };
    // The order that brings up the question differs by room: 12 in room 0 and 5 in room 1. Each is
    // also tried in the other room, where it must bring nothing.
    EXPECT_FALSE(isAskedAfter(0, 5));
    ASSERT_TRUE(isAskedAfter(0, 12));
    Tap("NotificationWindow/Body/No");
    EXPECT_FALSE(isAskedAfter(1, 12));
    ASSERT_TRUE(isAskedAfter(1, 5));
    Tap("NotificationWindow/Body/Ok");
    EXPECT_FALSE(isAskedAfter(2, 5));
    EXPECT_EQ(LeaveAndReturn().size(), 1u);
}

TEST(PushTextTest, SplitsAtSlashes) {
    // The first part is the title and the second the text; a third part is dropped, and without a
    // slash the text stays empty.
    for (const auto& [pair, title, text] :
         {std::array{"Hello/Come back", "Hello", "Come back"}, {"a/b/c", "a", "b"}, {"Hello", "Hello", ""}}) {
        EXPECT_EQ(PushText::FromPair(pair).title, title);
        EXPECT_EQ(PushText::FromPair(pair).text, text);
    }
}

} // namespace
} // namespace qb
