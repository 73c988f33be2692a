/*
 * Plays orders from the board to the room and back: items make an order ready, a look is chosen,
 * the delivery is stored, rewards are collected and a dialog follows. Tests put small order sheets
 * in place before the game is entered, then act through taps or directly on the controllers. Many
 * of them cut this path short by quitting, killing or restarting, and then check that items,
 * rewards, furniture and progress agree with each other. The later tests cover the end of a room,
 * the whole story and the holidays, which keep progress of their own.
 */
#include "board/field/game_items_mirror_controller.hpp"
#include "board/field/play_type_master.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/render/screen.hpp"
#include "framework/startup/scene_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/decoration/room_object.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/order_sheet.hpp"
#include "meta/orders/task_complete_window.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/orders/tasks_window_expand_button.hpp"
#include "meta/orders/tasks_window_item.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "support/analytics_log.hpp"
#include "support/sounds_heard.hpp"
#include "support/story_test.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

/// The table takes two of Tools2 and pays two items; the window waits for it.
constexpr std::string_view kTwoOrders =
    "0,room0/task2,Table,,,,,,Coin2,XpStar1,,Tools2,2,,,,\n"
    "1,room0/task1,Window,,0,,,,Coin1,,,Tools3,1,,,,\n";
// The table alone, so that delivering it finishes the room.
constexpr std::string_view kOneOrder = "0,room0/task2,Table,,,,,,Coin2,XpStar1,,Tools2,2,,,,\n";

class OrdersTest : public StoryTest {
protected:
    // Looked up anew on each call, so tests can go on using it after a change of scene or a
    // restart.
    static Ref<TasksMirrorController> Mirror() { return TasksMirrorController::Instance(); }
    static Ref<RoomObject> Furniture(std::string_view name) {
        return RoomObjectsController::Instance()->GetRoomObject(name);
    }
    int Amount(std::string_view currency) { return static_cast<int>(State()[currency].AsInteger()); }

    /// In the room scene, checks all that the table's delivery changes.
    void ExpectTableDelivered(bool isDelivered) {
        // Expects a start with three free Tools2 and an empty pocket. The order takes two, leaving
        // one, and its two rewards, Coin2 and XpStar1, wait in the story's queue. Checking all of
        // these against one flag catches a delivery that was saved by halves.
        EXPECT_EQ(Mirror()->IsTaskCompleted({0, 0}), isDelivered);
        EXPECT_EQ(GameItemsMirrorController::Instance()->GetItemsCount(GIKey::Parse("Tools2")), isDelivered ? 1 : 3);
        EXPECT_EQ(PocketMirrorController::Instance()->GetQueue(PlayType::story).size(), isDelivered ? 2u : 0u);
        EXPECT_EQ(Furniture("Table")->Data().IsCompleted(), isDelivered);
        EXPECT_EQ(Furniture("Table")->Skin() != RoomObjectSkin::Default, isDelivered);
    }
};

TEST_F(OrdersTest, TheBoardCountsAndMarksOnlyFreeItemsOfActiveOrders) {
    SetOrders(kTwoOrders);
    // The window's order waits for the table, so the Tools3 gets no mark although an order names
    // it. The locked Tools2 gets none either and is not counted, which is why the window shows 1
    // of 2.
    OpenBoard({"Tools2,Tools2{#Locked},Tools3,Tools1,Tools1"});
    int rises = 0;
    TasksController::Instance()->OnTaskBecomesReady.Subscribe(kNoOwner, [&] { ++rises; });
    EXPECT_TRUE(ItemAt({0, 0})->HasTaskMark());
    EXPECT_FALSE(ItemAt({1, 0})->HasTaskMark());
    EXPECT_FALSE(ItemAt({2, 0})->HasTaskMark());
    EXPECT_FALSE(FindNode("OrdersButton/Ready"));

    Tap("OrdersButton");
    Play(1);
    EXPECT_TRUE(Shows("1 / 2") && Shows("Set a tea table"));
    EXPECT_FALSE(CanTap("Deliver"));
    Tap("TasksWindow/Board/Close");
    WaitGone("TasksWindow");

    // Merging the two Tools1 makes the second free Tools2 and the order becomes ready. The next
    // drag merges both Tools2 away, so readiness is lost again without another signal.
    DragCell({3, 0}, {4, 0});
    EXPECT_TRUE(ItemAt({4, 0})->HasTaskMark());
    EXPECT_TRUE(FindNode("OrdersButton/Ready"));
    DragCell({0, 0}, {4, 0});
    EXPECT_FALSE(FindNode("OrdersButton/Ready"));
    EXPECT_EQ(rises, 1);

    // One new Tools2 and the unlocked one make two, which is the second rise. The third Tools2
    // comes when the order is already ready and must not signal again.
    Put("Tools2", {0, 0});
    ItemAt({1, 0})->RemoveModule(GIModuleType::Locked);
    EXPECT_TRUE(ItemAt({1, 0})->HasTaskMark());
    Put("Tools2", {0, 1});
    EXPECT_EQ(rises, 2);
}

