/*
 * Takes events through their life in the running game: the start, a board of their own, the
 * results, the end and the turn to the next event, along with their wallet and reports. The
 * fixture packages two small events on an offline device, so that no test has to wait for a
 * download. By default events are plain ones that the player starts; StartBattlePassesAfter
 * switches to battle passes, which start by themselves after a number of orders. Time is moved
 * either behind a running game or across a restart, and both ways must lead to the right status.
 */
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "support/analytics_log.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;

/// Writes down what a module is told.
class Listener : public BaseController, public IEventModule {
public:
    void Link(Ref<IEventDataController>) override {}
    // Each note ends with a space, so the calls form one string whose order can be checked.
    void ChangedEventType(EventContentType type) override { heard += fmt::format("{} ", EnumName(type)); }
    void ChangedEventCurrency(int amount) override { heard += fmt::format("{} ", amount); }
    void ChangeEventStatus(EventStatus status) override { heard += fmt::format("{} ", EnumName(status)); }

    std::string heard;
};

/// Two small events, packaged with a game that is offline.
class EventsTest : public BoardTest {
protected:
    // The flags, constants and bundle contents are set before a test enters the room. Both events
    // get the same tiny board of two Tea1, which is easily told from the story's.
    EventsTest() {
        device->reachability = NetworkReachability::NotReachable;
        SetFlag("EventsManager", "0");
        SetFlag("SelectEventType", "0");
        SetConstant("CountEvents", "2");
        // The packaged bundles are a pass's, without the shop of a plain event.
        AllowError("Lost eventShopConfig");
        for (const std::string event : {"event0", "event1"}) {
            content.Replace(event, "Config", fmt::format("<EventConfigAsset keyEvent='{}'/>", event));
            content.Replace(event, fmt::format("QB Balance - DefaultField ({})", event), "1,2\nTea1,Tea1\n");
        }
    }

    static EventsController& Events() { return *EventsController::Instance(); }
    static EventStatus Status() { return Events().CurrentEventStatus(); }
    // Reports an empty order straight to the controller, so orders can be counted without playing
    // any.
    static void CompleteOrder() { TasksMirrorController::Instance()->OnTaskCompleted({}); }

    void StartBattlePassesAfter(int orders) {
        SetFlag("EventsManager", "1");
        SetFlag("SelectEventType", "1");
        SetConstant("StartEventsAfterTasksSum", std::to_string(orders));
    }
    void EnterEventBoard() {
        Events().SetPlayInEvent();
        WaitScene("Core");
        Play(2);
    }
    // Unlike ComeBackAfter, this keeps the game running, so an event can end while the player is
    // on its board. No frame is played here; the tests wait for what should follow.
    void GoAway(double seconds) {
        Focus(false);
        TimeMaster::AddOffset(TimeSpan::FromSeconds(seconds));
        Focus(true);
    }
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        EnterRoom();
    }
    std::vector<Value> Sent(std::string_view name) { return test::SentEvents(*this, name); }
};

TEST_F(EventsTest, AnEventHasItsOwnBoardWhichIsGoneWhenItEnds) {
    // Tools1 marks the story's board, so its absence on the event's board shows that the two are
    // separate.
    BoardHand::SetBoard(*this, {"Tools1"});
    EnterRoom();
    EnterEventBoard();
    EXPECT_EQ(CountOf("Tea1"), 2);
    EXPECT_EQ(CountOf("Tools1"), 0);
    EXPECT_FALSE(FindNode("StorageButton"));
    EXPECT_FALSE(Events().NeedSpecialLogicTile());
    // The board is emptied so that leaving and returning can tell a kept board from one dealt
    // again: it must still hold no Tea1.
    GIMaster::Field()->RemoveItems(GIMaster::Field()->AllItems());
    Events().AddValue(30);

    SwitchScene();
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
    EnterEventBoard();
    EXPECT_EQ(CountOf("Tea1"), 0);

    // Three days of the event and one of results are over by an hour, so the game leaves the board
    // by itself. Entering again deals a new board with its two Tea1.
    GoAway(3 * kDay + 25 * kHour);
    WaitScene("Meta");
    Play(2);
    EXPECT_EQ(Status(), EventStatus::inactive);
    EXPECT_EQ(Events().Value(), 0);
    EnterEventBoard();
    EXPECT_EQ(CountOf("Tea1"), 2);

    const Value end = Sent("event_end").at(0);
    EXPECT_EQ(end["count"].AsInteger(), 2);
    EXPECT_EQ(end["even_sum"].AsInteger(), 30);
}

TEST_F(EventsTest, ResultsAreShownForADayFromThePlayersReturn) {
    EnterRoom();
    EnterEventBoard();
    // The player returns 20 hours after the event's end. Another 23 hours make 4 days and 19 hours
    // since the start, yet the results still show, since their day is counted from the return.
    GoAway(3 * kDay + 20 * kHour);
    WaitScene("Meta");
    ComeBackAfter(23 * kHour);
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::completed);

    // Leaves about three seconds of the results, so that they run out during the Play below, with
    // the game open.
    GoAway(Events().GetEventTimeLeft() - 3);
    Play(4);
    EXPECT_EQ(Status(), EventStatus::inactive);
}

