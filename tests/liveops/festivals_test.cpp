#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/events/event_views.hpp"
#include "liveops/events/events_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "support/board_test.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr double kSecondsADay = 86'400;

/// The festivals as they ship, for a player who is offline.
class FestivalsTest : public BoardTest {
protected:
    FestivalsTest() { device->reachability = NetworkReachability::NotReachable; }

    static EventsController& Events() { return *EventsController::Instance(); }
    static IBattlePassDataManager& Track() { return *BattlePassController::Instance()->GetDataManager(); }
    static void CompleteOrder() { TasksMirrorController::Instance()->OnTaskCompleted({}); }
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        EnterRoom();
    }
    void EnterEventBoard() {
        Tap("EventButton");
        WaitScene("Core");
        Play(2);
    }
};

TEST_F(FestivalsTest, ANewPlayerMeetsTheFirstFestivalAtTheSeventeenthOrder) {
    EnterRoom();
    for (int order = 0; order < 16; ++order) CompleteOrder();
    EXPECT_FALSE(Events().GetTimer());
    EXPECT_FALSE(CanTap("EventButton"));
    CompleteOrder();
    EXPECT_EQ(Events().CurrentEvent(), EventNumber::event0);
    EXPECT_EQ(Events().GetEventType(), EventContentType::BattlePass);
    EXPECT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
    Play(1);
    EXPECT_TRUE(CanTap("EventButton"));
    EXPECT_TRUE(CanTap("RightColumn/PassButton"));
}

// The first began just after noon, so its progress lasts until the fourth noon, and every cycle after it four days.
TEST_F(FestivalsTest, EachFestivalFollowsTheLastWithItsOwnBoardAndAFreshTrack) {
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    const struct {
        double daysAway;
        EventNumber event;
        const char* producer;
    } visits[] = {{0, EventNumber::event0, "LanternBox1"},
                  {5.5, EventNumber::event1, "Studio1"},
                  {4, EventNumber::event2, "Hamper1"},
                  {8, EventNumber::event0, "LanternBox1"}};
    for (const auto& [daysAway, event, producer] : visits) {
        if (daysAway > 0) ComeBackAfter(daysAway * kSecondsADay);
        ASSERT_EQ(Events().CurrentEvent(), event) << daysAway;
        ASSERT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
        EXPECT_EQ(Events().Value(), 0);
        EXPECT_EQ(Track().GetLastCompletedLevel(), -1);
        EnterEventBoard();
        EXPECT_TRUE(PlayTypeMaster::IsEventsType());
        EXPECT_EQ(CountOf(producer), 1) << EnumName(event);
        EXPECT_EQ(Events().NeedSpecialLogicTile(), event == EventNumber::event2);
        Events().AddValue(30);
        EXPECT_EQ(Track().GetLastCompletedLevel(), 2);
        // Each level reached opens the pass over the board.
        Play(3);
        EXPECT_NE(State()["window"], Value());
        Back();
        Play(1);
        SwitchScene();
    }
}

// The room sends the player to the board a moment before the festival is over: the board must not lose its save
// under the player's hands. The clean-up waits for the room.
TEST_F(FestivalsTest, AFestivalThatEndsAsItsBoardOpensSendsThePlayerBackToTheStory) {
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    Events().SetValue(30);
    ASSERT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
    Tap("EventButton");
    TimeMaster::AddOffset(TimeSpan::FromSeconds(Events().GetEventTimeLeft() + Events().GetCompletePeriodTime() + 60));
    WaitScene("Core");
    WaitUntil(
        [&] {
            // Once the board is built, its grid and its save tell of the same items.
            if (const auto field = GIMaster::Field(); field && field->ItemsCount() > 0) {
                EXPECT_EQ(field->AllItems().size(), field->ItemsDataList().size());
            }
            return State()["scene"] == Value("Meta");
        },
        "the room");
    Play(2);
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
    // The next festival begins with nothing of the last.
    EXPECT_EQ(Events().CurrentEvent(), EventNumber::event1);
    EXPECT_EQ(Events().Value(), 0);
}