TEST_F(OrdersTest, ADeliveryInstallsTheLookPaysAndOpensTheNextOrder) {
    SetOrders(kTwoOrders);
    SetConstant("ExpAfterTask", "1");
    // Four Tools2 with one locked leave three free ones, the number that ExpectTableDelivered
    // starts from. The Tools3 is there for the second order, which opens with this delivery and is
    // ready at once.
    OpenBoard({"Tools2,Tools2{#Locked},Tools2,Tools2,Tools3"});
    // With ExpAfterTask at 1 this is refused before the first delivery and allowed after it.
    EXPECT_FALSE(TasksController::Instance()->ExpAfterTaskCanSpawn());

    ChooseOrder();
    TapWhenOffered("Look3");
    AcceptLook();
    Wait("TaskCompleteWindow/Content/Collect");
    EXPECT_EQ(FindNode("TaskCompleteWindow/Content/Title/Arc")->GetComponent<Text>()->text, "well done!")
        << "the lower-case title reads as a cheer";
    CollectRewards();
    SkipDialog();
    Play(0.5);
    ExpectTableDelivered(true);
    EXPECT_EQ(Furniture("Table")->Skin(), RoomObjectSkin::State3);
    EXPECT_TRUE(Furniture("Window")->Bord()->GetNode().IsActive());
    EXPECT_TRUE(FindNode("OrdersButton/Ready"));
    EXPECT_FALSE(FindNode("GhostsTarget"));

    SwitchScene();
    // One free Tools2 is left over and the locked one has not been spent.
    EXPECT_EQ(CountOf("Tools2"), 2);
    EXPECT_TRUE(ItemAt({1, 0})->IsLocked());
    EXPECT_TRUE(ItemAt({4, 0})->HasTaskMark());
    EXPECT_TRUE(TasksController::Instance()->ExpAfterTaskCanSpawn());
}

TEST_F(OrdersTest, TheRewardsOfADeliverySoundAsTheyLandOnTheBoardsButton) {
    SetOrders(kOneOrder);
    OpenBoard({"Tools2,Tools2"});
    ChooseOrder();
    AcceptLook();
    Wait("TaskCompleteWindow/Content/Collect");
    // Lets the window settle first, so that the sound is looked for around the collecting and not
    // around the window's entrance.
    Play(2);
    const test::SoundsHeard sounds;
    CollectRewards();
    WaitGone("TaskCompleteWindow");
    EXPECT_TRUE(sounds.Has("collect")) << testing::PrintToString(sounds.Names());
}

// A kill after a delivery on the board leaves its look chooser to the next start, which also opens the offers: they
// wait for the chooser and what the delivery brings after it.
TEST_F(OrdersTest, TheOffersThatAStartOpensWaitForTheLookChooserThatItReopens) {
    SetOrders(kTwoOrders);
    OpenBoard({"Tools2,Tools2"});
    // The first offer for money comes at this level.
    XpCurrencyController::Instance()->TestingIncreaseLevel(5);
    TapWhenOffered("OrdersButton");
    TapWhenOffered("Deliver");
    Wait("LookChooser");
    // The delivery is stopped with the look chooser open, before a look is accepted.
    Kill();
    Start();
    WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    Tap("PlayButton");
    WaitScene("Meta");
    // The scene is already loaded while the roll still covers it, so frames are counted only once
    // the room can be seen.
    WaitUntil([] { return !ChangeScreenRoll::IsDrawn(); }, "the room");
    const auto offersOpen = [this] { return static_cast<bool>(FindNode("SmartInappsWindow")); };
    bool wasCovered = false;
    // Looks at each of 120 frames and remembers a hit, so offers that open and close again in
    // between are caught as well.
    for (int frame = 0; frame < 120; ++frame, Frames()) wasCovered |= offersOpen();
    EXPECT_FALSE(wasCovered);
    EXPECT_TRUE(FindNode("LookChooser"));
    AcceptLook();
    Play(0.5);
    // Accepting the look is not enough: the offers also wait for the rewards and the dialog after
    // them.
    EXPECT_FALSE(offersOpen());
    CollectRewards();
    TapWhenOffered("SkipDialog");
    WaitUntil(offersOpen, "the offers");
    EXPECT_TRUE(Mirror()->IsTaskCompleted({0, 0}));
}

