/*
 * Puts rewarded videos and interstitials through their paces against a local ad network whose
 * behaviour is set by a script. A test enters a room or opens a bare scene, changes the script or
 * the device's reachability, and asks for ads. What happened is then read from the `rewards`
 * string, the sound volume, the player's counters and the ad node on screen. Flags and constants
 * are set before the room is entered, and time is moved on by skipping seconds, so loading, pauses
 * and a day's absence take no real waiting.
 */
#include "content/resources/balance_master.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/ads/interstitial_data_controller.hpp"
#include "services/ads/local_ad_provider.hpp"
#include "services/outside_services.hpp"
#include "services/testing/testing_flags.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class AdsTest : public GameTest {
protected:
    // Gives a reference, so an assignment changes the script of the provider in use. The cast
    // throws if the provider is of another type.
    static LocalAdProvider::Script& Network() { return dynamic_cast<LocalAdProvider&>(*Outside().ads).script; }

    // An earned reward adds its letter and a refused one adds '!', so an exact comparison of
    // `rewards` also shows when the callback was not called at all.
    void Ask(char reward) {
        AdsController::ShowRewardedVideo({kNoOwner, [this, reward](bool earned) { rewards += earned ? reward : '!'; }});
        Frames(2);
    }
    bool IsAdOnScreen() { return static_cast<bool>(FindNode("PlaceholderAd")); }
    /// Whether that many actions bring an interstitial, which is then sat out.
    bool ActionsBringAnAd(int count) {
        while (count-- > 0) InterstitialController::Instance()->AddTap();
        Frames(2);
        const bool isShown = IsAdOnScreen();
        // Sitting the ad out leaves the screen clear for the next call.
        if (isShown) Skip(4);
        return isShown;
    }

    std::string rewards;
};

TEST_F(AdsTest, AWatchedAdMutesTheGameAndPaysOnceEvenAfterARepeatedStart) {
    EnterRoom();
    // A second start on top of the room's own; a doubled payment would show up as a second 'a'.
    AdsController::Instance()->Initing();
    const Object listener;
    AdsController::OnSomeAdCatchScreen.Subscribe(listener, [this] { rewards += '['; });
    AdsController::OnSomeAdReturnScreen.Subscribe(listener, [this] { rewards += ']'; });

    Ask('a');
    EXPECT_EQ(AudioSource::GlobalVolume(), 0);
    EXPECT_FALSE(CanTap("SwitchSceneButton"));
    // Asked while the first ad is still on screen, this must leave neither a letter nor a second
    // pair of brackets.
    Ask('b');
    Skip(5);
    EXPECT_EQ(AudioSource::GlobalVolume(), 1);
    // The letter stands inside the brackets: the reward is paid before the screen is given back.
    EXPECT_EQ(rewards, "[a]");

    Ask('c');
    Tap("PlaceholderAd/Close");
    Skip(5);
    EXPECT_EQ(AudioSource::GlobalVolume(), 1);
    // Closing the ad early adds only "[]": the screen was taken and returned, with no 'c' and no
    // '!'.
    EXPECT_EQ(rewards, "[a][]");
}

TEST_F(AdsTest, BothFormatsLoadWhenTheNetworkAnswersBeforeTheFlagsArrive) {
    OpenScene("<Node name='Ads'><AdsController/></Node>");
    ASSERT_FALSE(BalanceMaster::GetFlagsConfig());
    const auto ads = World::Find<AdsController>();
    ads->PreInit();
    ads->Initing();
    // Nothing may be ready within the call itself; three frames later both formats are.
    EXPECT_FALSE(AdsController::IsRewardReady());
    Frames(3);
    EXPECT_TRUE(AdsController::IsRewardReady() && AdsController::IsInterAdReady());
}

TEST_F(AdsTest, OnlyVideosCountOnTheProfileAndEvenWithoutFill) {
    Start();
    Network().hasFill = false;
    EnterRoom();
    Ask('a');
    AdsController::Instance()->ShowRewardedInstance({});
    device->reachability = NetworkReachability::NotReachable;
    Ask('b');
    // Three requests were made and one was counted.
    EXPECT_EQ(PlayerController::Instance()->Data().m_ADViewsCounter, 1);
    EXPECT_EQ(rewards, "");
}

