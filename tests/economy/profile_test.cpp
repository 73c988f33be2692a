/*
 * Checks what the player's profile records: the figures shown when choosing a save, the last room,
 * one-time analytics events and the lock on developer mode. Most tests play, restart or lose
 * focus, and then read the profile, the preferences or the log of events.
 */
#include "developer/testing_controller.hpp"
#include "economy/economy_test.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/saved_progress.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

class ProfileTest : public EconomyTest {
protected:
    static PlayerController& Player() { return *PlayerController::Instance(); }
    // Restarts after an absence and stops at the start screen, without entering a room.
    void ReachStartScreen(double secondsAway) {
        Restart(secondsAway);
        Wait("PlayButton");
        WaitUntil([&] { return CanTap("PlayButton"); });
    }
};

TEST_F(ProfileTest, MirrorsWhatTheChoiceOfASaveShows) {
    Open();
    Coins().AddValue(11);
    SetCrystals(22);
    Xp().TestingIncreaseLevel(3);
    // The profile goes through JSON into another type, so the field names of both must agree.
    const auto progress = FromValue<SavedProgress>(ParseJson(Player().Data().ToJson()));
    EXPECT_EQ(progress.coins, 111);
    EXPECT_EQ(progress.gems, 22);
    EXPECT_EQ(progress.level, 3);
}

TEST_F(ProfileTest, TheStartSceneKeepsTheSavedRoomsAndTheFirstLaunchIsSentOnce) {
    Open();
    EXPECT_EQ(Sent("first_launch"), 1);
    Player().Data().lastRoom = 2;
    ReachStartScreen(0);
    EXPECT_EQ(Player().GetUserProperties()["id_room"].AsInteger(), 2);
    EnterRoom();
    // Sent counts the current run, so 0 means that the restart did not send the event again.
    EXPECT_EQ(Sent("first_launch"), 0);
}

TEST_F(ProfileTest, ReportsEachRetentionDayOnce) {
    EnterRoom();
    // The launches fall on days 1, 1, 4 and 7 after the first. Days 1 and 7 are marked, and day 4
    // is not.
    for (const int daysAway : {1, 0, 3, 3}) ReachStartScreen(daysAway * 86'400);
    for (int day = 0; day <= 7; ++day) {
        EXPECT_EQ(Prefs::GetInt(fmt::format("d{}_retention", day)), day == 1 || day == 7) << day;
    }
    const int sent = Logged("d7_retention");
    ReachStartScreen(60);
    EXPECT_EQ(Logged("d7_retention"), sent);
}

TEST_F(ProfileTest, LeavingTheGameLocksDeveloperModeWhenAskedTo) {
    EnterRoom();
    TestingController::SetSecretInsertedInPP(true);
    TestingFlags::SetValue("DisableCheats", true);
    Focus(false);
    EXPECT_FALSE(TestingController::SecretKeyInserted());
    EXPECT_FALSE(TestingFlags::GetValue("DisableCheats"));
}

} // namespace
} // namespace qb