TEST_F(OrdersTest, ACancelledOrderIsDeliveredFromItsBoardWhichPutsItFirst) {
    SetOrders(
        "0,room0/task1,Window,,,,,,Coin1,,,Tools3,1,,,,\n"
        "1,room0/task2,Table,,,,,,Coin2,,,Tools2,1,,,,\n"
        "2,room0/task5,Floor,,,,,,Coin2,,,Tools1,1,,,,\n");
    // With these items both the table and the floor can be delivered, and the window cannot.
    OpenBoard({"Tools2,Tools1"});
    ChooseOrder();
    TapWhenOffered("Cancel");
    WaitGone("LookChooser");
    EXPECT_EQ(Mirror()->AmountCompliteTasks(), 0);
    // A cancelled choice must leave nothing behind that would reopen the chooser.
    EXPECT_FALSE(Mirror()->Data().TaskToShow);

    Play(0.5);
    Tap(PixelOf(Furniture("Floor")->Bord()->GetNode().Position()));
    Play(1);
    // The floor's order is last in the sheet. This tap reaches it only because opening the window
    // from the floor's board puts that order first; otherwise order 1 would be delivered and the
    // next check would fail.
    Tap("Deliver");
    AcceptLook();
    EXPECT_TRUE(Mirror()->IsTaskCompleted({0, 2}));
    EXPECT_EQ(Mirror()->AmountCompliteTasks(), 1);
}

TEST_F(OrdersTest, AWantedItemOpensItsChainAndTheOrdersComeBack) {
    SetOrders(kOneOrder);
    OpenBoard({"Tree1"});
    Tap("OrdersButton");
    Play(1);
    Tap("Item");
    Wait("CollectionWindow");
    Play(1);
    EXPECT_TRUE(Shows(GIKey::Parse("Tools2").LocalizedName()));
    // A tap near the screen's corner, outside the window, closes it.
    Tap(Vec2{10, 10});
    WaitGone("CollectionWindow");
    Play(1);
    EXPECT_TRUE(Shows("0 / 2") && CanTap("Item"));
}

TEST_F(OrdersTest, TheStripScrollsToAnOrderBeyondTheScreen) {
    std::string rows;
    // The orders ask for no items, so all five can be delivered from the start and only their
    // place on the strip matters.
    for (int id = 0; const char* object : {"Table", "Window", "Floor", "Walls", "Crates"})
        rows += fmt::format("{0},room0/task{0},{1},,,,,,Coin1,Coin1,Coin1,,,,,,\n", id++, object);
    SetOrders(rows);
    EnterBoard();
    Tap("OrdersButton");
    Play(1);
    const auto cards = World::FindAll<TasksWindowItem>();
    // Cards are matched by the order they hold and not by their place in the list; a card without
    // an order is passed over.
    const auto crates = std::ranges::find_if(cards, [](const Ref<TasksWindowItem>& card) {
        return card->Value() && card->Value()->Key() == TaskKey{0, 4};
    });
    ASSERT_NE(crates, cards.end());
    const Node& deliver = (*crates)->CompleteButton()->GetNode();
    EXPECT_FALSE(Screen::WorldRect().Contains(deliver.WorldRect().Center())) << "the last order starts off the screen";
    Reveal((*crates)->CompleteButton()->GetNode());
    // The button's place is read again here, because scrolling has moved it since the check above.
    Tap(PixelOf(deliver.WorldRect().Center()));
    AcceptLook();
    EXPECT_TRUE(Mirror()->IsTaskCompleted({0, 4}));
}

