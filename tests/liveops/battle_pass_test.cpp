#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "support/analytics_log.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kLevelsHeader =
    "##Header{Columns:2|Start:3}!##,,,,,,,,,,,\n"
    "Milestone,Important,XpDelta,XpTotal,Price,Item,Get,Amount,Type1,Amount1,Type2,Amount2\n";
constexpr std::string_view kPropertiesHeader =
    "##Header{Columns:2|Start:3}!##,,,,\nID,RequiredLevel,RequiredTask,RegularReward,RewardDelta\n";

// Levels at 10, 25 and 45 tokens; past the last, a Coin2 for every 20 more.
constexpr std::string_view kLevels =
    "1,FALSE,10,10,4,Coin1,FALSE,1,Soft,7,,\n"
    "2,TRUE,15,25,5,,FALSE,0,Soft,11,XP,2\n"
    "3,FALSE,20,45,6,Coin1,FALSE,3,Soft,13,,\n";

/// Stands in for the window's buy button.
class BuyButton : public Component, public IBattlePassButtonToBuyLevel {
public:
    void SetActivate() override { shown = true; }
    void SetDeactivate() override { shown = false; }
    bool shown = false;
};

/// The first festival, as a battle pass on a small track, for a player who is offline.
class BattlePassTest : public GameTest {
protected:
    BattlePassTest() {
        device->reachability = NetworkReachability::NotReachable;
        SetConstant("StartEventsAfterTasksSum", "0");
        SetConstant("BattlePassXpMultiplier", "1");
        UseLevels(kLevels);
        UseProperties("event0,0,0,Coin2,20\n");
    }

    void UseLevels(std::string_view rows) {
        content.Replace("event0", "QB Balance - BattlePass", std::string(kLevelsHeader) + std::string(rows));
    }
    void UseProperties(std::string_view rows) {
        content.Replace("balance", "QB Balance - EventProperties", std::string(kPropertiesHeader) + std::string(rows));
    }

    static EventsController& Events() { return *EventsController::Instance(); }
    static BattlePassController& Pass() { return *BattlePassController::Instance(); }
    static IBattlePassDataManager& Track() { return *Pass().GetDataManager(); }
    static int Soft() { return SoftCurrencyController::Instance()->Value(); }
    static int Pocket() {
        return static_cast<int>(PocketMirrorController::Instance()->GetQueue(PlayType::story).size());
    }
    static int Taken() { return Track().GetLastCompletedLevel() + 1; }

    /// To the results day, with the game open.
    void EndProgress() {
        Focus(false);
        TimeMaster::AddOffset(TimeSpan::FromSeconds(Events().GetEventTimeLeft() + 60));
        Focus(true);
        Play(1);
    }
};

TEST_F(BattlePassTest, TokensPayEachLevelOnceAndPastTheLastEveryStepOfPoints) {
    EnterRoom();
    ASSERT_EQ(Events().GetEventType(), EventContentType::BattlePass);
    ASSERT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
    const int soft = Soft();

    Events().AddValue(30);
    EXPECT_EQ(Soft(), soft + 7 + 11);
    EXPECT_EQ(Pocket(), 1);
    EXPECT_EQ(Taken(), 2);

    // The last level and the first step past it, in one change.
    Events().AddValue(40);
    EXPECT_EQ(Soft(), soft + 7 + 11 + 13);
    EXPECT_EQ(Pocket(), 1 + 3 + 1);
    EXPECT_TRUE(Track().GetWasMaxLevel());
    EXPECT_EQ(Track().GetCountAdditionalReards(), 1);

    Pass().CollectReward();
    Restart();
    EnterRoom();
    Events().AddValue(14);
    EXPECT_EQ(Pocket(), 5);
    Events().AddValue(1);
    EXPECT_EQ(Pocket(), 6) << "85 tokens reach the second step past the last";

    std::vector<std::int64_t> reported;
    for (const Value& sent : test::SentEvents(*this, "event_process")) reported.push_back(sent["value"].AsInteger());
    EXPECT_EQ(reported, (std::vector<std::int64_t>{2, 3, 4, 5}));
}

TEST_F(BattlePassTest, ASheetThatLostRowsDuringItsEventEndsTheCollection) {
    EnterRoom();
    Events().AddValue(30);
    Quit();
    UseLevels("1,FALSE,10,10,4,Coin1,FALSE,1,Soft,7,,\n2,TRUE,15,25,5,,FALSE,0,Soft,11,XP,2\n");
    Start();
    EnterRoom();
    Pass().CollectReward();
    EXPECT_TRUE(Track().GetWasMaxLevel());
    EXPECT_EQ(Track().GetLevelsData().size(), 2u);
    EXPECT_EQ(Pocket(), 1);
    Events().AddValue(15);
    EXPECT_EQ(Pocket(), 2) << "45 tokens are the first step past the new last level";
}