TEST_F(EventsTest, BattlePassesStartByThemselvesInTurnAndKeepTheirRhythm) {
    StartBattlePassesAfter(2);
    EnterRoom();
    const auto module = Events().GetNode().AddComponent<Listener>();
    Events().LinkControllers({module});
    Events().PostInit();
    CompleteOrder();
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::available);
    CompleteOrder();
    Events().AddValue(5);
    Events().SetValue(7);
    // The type and the status are told when the event starts. AddValue passes on the amount added,
    // while SetValue(7) tells the module nothing.
    EXPECT_EQ(module->heard, "BattlePass inProgress 5 ");
    EXPECT_EQ(Events().CurrentEvent(), EventNumber::event0);

    // The first began just after noon, so the four-day cycle is counted from the next noon.
    StartBattlePassesAfter(0);
    // Counted from that noon, 5.5 days after the start is 4.5 days in, half a day into the second
    // turn: event1 is running. Seven days more make 11.5, which is 3.5 days into the third turn:
    // event0 again, past its three days and at its results.
    ComeBackAfter(5.5 * kDay);
    EXPECT_EQ(Events().CurrentEvent(), EventNumber::event1);
    EXPECT_EQ(Status(), EventStatus::inProgress);
    ComeBackAfter(7 * kDay);
    EXPECT_EQ(Events().CurrentEvent(), EventNumber::event0);
    EXPECT_EQ(Status(), EventStatus::completed);
    // The second turn of event0 was met only at its results, so it adds no start of its own.
    EXPECT_EQ(Sent("event_start").size(), 2u);
}

TEST_F(EventsTest, APlainEventWaitsForThePlayerAndAMissingBundleStartsNothing) {
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    EXPECT_FALSE(Events().GetTimer());
    // A bundle that failed to load must not start the timer.
    Events().OnCompleteLoadingBundle(false);
    EXPECT_FALSE(Events().GetTimer());
    CompleteOrder();
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::inactive);
    // The order starts only the timer: the plain event stays inactive, with a day on the clock,
    // until the player enters it.
    EXPECT_NEAR(Events().GetEventTimeLeft(), kDay, 1);
}

TEST_F(EventsTest, ADownloadThatNeverEndsGivesWayToThePackagedCopy) {
    StartBattlePassesAfter(1);
    EnterRoom();
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // No frame passes, so no download can end. Each new attempt restarts the two minutes.
    for (const float seconds : {0.f, 100.f, 100.f}) {
        TimeMaster::AddOffset(seconds);
        CompleteOrder();
        EXPECT_EQ(Events().GetEventStatus(), EventStatus::available);
    }
    // The attempts above came 100 seconds apart, within the two minutes each time, though 200
    // seconds passed in all. This gap of 130 goes past the limit, and the packaged copy is used.
    TimeMaster::AddOffset(130.f);
    CompleteOrder();
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
}

TEST_F(EventsTest, TheWalletReportsEachHundredCrossedAndNeverOverflows) {
    EnterRoom();
    // Only 250 is reported of these three: 99 reaches no hundred, and 299 stays within the same
    // one as 250.
    for (const int amount : {99, 250, 299}) Events().SetValue(amount);
    EXPECT_FALSE(Events().TryBuy(300));
    // 299 - 109 = 190 crosses 200 on the way down, so spending is reported too. The total earned
    // stays at 299, as it does not fall with purchases.
    EXPECT_TRUE(Events().TryBuy(109));
    EXPECT_EQ(Events().Data().currencyTotalInEvent, 299);
    // Added to 190, this would overflow; both the balance and the total stop at the largest value
    // instead.
    Events().AddValue(INT32_MAX);
    EXPECT_EQ(Events().Data().currencyTotalInEvent, INT32_MAX);

    std::vector<std::int64_t> reported;
    for (const Value& sent : Sent("event_process")) reported.push_back(sent["value"].AsInteger());
    EXPECT_EQ(reported, (std::vector<std::int64_t>{250, 190, INT32_MAX}));
}

TEST_F(EventsTest, DefinitionsPropertiesAndArtAreReadForTheCurrentEvent) {
    content.Replace("event1", "Config",
                    "<EventConfigAsset keyEvent='event1'><Progress title='level'/></EventConfigAsset>");
    content.Replace("balance", "QB Balance - EventProperties",
                    content.Read("balance", "QB Balance - EventProperties") + "event1,4,17,Coin2,\n");
    // Every row is read, and the second of a festival named.
    AllowError("QB Balance - EventProperties: CSV line 6: the key event1 is that of line 4; both are kept");
    SetResource("Events/event0/Note", "first");
    SetResource("Events/event1/Note", "second");
    EnterRoom();

    const auto definition = Events().EventConfigs().at(1);
    EXPECT_EQ(definition->GetTitle(EventStatus::inProgress), "Level");
    EXPECT_EQ(definition->GetTitle(EventStatus::inactive), "");

    // The row added above comes last in the sheet and so last in the list.
    const EventPropertyConfig row = EventPropertiesParser::GetEventPropertiesConfigs()->back();
    EXPECT_EQ(row.regularReward->key.ToString(), "Coin2");
    EventBox box(row, definition);
    box.UpdateAvaliable(16, 4);
    EXPECT_FALSE(box.GetIsAvailable());
    // The row asks for 17: with the same second argument, 16 is not enough and 17 is.
    box.UpdateAvaliable(17, 4);
    EXPECT_TRUE(box.GetIsAvailable());

    const EventResourceProvider art(EventsController::Instance());
    Events().AtChooseEvent(EventNumber::event1);
    EXPECT_EQ(art.GetData<TextAsset>("Note")->text, "second");
    // The provider follows the current event at each request. No Note was set for event4, so it
    // falls back to the one of event0.
    Events().AtChooseEvent(EventNumber::event4);
    EXPECT_EQ(art.GetData<TextAsset>("Note")->text, "first");
}

} // namespace
} // namespace qb