struct Interruption {
    /// Of the delivery's steps, how many the player gets through.
    int steps;
    bool isKilled;
};

class InterruptedDeliveryTest : public OrdersTest, public testing::WithParamInterface<Interruption> {};

// Step 1 chooses a look, 2 accepts it, 3 collects the rewards and 4 waits for the dialog. Whatever
// the moment of the break, the next start must show either the whole delivery or none of it.
TEST_P(InterruptedDeliveryTest, IsMadeOnceOrNotAtAll) {
    const auto [steps, isKilled] = GetParam();
    SetOrders(kTwoOrders);
    OpenBoard({"Tools2,Tools2,Tools2"});
    ChooseOrder();
    TapWhenOffered("Look2");
    if (steps > 1) AcceptLook();
    if (steps > 2) CollectRewards();
    if (steps > 3) Wait("SkipDialog");
    if (isKilled) Skip(130); // past the autosave
    isKilled ? Kill() : Quit();

    Start();
    TapWhenOffered("PlayButton");
    WaitScene("Meta");
    Play(3);
    const bool isDelivered = Mirror()->IsTaskCompleted({0, 0});
    // After an orderly quit the result is fixed: accepting the look is what makes the delivery.
    // After a kill it depends on what had been saved, so the stored state is taken as it is and
    // only checked for being whole.
    if (!isKilled) {
        EXPECT_EQ(isDelivered, steps > 1);
    }
    ExpectTableDelivered(isDelivered);
    if (isDelivered) {
        EXPECT_TRUE(CanTap("SwitchSceneButton"));
        return;
    }
    // An order that was not delivered may bring its chooser back by itself. If it does not, it is
    // chosen again, and in both cases it must still be possible to finish it, with two items taken
    // once.
    if (!FindNode("LookChooser")) ChooseOrder();
    AcceptLook();
    ExpectTableDelivered(true);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedDeliveryTest,
                         testing::Values(Interruption{1, false}, Interruption{2, false}, Interruption{3, false},
                                         Interruption{4, false}, Interruption{1, true}, Interruption{2, true},
                                         Interruption{4, true}));

TEST_F(OrdersTest, AnAutosaveOfALevelsRewardsKeepsTheWholeDeliveryBeforeIt) {
    SetOrders(kTwoOrders);
    // Level 1 needs 10 points, so setting 10 makes the level-up available right away. The levels
    // have no rewards of their own, so the pocket still holds just the two from the order.
    content.Replace("balance", "QB Balance - Levels",
                    "##Header{Columns:2|Start:3}!##,,,,,\nLevel,XpDelta,XpTotal,Reward1,Reward2,Reward3\n"
                    "1,10,0,,,\n2,20,10,,,\n3,0,30,,,\n");
    OpenBoard({"Tools2,Tools2,Tools2"});
    Script("set xp 10");
    Deliver();
    TapWhenOffered("Counters/Xp");
    TapWhenOffered("Body/LevelUp");
    // Time for an autosave after the level-up, before the kill. Finding level 2 afterwards proves
    // that this save happened, and the delivery made before it must then be complete too.
    Skip(70);
    Kill();

    EnterRoom();
    EXPECT_EQ(Amount("level"), 2);
    ExpectTableDelivered(true);
}

// Records the calls in order as pairs of room and whether its last order was completed.
struct LastTaskProbe : Component, ILastTaskListener {
    void LastTaskComplted(int room, bool lastTaskCompleted) override { told.emplace_back(room, lastTaskCompleted); }

    std::vector<std::pair<int, bool>> told;
};

