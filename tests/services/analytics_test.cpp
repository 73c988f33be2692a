/*
 * Checks which events reach which analytics service, in what order and with what parameter types.
 * Most tests submit events or play on the board, end the run, and then read the journal that the
 * local services leave in the data folder, one JSON object per line. An event named "mark"
 * separates the preparation from what is tested. Others put a failing Firebase in place of the
 * local one, or look at the log, the test panel or the journal's file sizes instead.
 */
#include "board/model/currency_type.hpp"
#include "mechanics/mechanics_test.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/analytics/analytic_init.hpp"
#include "services/analytics/analytic_master.hpp"
#include "services/analytics/analytic_test_panel.hpp"
#include "services/analytics/firebase_sender.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/outside_services.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public MechanicsTest {
protected:
    /// Ends the run and gives the journal's lines after the event "mark", apart from the user's properties.
    std::vector<std::string> SentSinceMark() {
        // The game is over after this, so the call belongs at the end of a test. A missing journal
        // gives an empty list.
        Quit();
        const std::string journal = Data().Read(AnalyticsJournal::kFile).value_or("");
        std::vector<std::string> sent;
        for (const std::string_view text : SplitTrimmed(journal, '\n')) {
            const Value line = ParseJson(text);
            // The user's properties are written between the events and would break the exact lists
            // that the tests compare.
            if (line["kind"].AsText() == "properties") continue;
            sent.push_back(line["service"].AsText() + " " + line["name"].AsText() + " " + WriteJson(line["params"]));
            // Clearing after the push drops the mark itself along with all before it. With several
            // marks the last one counts, and without any the whole journal is returned.
            if (line["name"].AsText() == "mark") sent.clear();
        }
        return sent;
    }
};

TEST_F(AnalyticsTest, EventsReachTheirServicesInOrderAndWithTheirTypes) {
    EnterRoom();
    AnalyticMaster::Event("mark").Submit();
    AnalyticEvents::SendEventLevelUp(4);
    // A purchase paid for by watching an ad has no line in the list below, whereas the one for 30
    // soft currency has two.
    AnalyticEvents::SendEventShopPurchase(PurchaseCurrency::Ads, 1, "daily", "Cup1");
    AnalyticEvents::SendEventShopPurchase(PurchaseCurrency::Soft, 30, "daily", "Cup1");
    AnalyticEvents::SendEventRestart({1, 2, 3, 4, 5, 6, true});
    // Choosing Firebase through `SetNetwork` sends nothing, while the Facebook event after it
    // arrives.
    AnalyticMaster::Event("unsent").SetNetwork(AnalyticType::Firebase).Submit();
    AnalyticMaster::Event("liked").SetNetwork(AnalyticType::Facebook).Submit();
    // Firebase's names are tidied: outer spaces and the colon go, "№" becomes "N" and inner spaces
    // become underscores, in the keys as well. The text value "a: text" stays as it is.
    FirebaseAnalyticHelper::LogEvent({" room №1: open ", {{"a key", "a: text"}}});

    // The list must match exactly, so an extra line fails as well as a missing one. The types
    // differ by service: level 4 is text for AppsFlyer and a number for Amplitude, and the
    // restart's `payPerson` is true for Amplitude but the text "True" for Firebase.
    EXPECT_THAT(
        SentSinceMark(),
        ElementsAre(
            R"(AppsFlyer af_level_achieved {"af_level ":"4"})", R"(Amplitude lvl_up {"lvl_now":4})",
            "Firebase level_up {}", R"(Amplitude coin_spent {"value":30,"type":"daily","item_id":"Cup1"})",
            R"(Firebase gold {"status":"spent","source_type":"daily","item_id":"Cup1","cost":30,"costInUsd":0.0})",
            R"(Amplitude Restart {"coin":1,"crystal":2,"lvl":3,"id_room":4,"inv":5,"eventAmount":6,"payPerson":true})",
            R"(Firebase Restart {"coin":"1","crystal":2,"lvl":3,"id_room":4,"inv":5,"eventAmount":6,"payPerson":"True"})",
            "Facebook liked {}", R"(Firebase room_N1_open {"a_key":"a: text"})"));
}