TEST_F(AdsTest, MishapsPayNothingAndLoadingRecovers) {
    EnterRoom();
    const auto dismissError = [this] {
        Play(0.5);
        Tap("AdsErrorWindow/Body/Ok");
        WaitGone("AdsErrorWindow");
    };
    device->reachability = NetworkReachability::NotReachable;
    Ask('a');
    dismissError();

    device->reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    // Replaces the whole script, so fields not named here return to their defaults.
    Network() = {.hasFill = false, .failsToDisplay = true};
    Ask('b');
    dismissError();
    EXPECT_EQ(AudioSource::GlobalVolume(), 1);
    // Ten seconds of trying without fill must not make an ad ready.
    Skip(10);
    EXPECT_FALSE(AdsController::IsRewardReady());

    Network() = {};
    Skip(5);
    ASSERT_TRUE(AdsController::IsRewardReady());
    Ask('c');
    Skip(5);
    EXPECT_EQ(rewards, "c");
}

TEST_F(AdsTest, TheDebugWindowPaysOnlyTheLatestRequestAndOnlyOnceItCanClose) {
    Start();
    TestingFlags::SetValue("DebugAds", true);
    EnterRoom();
    Ask('a');
    Play(0.5);
    // A tap near the corner, outside the buttons, dismisses the window without paying for 'a'.
    Tap({5, 5});
    WaitGone("DummyAdsWindow");

    Ask('b');
    // Calls the button directly, before the half second that the later tap waits for, and must
    // earn nothing.
    FindNode("DummyAdsWindow/Body/Ok")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(rewards, "");
    Play(0.5);
    Tap("DummyAdsWindow/Body/Ok");
    WaitGone("DummyAdsWindow");
    EXPECT_EQ(rewards, "b");
}

TEST_F(AdsTest, AnInterstitialAtASceneSwitchCoversTheCurtainAndCountsEvenIfClosedAtOnce) {
    SetFlag("InterEventOn", "1");
    SetFlag("AdsInterstitialEnabled", "1");
    SetConstant("AdsInterstitialCooldown", "0");
    SetConstant("AdsInterstitialFirstLaunchFromTask", "0");
    EnterRoom();
    Tap("SwitchSceneButton");
    WaitScene("Core");
    Frames(3);
    Tap("PlaceholderAd/Close");
    // The ad is closed while the data controller is absent or still empty, so the view has to be
    // kept until the data is there; it is counted by the time the board can be used.
    EXPECT_FALSE(InterstitialDataController::Instance() && InterstitialDataController::Instance()->HasData());
    WaitUntil([this] { return CanTap("StorageButton"); });
    EXPECT_EQ(InterstitialDataController::Instance()->GetViews(), 1);
}

TEST_F(AdsTest, InterstitialsWaitForOrdersActionsAndFocusedTime) {
    SetFlag("AdsInterstitialEnabled", "1");
    SetFlag("InterEventOn", "1");
    SetConstant("AdsInterstitialCooldown", "20");
    EnterRoom();
    const auto pacer = InterstitialController::Instance();
    pacer->SetCompleteTask(10);
    // The 30 seconds away exceed the pause of 20, yet must not count towards it.
    Focus(false);
    Skip(30);
    Focus(true);
    EXPECT_FALSE(ActionsBringAnAd(1));

    Skip(21);
    pacer->SetCompleteTask(9);
    EXPECT_FALSE(ActionsBringAnAd(1));
    pacer->SetCompleteTask(10);
    pacer->StartNewTimeToShowTimer();
    // This is the third single action so far; below, too, two actions bring nothing and the third
    // brings the ad.
    EXPECT_TRUE(ActionsBringAnAd(1));

    Skip(21);
    EXPECT_FALSE(ActionsBringAnAd(2));
    EXPECT_TRUE(ActionsBringAnAd(1));

    // A rewarded ad refills a running pause.
    Skip(10);
    Ask('a');
    // Without the refill 10 + 15 = 25 seconds would have outlasted the pause of 20; counted from
    // the rewarded ad, only 15 have passed.
    Skip(15);
    EXPECT_FALSE(ActionsBringAnAd(3));
    EXPECT_EQ(PlayerController::Instance()->Data().m_InterstitialViewsCounter, 2);
    EXPECT_EQ(Logged("SendFirstInterstitialEvent"), 1);

    // The views survive a minute's absence and are back at 0 after a further day.
    for (const auto& [secondsAway, views] : {std::pair{60, 2}, {86'400, 0}}) {
        Restart(secondsAway);
        WaitUntil([this] { return CanTap("PlayButton"); });
        EXPECT_EQ(InterstitialDataController::Instance()->GetViews(), views);
    }
}

} // namespace
} // namespace qb