// The device's clock set on while the game keeps the focus: each countdown that reaches 0 ends its phase.
TEST_F(FestivalsTest, AClockSetOnWithoutAFocusChangeEndsTheFestivalOnItsBoard) {
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    EnterEventBoard();
    ASSERT_EQ(Events().GetEventStatus(), EventStatus::inProgress);
    Clock::SetVirtual(Clock::LocalNow().AddSeconds(Events().GetEventTimeLeft() + 60));
    WaitUntil([this] { return SceneController::IsMetaNow() && CanTap("SwitchSceneButton"); }, "the room");
    EXPECT_EQ(Events().CurrentEventStatus(), EventStatus::completed);
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
}

/// A plain event, as no shipped switch chooses one.
class PlainEventTest : public FestivalsTest {
protected:
    PlainEventTest() {
        SetFlag("EventsManager", "0");
        SetFlag("SelectEventType", "0");
        // The packaged bundles are a pass's, without the shop of a plain event.
        AllowError("Lost eventShopConfig");
    }
    static const std::vector<Ref<SelectEventRoomPanel>>& Cards() {
        return WindowsController::Instance()->TryGetWindow<EventWindow>()->Panels();
    }
};

TEST_F(PlainEventTest, IsStartedFromItsCardAndShowsItsProgressAndResults) {
    EnterRoom();
    Events().ShowWindow();
    Play(1);
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_TRUE(Shows("START"));
    EXPECT_TRUE(Shows("Lantern Night"));
    Tap("Main");
    WaitScene("Core");
    Play(2);
    EXPECT_EQ(Events().CurrentEventStatus(), EventStatus::inProgress);
    EXPECT_EQ(CountOf("LanternBox1"), 1);

    Events().ShowWindow();
    Play(1);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(Shows("SHOP"));
    EXPECT_FALSE(CanTap("EventWindow/Close"));
    Tap("Close");
    Play(1);

    Focus(false);
    TimeMaster::AddOffset(TimeSpan::FromSeconds(Events().GetEventTimeLeft() + 60));
    Focus(true);
    WaitScene("Meta");
    Play(1);
    ASSERT_EQ(Events().CurrentEventStatus(), EventStatus::completed);
    Events().ShowWindow();
    Play(1);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(Shows("Lantern Night: results"));
}

class PlainEventCardsTest : public PlainEventTest, public testing::WithParamInterface<const char*> {};

// Each card's description is read whole: it fits its box, or it scrolls and shows the scroll's handle.
TEST_P(PlainEventCardsTest, EachDescriptionFitsOrScrollsWithItsHandleInSight) {
    options.setup.settings.language = GetParam();
    EnterRoom();
    Events().ShowWindow();
    Play(1);
    ASSERT_EQ(Cards().size(), 3u);
    for (const auto& card : Cards()) {
        const Ref<Node> description = card->GetNode().Find("Description");
        const Ref<Text> text = description->Find("Content/Text")->GetComponent<Text>();
        SCOPED_TRACE(text->text);
        EXPECT_LE(text->Layout().bounds.Height(), text->GetNode().Size().y + 1) << "the text spills out of its box";
        const auto scroll = description->GetComponent<ScrollRect>();
        if (scroll->content->Size().y > description->Size().y + 1) {
            EXPECT_TRUE(scroll->IsEnabled());
            EXPECT_TRUE(scroll->verticalScrollbar->handle->IsActive()) << "it scrolls with no handle";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlainEventCardsTest, testing::Values("en", "ru"));

TEST_F(PlainEventTest, AWindowFilledBeforeAnyEventShowsStartPagesAndNoneForAMissingDefinition) {
    EnterRoom();
    auto& window = *WindowsController::Instance()->TryGetWindow<EventWindow>();
    window.SetData(Events().EventConfigs(), EventStatus::inactive, EventNumber::event0);
    window.Show();
    Play(1);
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_TRUE(Shows("START"));
    window.SetData(Events().EventConfigs(), EventStatus::inProgress, EventNumber::event4);
    EXPECT_TRUE(Cards().empty());
}

} // namespace
} // namespace qb