TEST_F(AnalyticsTest, PlayOnTheBoardReportsWhatWasSpentWatchedAndSold) {
    // Cells are separated by commas and counted from 0, the empty ones included: Beehive1 is at 0,
    // Tools1 at 3, Tools2 at 4, Tools3 at 5 and Toolbox1 at 6. Tools2 has no price and is opened
    // by an ad.
    OpenBoard({"Beehive1,,,Tools1{#Locked|Price:7},Tools2{#Locked},Tools3{#Bubble|Price:6},Toolbox1,Toolbox2"});
    DragCell({1, 0}, {5, 5});
    // Comes after the drag, so whatever the preparation sent is left out.
    AnalyticMaster::Event("mark").Submit();
    Act({0, 0}, "AutoSpawn");
    Act({3, 0}, "Locked");
    Act({5, 0}, "Bubble");
    Act({4, 0}, "Ads");
    WatchAd();
    Act({6, 0}, "Sell");
    Play(0.5);
    // The sale has to be confirmed in a window first; only then is it reported.
    Tap("SellImportantWindow/Body/Sell");

    using testing::StartsWith;
    // The amounts 7 and 6 are the prices given in the layout. The cost of finishing the spawn
    // early is not fixed here, hence the looser pattern. The ad's revenue is reported to Firebase
    // and AppsFlyer before the view itself is.
    EXPECT_THAT(
        SentSinceMark(),
        ElementsAre(
            testing::ContainsRegex(R"(^Amplitude crystal_spent .*"AutoSpawnFastComplete","item_id":"Beehive1")"),
            R"(Amplitude crystal_spent {"value":7,"type":"web","item_id":"Tools1"})",
            StartsWith(R"(Firebase crystal {"status":"spent","source_type":"web","item_id":"Tools1","cost":7)"),
            R"(Amplitude crystal_spent {"value":6,"type":"bubble","item_id":"Tools3"})", StartsWith("Firebase crystal"),
            StartsWith("Firebase ReportRevenue"), StartsWith("AppsFlyer Placeholder"),
            StartsWith(R"(Amplitude viewing_ads {"type":"locked_ads","amount":)"), "AppsFlyer af_ad_view {}",
            StartsWith(R"(Amplitude item_sale {"item_id":"Toolbox1")")));
}

TEST_F(AnalyticsTest, FirebaseHearsOfThePlayerBeforeEachEventOrAnErrorSaysWhyNot) {
    AllowError("не могу добавить user properties");
    Start();
    // Sent before the room is entered, while there is no player to describe, which is what the
    // logged error says.
    AnalyticEvents::SendEventDailyReward();
    EXPECT_EQ(Logged("PlayerController.Instance == null"), 1);
    EnterRoom();
    Script("set soft 4321");
    AnalyticEvents::SendEventDailyReward();
    Quit();
    const std::string journal = Data().Read(AnalyticsJournal::kFile).value();
    // Looks for the last reward event because an earlier one was sent before the coins were set.
    // If the property was never written, `find` gives `npos`, the largest value, and the
    // comparison fails too.
    EXPECT_LT(journal.find(R"({"coin":"4321"})"), journal.rfind("daily_reward"));
}

// The start sends its first events before the services have started; each service hears them first, in order.
TEST_F(AnalyticsTest, TheStartsEventsReachFirebaseFirstAndInTheOrderOfItsStages) {
    WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    Quit();
    const std::string journal = Data().Read(AnalyticsJournal::kFile).value_or("");
    std::vector<std::string> firebase;
    for (const std::string_view text : SplitTrimmed(journal, '\n')) {
        const Value line = ParseJson(text);
        // Other services' lines and the user's properties lie in the same journal, so only
        // Firebase's own events are kept.
        if (line["service"].AsText() == "Firebase" && line["kind"].AsText() == "event") {
            firebase.push_back(line["name"].AsText());
        }
    }
    // The whole sequence is compared, so a stage that is added, dropped, renamed or moved at the
    // start changes this list.
    EXPECT_THAT(firebase, ElementsAre("Load_AdsController", "Load_LocalizationMaster", "Load_DataFullController",
                                      "Load_StartScreenController", "Load_StartPhase2", "Load_MiniGameMaster",
                                      "Load_StartPhase2p5", "Load_StartPhase3", "Load_DateSaveDataController",
                                      "Load_SoundController", "Load_TestingController", "Load_NoInternetController",
                                      "Load_PlayerController", "Load_NotificationsController", "Load_StartPhase4",
                                      "Load_PlayButtonEnabler"));
}

/// An event for each service, by the ways that the game sends them, each name ending in `tag`.
void SendToEachService(const std::string& tag) {
    // Five calls make six lines in the journal, as revenue goes to both Firebase and AppsFlyer, to
    // the latter under the name "Net" plus the tag. The first call reaches Firebase as "Load_Ads"
    // plus the tag, and an event without a chosen network goes to Amplitude.
    AnalyticEvents::SendInitMessage("Ads" + tag, "me");
    AnalyticMaster::Event("amplitude" + tag).Submit();
    AnalyticMaster::Event("facebook" + tag).SetNetwork(AnalyticType::Facebook).Submit();
    AnalyticEvents::SendAppsflyerdRetention("appsflyer" + tag);
    AnalyticEvents::SendReportRevenue({"Reward", "", "unit", "ZZ", "Net" + tag, 0.25, "USD"});
}

// With nothing else in the scene, the services start only when a test calls `PreInit` and then
// `Initing`.
constexpr std::string_view kAnalyticsScene = "<Node name='Analytics'><AnalyticInit/></Node>";