TEST_F(OrdersTest, ARoomsEndIsToldToTheListenersAndTheAnalytics) {
    SetOrders(kOneOrder);
    OpenBoard({"Tools2,Tools2"});
    ChooseOrder();
    // Added once the order has been chosen and before the look is accepted, so that it is in place
    // when the room's end is announced.
    const auto probe = FindNode("Canvas/Hud")->AddComponent<LastTaskProbe>();
    TapWhenOffered("Look3");
    AcceptLook();
    CollectRewards();
    SkipDialog();
    CloseRoom();
    World::Find<SelectRoomController>()->AtRoomSelectedInWindow(1);
    WaitUntil([] { return SelectRoomController::ActiveRoomID() == 1; }, "the next room");
    // The end of room 0 is told with true, and the opening of room 1 with false.
    EXPECT_THAT(probe->told, ElementsAre(std::pair(0, true), std::pair(1, false)));

    EXPECT_THAT(test::SentJson(*this, "task"),
                ElementsAre(R"({"room_id":0,"furniture_id":0,"skin_id":"State3","room_type":"story"})"));
    EXPECT_THAT(test::SentJson(*this, "story_room_end"), ElementsAre(R"({"room_id":0})"));
    EXPECT_THAT(test::SentJson(*this, "story_room_start"), ElementsAre(R"({"room_id":1})"));
    EXPECT_EQ(test::SentEvents(*this, "af_tutorial_completion").size(), 1u);
    EXPECT_EQ(test::SentEvents(*this, "day_7").size(), 0u);
}

TEST_F(OrdersTest, TheDevelopersPreviewsPayNothingAndLeaveDeliveriesWorking) {
    SetOrders(kTwoOrders);
    EnterRoom();
    const int crystals = Amount("hard");
    // Both previews show the real windows with rewards in them, so the crystals are compared
    // afterwards to prove that nothing was paid.
    World::Find<SelectRoomController>()->DEV_ShowRewardWindow();
    TapWhenOffered("CompliteRoom/Continue");
    WaitGone("CompliteRoom");
    World::Find<TaskCompleteWindow>(Search::All)->DEV_Show();
    Skip(3);
    EXPECT_TRUE(Shows(GIKey::Parse("Pots7").LocalizedName()));
    CollectRewards();
    WaitGone("TaskCompleteWindow");
    EXPECT_FALSE(FindNode("SkipDialog"));
    EXPECT_EQ(Amount("hard"), crystals);

    // Hands the order over directly, without the orders window. A preview that left the reward
    // window in a wrong state would make this ordinary delivery fail.
    Mirror()->AtTaskBecomsCompleteInWindow(Mirror()->FindActiveTask({0, 0}));
    AcceptLook();
    CollectRewards();
    SkipDialog();
}

// Three presses come three frames apart, then half a second passes for the arrows to come to rest.
// They must match the third press, which expands: a scale of -1 on x is the flipped, expanded
// position.
TEST_F(OrdersTest, TheExpandButtonsArrowsEndUpAsItsLastPressSays) {
    OpenScene(R"(<Node name="Expand"><Button/><TasksWindowExpandButton button="@" arrows="@Arrows"/>
                   <Node name="Arrows"/></Node>)");
    const auto expand = World::Find<TasksWindowExpandButton>();
    std::vector<bool> states;
    expand->OnClick.Subscribe(kNoOwner, [&] { states.push_back(expand->IsExpanded()); });
    for (int press = 0; press < 3; ++press) {
        expand->GetComponent<Button>()->OnClick();
        Frames(3);
    }
    Play(0.5);
    EXPECT_THAT(states, ElementsAre(true, false, true));
    EXPECT_EQ(FindNode("Arrows")->LocalScale().x, -1);
}

class NextRoomTest : public OrdersTest, public testing::WithParamInterface<bool> {};

TEST_P(NextRoomTest, TheLastOrderPaysTheBonusAndTheBoardLeadsOn) {
    // Both flags get the same value, so the whole test runs once with the two on and once with
    // them off.
    for (const char* flag : {"GeneralSave", "GeneralLoad"}) SetFlag(flag, GetParam() ? "1" : "0");
    SetOrders(kOneOrder);
    SetConstant("room_complete_crystal", "12");
    OpenBoard({"Tools2,Tools2"});
    // Noted before the delivery, so the differences below are the room's bonus: 12 crystals, as
    // set above, and 40 energy.
    const int crystals = Amount("hard"), energy = Amount("energy");
    Deliver();
    SkipDialog();
    Wait("CompliteRoom");
    Play(1);
    EXPECT_TRUE(Shows("12") && Shows("40"));
    Tap("CompliteRoom/Continue");
    WaitGone("CompliteRoom");
    EXPECT_EQ(Amount("hard"), crystals + 12);
    EXPECT_EQ(Amount("energy"), energy + 40);

    SwitchScene();
    OpenNextRoom();
    // Asked again after a change of scene, since the new room has to hold on the board as well as
    // in the room.
    Script("expect orders.0.room == 1");
    SwitchScene();
    Script("expect orders.0.room == 1");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheWholeSave, NextRoomTest, testing::Bool());