TEST_F(BattlePassTest, WithoutALevelSheetNothingIsPaid) {
    content.Remove("event0", "QB Balance - BattlePass");
    AllowError("container BP generation");
    AllowError("Buttle pass text config is null");
    EnterRoom();
    const int soft = Soft();
    Pass().CollectReward();
    Events().AddValue(100);
    EXPECT_EQ(Soft(), soft);
    EXPECT_EQ(Pocket(), 0);
}

TEST_F(BattlePassTest, WithoutPointsPerStepThePassStopsAtItsLastLevel) {
    UseProperties("");
    AllowError("container BP generation");
    EnterRoom();
    Events().AddValue(45);
    EXPECT_EQ(Pocket(), 4);
    Events().AddValue(100);
    EXPECT_EQ(Pocket(), 4) << "nothing past the last, and never the empty item";
    EndProgress();
    ASSERT_EQ(Events().GetEventStatus(), EventStatus::completed);
    Pass().OpenEndBattlePassWindow();
    EXPECT_EQ(Events().Value(), 145) << "no end bonus either";
}

TEST_F(BattlePassTest, TokensThatALevelGivesCountOnlyAfterItIsPaid) {
    UseLevels(
        "1,FALSE,10,10,4,,FALSE,0,Soft,7,Event,20\n2,TRUE,15,25,5,,FALSE,0,Soft,11,,\n3,FALSE,20,45,6,,FALSE,0,Soft,13,"
        ",\n");
    EnterRoom();
    const int soft = Soft();
    Events().AddValue(10);
    EXPECT_EQ(Events().Value(), 30);
    EXPECT_EQ(Soft(), soft + 7 + 11);
    EXPECT_EQ(Taken(), 2);
}

TEST_F(BattlePassTest, TakenLevelsStayTakenWhenTokensAreSpent) {
    EnterRoom();
    Events().AddValue(30);
    const int soft = Soft();
    ASSERT_TRUE(Events().TryBuy(25));
    Restart();
    EnterRoom();
    Events().AddValue(25);
    EXPECT_EQ(Soft(), soft) << "the first two levels were paid already";
    Events().AddValue(15);
    EXPECT_EQ(Soft(), soft + 13);
}

TEST_F(BattlePassTest, ALevelBoughtForCrystalsOutlivesAKill) {
    UseLevels("1,FALSE,10,10,4,Coin1,FALSE,2,,,,\n2,TRUE,15,25,5,,FALSE,0,Soft,11,,\n");
    EnterRoom();
    HardCurrencyController::Instance()->SetValue(12);
    Events().AddValue(3);
    const auto button = Events().GetNode().AddComponent<BuyButton>();
    Pass().BuyLevel(button);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), 5) << "7 tokens were missing";
    Kill();
    Start();
    EnterRoom();
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), 5);
    EXPECT_EQ(Events().Value(), 10);
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(Pocket(), 2);

    // 15 crystals for the next level, and 5 are too few.
    Pass().BuyLevel(Events().GetNode().AddComponent<BuyButton>());
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), 5);
    EXPECT_NE(State()["window"], Value());
}

TEST_F(BattlePassTest, ALevelCostsTheMultiplierTimesTheMissingTokensCutDown) {
    const struct {
        const char* multiplier;
        int price;
    } cases[] = {{"1", 15}, {"1.5", 22}, {"0", 6}};
    for (const auto& [multiplier, price] : cases) {
        SetConstant("BattlePassXpMultiplier", multiplier);
        Restart();
        EnterRoom();
        Events().AddValue(30 - Events().Value());
        EXPECT_EQ(Track().GetLevelPrice(), price) << multiplier;
    }
}

TEST_F(BattlePassTest, TheEndBonusIsPaidOnceAcrossReopeningsAndARestart) {
    EnterRoom();
    Events().AddValue(50);
    EXPECT_EQ(Pocket(), 4);
    EndProgress();
    ASSERT_EQ(Events().GetEventStatus(), EventStatus::completed);
    for (int opening = 0; opening < 2; ++opening) Pass().OpenEndBattlePassWindow();
    EXPECT_EQ(Events().Value(), 70);
    EXPECT_EQ(Pocket(), 5);
    Restart();
    EnterRoom();
    Pass().OpenEndBattlePassWindow();
    EXPECT_EQ(Events().Value(), 70);
    EXPECT_EQ(Pocket(), 5);
}

TEST_F(BattlePassTest, AMarkedLotCompletesTheLevelOnlyAtItsFirstPurchase) {
    EnterRoom();
    const InappKey lot(3, "Hard");
    EXPECT_TRUE(Pass().TryShowIndicator(lot));
    Events().AddValue(4);
    Pass().PurchaseSuccess(lot);
    EXPECT_EQ(Events().Value(), 10);
    EXPECT_FALSE(Pass().TryShowIndicator(lot));
    Pass().PurchaseSuccess(lot);
    EXPECT_EQ(Events().Value(), 10);

    const InappKey other(4, "Hard");
    Events().AddValue(40);
    EXPECT_FALSE(Pass().TryShowIndicator(other)) << "no marker past the last level";
}

} // namespace
} // namespace qb