// Revenue goes to Firebase at once; all else waits for its service, which hears it first once it has started.
TEST_F(AnalyticsTest, WhatComesBeforeTheServicesStartReachesEachOnceItHasInOrder) {
    OpenScene(kAnalyticsScene);
    SendToEachService("Early");
    // Lets a frame pass with the services still not started, so the early events really have to be
    // held.
    Frames();
    const Ref<AnalyticInit> init = Require(World::Find<AnalyticInit>(), "the services");
    init->PreInit();
    init->Initing();
    SendToEachService("Late");

    // No mark was sent in this test, so this is the whole journal.
    std::vector<std::string> sent = SentSinceMark();
    // The early revenue is split off first, since it is written ahead of everything that had to
    // wait.
    const std::vector<std::string> revenue = {sent.begin(), sent.begin() + 1};
    EXPECT_THAT(revenue, ElementsAre(testing::StartsWith(R"(Firebase ReportRevenue {"ad_format":"Reward")")));
    sent.erase(sent.begin());
    // Each service in the order of their starts, with what it was sent before and then after.
    using testing::StartsWith;
    // The first five lines are the early events, grouped by service rather than in the order they
    // were sent: Firebase's was sent first but comes last. The six late ones follow in the order
    // of the calls.
    EXPECT_THAT(sent,
                ElementsAre("Amplitude amplitudeEarly {}", "Facebook facebookEarly {}", "AppsFlyer appsflyerEarly {}",
                            StartsWith("AppsFlyer NetEarly "), R"(Firebase Load_AdsEarly {"player_id":"me"})",
                            R"(Firebase Load_AdsLate {"player_id":"me"})", "Amplitude amplitudeLate {}",
                            "Facebook facebookLate {}", "AppsFlyer appsflyerLate {}",
                            StartsWith("Firebase ReportRevenue"), StartsWith("AppsFlyer NetLate ")));
}

/// A Firebase whose dependencies are missing, which tells what it heard.
class MissingFirebase : public IFirebase {
public:
    // Answers within the call, so the failure is already known when `CheckDependencies` returns.
    void CheckDependencies(Callback<DependencyStatus> onChecked) override { onChecked(DependencyStatus::Unavailable); }
    void SetLogLevel(LogLevel) override {}
    void LogEvent(const std::string& name, const AnalyticParams&) override { heard.push_back(name); }
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::vector<std::string> heard;
};

// What was held for a Firebase that cannot start is dropped, and so is all that comes later but revenue.
TEST_F(AnalyticsTest, AFirebaseThatCannotStartHearsOnlyRevenue) {
    AllowError("Could not resolve all Firebase dependencies: Unavailable");
    OpenScene(kAnalyticsScene);
    const auto firebase = std::make_shared<MissingFirebase>();
    // Has to be in place before the early events, because revenue is passed on at once, and before
    // the services start and check the dependencies.
    Outside().firebase = firebase;
    SendToEachService("Early");
    const Ref<AnalyticInit> init = Require(World::Find<AnalyticInit>(), "the services");
    init->PreInit();
    init->Initing();
    SendToEachService("Late");
    EXPECT_THAT(firebase->heard, ElementsAre("ReportRevenue", "ReportRevenue"));
    // Only the early "Load_Ads" event was being held. Revenue was never held, and the late event
    // came after the failure, so neither is counted as lost.
    EXPECT_EQ(Logged("Firebase lost 1 events that came before it failed"), 1);
}

TEST_F(AnalyticsTest, ThePanelListsWhatWasSubmitted) {
    OpenScene("");
    // A repeated key throws in the second `Where`, before anything is submitted, so "boost" is
    // still number 1 in the panel.
    EXPECT_THROW(AnalyticMaster::Event("twice").Where("a", 1).Where("a", 2), Error);
    AnalyticMaster::Event("boost").Where("paid", false).Where("count", 2).Submit();
    AnalyticTestPanel::Show();
    Frames();
    EXPECT_TRUE(Shows("1:  Key: boost In Amplitude, [paid: False], [count: 2]"));
    Tap("Close");
    WaitGone("AnalyticTestPanel");
}

TEST_F(AnalyticsTest, TheJournalStaysBoundedAndSurvivesAFullDisk) {
    AnalyticsJournal journal(Data());
    // The event's name alone takes 50,000 bytes, so 70 lines come to over 3.5 million.
    const auto write = [&] { journal.Write("Amplitude", "event", std::string(50'000, 'x'), {}); };
    for (int line = 0; line < 70; ++line) write();
    for (const auto file : {AnalyticsJournal::kFile, AnalyticsJournal::kOlderFile}) {
        // Both files must hold something, which shows that older lines were moved aside, and
        // neither may exceed the limit.
        EXPECT_THAT(Data().FileSize(file),
                    testing::AllOf(testing::Gt(0u), testing::Le(AnalyticsJournal::kMaxFileBytes)));
    }
    // Lasts until the end of the test, so the write below meets a full disk and must not let an
    // exception out.
    const test::FullDisk disk;
    EXPECT_NO_THROW(write());
}

} // namespace
} // namespace qb