TEST_F(OrdersTest, ACrashAtTheLastRewardsStillOpensTheNextRoomAndPaysOnce) {
    SetOrders(kOneOrder);
    OpenBoard({"Tools2,Tools2,Tools2"});
    const int crystals = Amount("hard");
    ChooseOrder();
    AcceptLook();
    // Killed straight after the look is accepted, with the rewards not collected and no time given
    // for an autosave. The delivery and the bonus of 8 crystals must both be there at the next
    // start, and the bonus must not be paid twice.
    Kill();

    EnterRoom();
    ExpectTableDelivered(true);
    EXPECT_EQ(Amount("hard"), crystals + 8);
    OpenNextRoom();
    Script("expect orders.0.room == 1");
}

// With the real sheets: a missing object, picture or dialog is logged, and an order that never opens leaves its room
// open.
TEST_F(OrdersTest, ACardOfThreeNeedsUnderATwoLineNameKeepsEveryPartApart) {
    SetOrders("0,room0/task4,Walls,,,,,,Coin2,XpStar1,Tools1,Tools2,1,Tea3,1,Tree4,1\n");
    // A narrow screen and three needs leave the card the least room.
    options.width = 960;
    OpenBoard({"Tools1"});
    Tap("OrdersButton");
    Play(1);
    const auto rectOf = [this](const std::string& path) { return FindNode(path)->WorldRect(); };
    std::vector<Rect> parts{rectOf("Face/Name")};
    for (const Ref<Node>& need : FindNode("Face/Objectives")->Children()) {
        const Rect slot = need->Find("Item")->WorldRect(), info = need->Find("Item/Info")->WorldRect();
        // The far corner is drawn in by 0.001 so that a badge lying flush with its slot does not
        // fail on the edge itself.
        EXPECT_TRUE(slot.Contains(info.min) && slot.Contains(info.max - Vec2(0.001f))) << "the badge leaves its slot";
        parts.push_back(slot);
    }
    parts.push_back(rectOf("Face/Rewards"));
    // The name, three needs and the rewards, listed from top to bottom.
    ASSERT_EQ(parts.size(), 5u);
    constexpr float kLeastGap = 8;
    const float unit = FindNode("Face")->WorldScale().y;
    for (std::size_t part = 1; part < parts.size(); ++part) {
        // The upper part's lower edge minus the lower part's upper edge, divided by the card's
        // scale, gives the gap in the card's own units. At a scale of 1.5 a gap of 12 in the world
        // is 8 and just passes. Parts that overlap give a negative number.
        EXPECT_GE((parts[part - 1].min.y - parts[part].max.y) / unit, kLeastGap) << "part " << part << " is cramped";
    }
}

TEST_F(OrdersTest, TheWholeStoryCanBeDeliveredAndEndsWithNowhereToGo) {
    SetConstant("DailyAfterTask", "1000"); // daily orders would fill the window
    EnterRoom();
    TestingFlags::SetValue("SkipMetaAnimations", true);
    for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
        if (room > 0) OpenNextRoom();
        // Runs until no order is active. An order that can never open would end the loop early and
        // show up in the count below.
        while (!Mirror()->ActiveTasks().empty()) {
            // The copy of the pointer keeps the order alive while its delivery changes the list it
            // was taken from.
            Mirror()->AtTaskBecomsCompleteInWindow(std::shared_ptr(Mirror()->ActiveTasks().back()));
            AcceptLook();
            CollectRewards();
            SkipDialog();
        }
        EXPECT_EQ(Mirror()->AmountCompliteTasksRoom(room), Mirror()->AmountAllTasks());
        CloseRoom();
    }
    EXPECT_EQ(Logged("Game Completed"), 1);

    ReopenBoard();
    Tap("OrdersButton");
    Play(1);
    EXPECT_TRUE(Shows("New rooms are on their way"));
    EXPECT_FALSE(CanTap("NextRoom"));
}

TEST_F(OrdersTest, AChosenOrderThatIsNotActiveIsDropped) {
    SetOrders(kTwoOrders);
    EnterRoom();
    // Order 1 still waits for the table, so it cannot be the order to show. The restart stores
    // this state and loads it back, and loading must drop it instead of opening a chooser for it.
    Mirror()->Data().TaskToShow = Mirror()->Data().RoomDatas[0].Tasks[1];
    Restart();
    EnterRoom();
    EXPECT_FALSE(Mirror()->Data().TaskToShow);

    // A click on the board of an order that is not yet open does nothing.
    RoomObjectsController::Instance()->OnTaskBoardClick(Furniture("Window"));
    EXPECT_FALSE(FindNode("TasksWindow"));
}

TEST_F(OrdersTest, FastTasksDeliversAtATapOnTheBoard) {
    SetOrders(kTwoOrders);
    EnterRoom();
    TestingFlags::SetValue("FastTasks", true);
    Play(0.5);
    Tap(PixelOf(Furniture("Table")->Bord()->GetNode().Position()));
    // Checked right after the tap: with this flag the delivery is made at once, with the first
    // look and without the chooser or the reward window.
    EXPECT_TRUE(Mirror()->IsTaskCompleted({0, 0}));
    EXPECT_EQ(Furniture("Table")->Skin(), RoomObjectSkin::State1);
    EXPECT_FALSE(FindNode("TaskCompleteWindow"));
}

class HolidayOrdersTest : public OrdersTest {
protected:
    /// A holiday that borrows the first room's furniture and dialogs.
    void AddHoliday(const std::string& name) { AddBorrowedHoliday(content, name); }
    /// The holiday that the calendar runs on the game clock.
    void EnterHoliday(Holidays holiday) {
        // A failed assertion leaves only this method and the calling test goes on, so look at the
        // first failure. The holiday's room data is added before the scene is loaded, because the
        // scene is built from it.
        ASSERT_EQ(PlayTypeMaster::CurrentHoliday(), holiday);
        PlayTypeMaster::SetHoliday();
        RoomObjectsController::Instance()->AddDataRoomHoliday(holiday);
        World::Find<SceneController>()->LoadScene(Scenes::Meta);
        SkipDialog();
    }
};

TEST_F(HolidayOrdersTest, AHolidayHasItsOwnOrdersBoardAndRewardsAndNoBonus) {
    AddHoliday("xmas");
    AddHoliday("halloween");
    now = DateTime::From({2026, 12, 20, 10});
    EnterRoom();
    EnterHoliday(Holidays::xmas);
    // Halloween of the next year.
    Restart((DateTime::From({2027, 10, 25, 10}) - now).TotalSeconds());
    EnterRoom();
    EnterHoliday(Holidays::halloween);
    const int crystals = Amount("hard");
    SwitchScene();
    // Clears the holiday's field and puts down the one Tools1 that its order needs.
    GIMaster::Field()->RemoveItems(GIMaster::Field()->AllItems());
    Put("Tools1", {0, 0});

    ChooseOrder();
    int reported = 0;
    Mirror()->OnCompliteHolidayTask.Subscribe(kNoOwner, [&](int count) { reported += count; });
    AcceptLook();
    CollectRewards();
    // Collecting the rewards reports nothing yet; the count arrives once the dialog is over and
    // the room is closed.
    EXPECT_EQ(reported, 0);
    SkipDialog();
    CloseRoom();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(Amount("hard"), crystals);
    // The story's total stays at 0, and so does the other holiday's, while the single reward goes
    // into the holiday's own queue.
    EXPECT_EQ(Mirror()->GetAmountAllCompletedTasks(), 0);
    EXPECT_EQ(CountCompleted(*Mirror()->Data().GetRoomHolidayData(Holidays::xmas)), 0);
    EXPECT_EQ(PocketMirrorController::Instance()->GetQueue(PlayType::holiday).size(), 1u);

    Tap("OrdersButton");
    TapWhenOffered("NextRoom");
    Play(3);
    // Moving on from a finished holiday must not advance the story, which still has its first room
    // and no other.
    EXPECT_EQ(RoomObjectsController::Instance()->Data().ActiveRoomID, 0);
    EXPECT_EQ(RoomObjectsController::Instance()->Data().AllRooms.size(), 1u);
    EXPECT_THAT(test::SentJson(*this, "holiday_room_end"), ElementsAre(R"({"holiday_room_id":1})"));
}

} // namespace
} // namespace qb
