/*
 * Plays the holidays through the whole game: from the story's room by the holiday button and
 * window into the holiday's room and board, and out again when the run ends. The fixture's helpers
 * do the walking and edit the saved records directly, while the tests move the clock by restarting
 * or by setting it in the open scene. What they check comes from the state dump, the live records,
 * the nodes on screen and the analytics sent. Room and board are separate scenes, so anything
 * looked up in one has to be looked up again after a switch. Parameterised fixtures repeat some
 * tests for both holidays, two languages and several screen widths.
 */
#include "board/field/game_items_mirror_controller.hpp"
#include "board/field/play_type_master.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/startup/scene_controller.hpp"
#include "liveops/holidays/holiday_view_controller.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "liveops/holidays/milestone_panel.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "support/analytics_log.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kHolidayButton = "HolidayButton/Button";
constexpr std::string_view kOpen = "Start/Open";
constexpr double kDay = 86'400;

/// A new player on 20 December 2026, inside the shipped Christmas, which runs from the 15th for 21 days.
class HolidaysTest : public GameTest {
protected:
    // Derived fixtures and some tests set another date over this one. It has to be in place before
    // the game reads the clock, which is why those tests assign it ahead of EnterRoom.
    HolidaysTest() { now = DateTime::From({2026, 12, 20, 10}); }

    // Dereferences the instance unchecked, so it needs the room scene with its controller up.
    // During a change of scene, wait for Instance() first.
    static HolidaysController& Controller() { return *HolidaysController::Instance(); }
    static Holiday::GeneralData& Record() { return Controller().Data(); }
    static Value HolidayState(GameTest& game) { return game.State()["holiday"]; }

    /// The holiday button, and the window's "Open".
    void StartByTheWindow() {
        Tap(kHolidayButton);
        WaitUntil([] { return Controller().Window()->FullVisible(); }, "the holiday window");
        Tap(kOpen);
        // The play type alone is not enough: the new room must also have its controller before
        // Controller() can be used.
        WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
    }
    /// From the start screen through the holiday button and its window into the holiday's room.
    void EnterHoliday() {
        EnterRoom();
        StartByTheWindow();
        // Either the introduction is up or the room is already free, so the wait accepts both.
        // Waiting for the dialog alone would hang where none is shown.
        WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "the holiday's room");
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the introduction to end");
    }
    /// Marks the first holiday orders delivered, as a delivery would have saved them.
    static void DeliverHolidayOrders(int count) {
        auto& record = TasksMirrorController::Instance()->Data();
        for (auto& room : record.RoomHolidayDatas) {
            for (int order = 0; order < count; ++order) room.Tasks.at(order)->IsCompleted = true;
        }
        // Flags the record as changed, so that a following Quit or Restart has the new marks to
        // save.
        record.SetHasChanges(true);
    }
    static int Soft() { return SoftCurrencyController::Instance()->Value(); }
};

TEST_F(HolidaysTest, TheButtonOpensTheWindowWhoseOpenStartsTheHolidayAndLeadsBackAndForth) {
    EnterRoom();
    const Value before = HolidayState(*this);
    EXPECT_EQ(before["name"].AsText(), "xmas");
    EXPECT_EQ(before["status"].AsText(), "InProgress");
    // From 20 December 10:00 to 5 January 0:00 is 15 days and 14 hours, or 1,346,400 seconds, give
    // or take a minute for reaching the room. A few seconds are already gone when the button is
    // drawn, so its label has dropped to 13 hours.
    EXPECT_NEAR(before["left"].AsInteger(), 15 * kDay + 14 * 3600, 60);
    EXPECT_TRUE(Shows("15d 13h")) << "the time left under the button";

    Tap(kHolidayButton);
    WaitUntil([] { return Controller().Window()->FullVisible(); }, "the holiday window");
    EXPECT_EQ(Controller().Window()->Panels().size(), 1u);
    EXPECT_TRUE(Shows("Christmas by the Brook"));
    EXPECT_FALSE(PlayTypeMaster::IsHolidaysType()) << "the window only presents the holiday";
    Tap(kOpen);
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
    WaitUntil([this] { return Shows("Snow on the brook!"); }, "the holiday's introduction, in its own texts");
    Tap("SkipDialog");
    WaitUntil([this] { return CanTap(kHolidayButton); }, "the room");
    EXPECT_EQ(Record().countInHoliday, 1);
    EXPECT_TRUE(Record().firstShowHolidayStart);

    // The same button leads back to the story from inside the holiday. Each crossing is waited for
    // twice, first for the play type and controller, then for the button to take a tap.
    Tap(kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsStoryType() && HolidaysController::Instance(); }, "the story");
    WaitUntil([this] { return CanTap(kHolidayButton); }, "the story's room");
    Tap(kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday again");
    WaitUntil([this] { return CanTap(kHolidayButton); }, "the holiday's room again");
    EXPECT_EQ(Record().countInHoliday, 2) << "a started holiday is entered at once, without its window";

    // Both events are read after two entries and were sent once: going back in does not start the
    // event or its room again.
    EXPECT_THAT(test::SentJson(*this, "holiday_event_start"), testing::ElementsAre(R"({"event_id":0})"));
    EXPECT_THAT(test::SentJson(*this, "holiday_room_start"), testing::ElementsAre(R"({"holiday_room_id":0})"));
}

TEST_F(HolidaysTest, TheHolidaysTextsAndDressOutliveARestart) {
    EnterHoliday();
    // One minute later the run is still on, so the game comes back in holiday play. No start by
    // the window follows, so the texts and the dress must be brought back by the start itself.
    Restart(60);
    EnterRoom();
    ASSERT_TRUE(PlayTypeMaster::IsHolidaysType());
    EXPECT_EQ(Localize("holiday_xmas/task0"), "Sweep out the snow");
    EXPECT_TRUE(World::SceneRoot().Find("Canvas/Hud/HolidayBunting")->IsActive()) << "holiday play is dressed";

    Tap(kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsStoryType() && HolidaysController::Instance(); }, "the story");
    WaitUntil([this] { return CanTap(kHolidayButton); }, "the story's room");
    EXPECT_FALSE(World::SceneRoot().Find("Canvas/Hud/HolidayBunting")->IsActive()) << "story play is undressed";
    EXPECT_FALSE(World::SceneRoot().Find("Canvas/Hud/MileStones")->IsActive());
}

TEST_F(HolidaysTest, AMilestoneThatAQuitKeptFromPayingPaysOnceAtTheNextStart) {
    EnterHoliday();
    const int soft = Soft();
    const int energy = EnergyCurrencyController::Instance()->Value();
    // Two orders reach the first milestone, but nothing tells the panel, as if the game had quit
    // between the delivery and its reward. The start after that finds the milestone reached and
    // not taken, and pays 50 coins and 20 energy.
    DeliverHolidayOrders(2);
    Quit();
    Start();
    EnterRoom();
    EXPECT_EQ(Soft(), soft + 50);
    EXPECT_EQ(EnergyCurrencyController::Instance()->Value(), energy + 20);
    EXPECT_TRUE(Record().mileStoneTaking.at(0).wastaking);
    EXPECT_FALSE(Record().mileStoneTaking.at(1).wastaking) << "four orders are needed there";

    // A second start shows whether both halves reached the save. Coins without the flag would be
    // paid again, giving soft + 100; the flag without the coins would leave soft as it was.
    Kill();
    Start();
    EnterRoom();
    EXPECT_EQ(Soft(), soft + 50) << "reward and taken flag were saved together";
}

TEST_F(HolidaysTest, TheRewardAnimationPaysAtItsEndAndALostFocusEndsItAtOnce) {
    EnterHoliday();
    const int soft = Soft();
    DeliverHolidayOrders(2);
    MileStonePanel& panel = *Controller().Panel();
    // The panel must have its buttons before it is told of completions. The reference to it stays
    // good because the room is not left until the test ends.
    WaitUntil([&] { return panel.Buttons().size() == 4; }, "the milestone buttons");
    panel.OnTaskComplite(1);
    panel.OnTaskComplite(2);
    // Lets the animation begin without reaching its end. The payment belongs to the end, so the
    // coins must still be unchanged here.
    Frames(3);
    ASSERT_TRUE(Controller().IsRewardPlaying()) << "the second completion reached the first milestone";
    EXPECT_EQ(Soft(), soft) << "nothing is paid before the flights arrive";
    Focus(false);
    EXPECT_EQ(Soft(), soft + 50);
    Focus(true);
    // Gives an animation that was not really ended the time to arrive and pay a second time, which
    // would show as soft + 100.
    Play(3);
    EXPECT_EQ(Soft(), soft + 50) << "paid once";
    EXPECT_TRUE(Record().mileStoneTaking.at(0).wastaking);
}

TEST_F(HolidaysTest, AMilestoneRowWithABlankRewardPaysTheOtherAndARowAddedLaterGetsItsEntry) {
    // The first row has its second reward blank, and reading it logs an error that the test must
    // allow. The 50 coins beside the blank are still paid once two orders are delivered.
    content.Replace("xmas", "QB Balance - MileStone(xmas)",
                    "General,Item1,,Item2,\nAmountTask,Item,Amount,Item,Amount\n2,SOFT,50,,\n4,HARD,5,SOFT,100\n");
    AllowError("Ошибка При парсинге MileStone");
    EnterHoliday();
    const int soft = Soft();
    const int hard = HardCurrencyController::Instance()->Value();
    DeliverHolidayOrders(3);
    Quit();
    // The table changes between two starts, as when new content arrives during a run. The row for
    // 3 orders is new, and the three delivered orders already reach it.
    content.Replace("xmas", "QB Balance - MileStone(xmas)",
                    "General,Item1,,Item2,\nAmountTask,Item,Amount,Item,Amount\n2,SOFT,50,,\n3,HARD,7,SOFT,1\n"
                    "4,HARD,5,SOFT,100\n");
    Start();
    EnterRoom();
    // 50 coins come from the row for 2 orders and 1 from the new row, which also pays the 7
    // crystals. The row for 4 orders is not reached, so its 5 and 100 stay out of both sums.
    EXPECT_EQ(Soft(), soft + 50 + 1);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), hard + 7);
    ASSERT_EQ(Record().mileStoneTaking.size(), 3u);
    // The new entry goes to the end of the saved list although its row stands in the middle of the
    // table. Entries therefore have to be matched by taskNumber, not by position.
    EXPECT_EQ(Record().mileStoneTaking.back().taskNumber, 3);
}

TEST_F(HolidaysTest, AnEndedHolidaySendsItsPlayerToTheStoryAndAYearLaterTheSameHolidayStartsAfresh) {
    EnterHoliday();
    DeliverHolidayOrders(3);
    // 20 December plus 20 days is 9 January, past the end on the 5th. The player quit in holiday
    // play and must come back in the story.
    Restart(20 * kDay);
    EnterRoom();
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "Ended");
    EXPECT_TRUE(Record().endingHoliday);
    EXPECT_FALSE(CanTap(kHolidayButton));
    EXPECT_FALSE(CanTap("HolidayCollection")) << "not every order was delivered";

    // Next Christmas: a new run, with nothing of the last one.
    Restart(345 * kDay);
    EnterRoom();
    const Value state = HolidayState(*this);
    EXPECT_EQ(state["status"].AsText(), "InProgress");
    EXPECT_EQ(state["started"].AsBool(), false);
    EXPECT_FALSE(Record().endingHoliday);
    EXPECT_EQ(Record().dateStartHoliday, DateTime::From({2027, 12, 15}));
    StartByTheWindow();
    WaitUntil([this] { return CanTap("SkipDialog"); }, "the holiday's introduction again");
    EXPECT_EQ(TasksMirrorController::Instance()->AmountCompliteTasks(true), 0) << "its orders begin again";
    // One end event for the whole test: it belongs to the first run, and neither the later restart
    // nor the new run's start repeats it.
    EXPECT_THAT(test::SentJson(*this, "holiday_event_end"),
                testing::ElementsAre(R"({"holiday_event_id":0,"count":1})"));
}

// The records of the room scene's features that keep a part of a holiday's progress beside the story's.
auto& Decoration() { return RoomObjectsController::Instance()->Data(); }
auto& Orders() { return TasksMirrorController::Instance()->Data(); }
// These helpers return references to the live records, so the marks below change the game's own
// data. They look the record up at each call, because the room they belong to is replaced when the
// holiday starts.
auto& RoomEntries() { return World::Find<SelectRoomController>()->Data().Rooms; }
auto& Boards() { return GameItemsMirrorController::Instance()->Data(); }
auto& Pockets() { return PocketMirrorController::Instance()->Data(); }

// Turns a part of a record into text, a snapshot that stays as it was while the record goes on
// changing.
std::string Json(const auto& part) { return WriteJson(ToValue(part)); }

// Finds the holiday room numbered 0, or gives null when the record has none, as may be the case
// after a new run has dropped it. The pointer leads into the record's own list, so it is fetched
// afresh for each use and not kept.
RoomObjects::BigData::RoomData* ChristmasRoom() {
    auto& rooms = Decoration().AllHolidayRooms;
    const auto room = std::ranges::find(rooms, 0, &RoomObjects::BigData::RoomData::Room);
    return room == rooms.end() ? nullptr : &*room;
}

// Each of them drops its part of the holiday's last run, in its own record, when the player starts the next run; the
// story's part stays as it was.
TEST_F(HolidaysTest, ANewRunFindsNothingOfTheLastInAnyRecordAndTheStoryAsItWas) {
    // One record's part in the test. The members are plain function pointers, so their lambdas can
    // capture nothing and reach the records through the free functions above.
    struct Keeper {
        const char* name;
        /// Leaves a mark of the last run in the record.
        void (*mark)();
        // Must be true right after mark and false once the next run has started. The first half
        // guards against a mark that would leave nothing to drop.
        bool (*holdsTheLastRun)();
        // The story's part of the same record as text, compared before and after the start.
        std::string (*story)();
    };
    const Keeper keepers[] = {
        {"room",
         [] {
             for (const auto& object : ChristmasRoom()->AllObjects) object->SelectedSkin = RoomObjectSkin::State1;
         },
         [] {
             // A dropped room counts as well as one set back to its default skins, so null is an
             // acceptable answer here.
             const auto room = ChristmasRoom();
             return room && std::ranges::any_of(room->AllObjects, [](const auto& object) {
                        return object->SelectedSkin != RoomObjectSkin::Default;
                    });
         },
         [] { return Json(Decoration().AllRooms); }},
        {"orders", [] { DeliverHolidayOrders(2); },
         [] {
             const auto christmas = Orders().GetRoomHolidayData(Holidays::xmas);
             return christmas && CountCompleted(*christmas) > 0;
         },
         [] { return Json(Orders().RoomDatas); }},
        {"room entry", [] { RoomEntries()[PlayType::holiday].at(0).State = RoomState::Completed; },
         [] { return RoomEntries()[PlayType::holiday].at(0).State == RoomState::Completed; },
         [] { return Json(RoomEntries()[PlayType::story]); }},
        {"board", [] { Boards().holidayDatas.push_back(GIData::Parse("Yule3")); },
         [] { return !Boards().holidayDatas.empty(); }, [] { return Json(Boards().datas); }},
        {"pocket",
         [] {
             Pockets().pocketHolidayItems.push_back(GIData::Parse("Yule3"));
             // Puts an item in the story's queue as well, so that a start which emptied the whole
             // pocket would be noticed.
             Pockets().pocketItemsQueue.push_back(GIData::Parse("Tools1"));
         },
         [] { return !Pockets().pocketHolidayItems.empty(); }, [] { return Json(Pockets().pocketItemsQueue); }},
    };
    EnterHoliday();
    // A year later the next run is open but not started. The marks are made now, after loading, so
    // what removes them has to be the player's start of the run.
    Restart(365 * kDay);
    EnterRoom();
    ASSERT_FALSE(HolidayState(*this)["started"].AsBool()) << "next Christmas";
    std::map<std::string_view, std::string> story;
    for (const Keeper& keeper : keepers) {
        keeper.mark();
        ASSERT_TRUE(keeper.holdsTheLastRun()) << keeper.name;
        // Taken after the mark, because the pocket's mark changes the story's part too.
        story[keeper.name] = keeper.story();
    }
    StartByTheWindow();
    WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "the holiday's room");
    for (const Keeper& keeper : keepers) {
        SCOPED_TRACE(keeper.name);
        EXPECT_FALSE(keeper.holdsTheLastRun());
        // Compared inside EXPECT_TRUE, so a failure prints the message and not two whole records.
        EXPECT_TRUE(keeper.story() == story[keeper.name]) << "the story's part has changed";
    }
}

TEST_F(HolidaysTest, AHolidayBeginsAtItsHourInTheRoomThatIsOpen) {
    now = DateTime::From({2026, 12, 14, 23, 59});
    EnterRoom();
    EXPECT_EQ(HolidayState(*this)["name"].AsText(), "halloween");
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "Ended");
    EXPECT_FALSE(CanTap(kHolidayButton));
    // 62 seconds from 23:59 cross midnight into 15 December with a little to spare. The room is
    // not left, so the button has to appear in the scene that is already open.
    Play(62);
    EXPECT_EQ(HolidayState(*this)["name"].AsText(), "xmas");
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "InProgress");
    EXPECT_TRUE(CanTap(kHolidayButton));
    // 21 days less a few seconds, with the part of an hour cut off.
    EXPECT_TRUE(Shows("20d 23h")) << "the time left under the button";
    EXPECT_THAT(test::SentJson(*this, "holiday_event_end"), testing::IsEmpty()) << "the player never had Halloween";
}

// The device's clock is moved while the player stays in the holiday's room, as the monkey does.
TEST_F(HolidaysTest, AHolidayThatEndsWhileItsPlayerIsInsideHandsOverToTheStoryAndTheNext) {
    const auto moveClockTo = [](DateTime date) { Clock::SetVirtual(date); };
    const auto waitForTheStory = [this] {
        WaitUntil([] { return PlayTypeMaster::IsStoryType() && HolidaysController::Instance(); }, "the story");
        WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the story's room");
    };
    EnterHoliday();
    // Ten seconds before Christmas ends. One second later the holiday must still be on, and the
    // wait after it covers the end itself.
    moveClockTo(DateTime::From({2027, 1, 4, 23, 59, 50}));
    Play(1);
    ASSERT_TRUE(PlayTypeMaster::IsHolidaysType());
    waitForTheStory();
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "Ended");

    // From inside Halloween straight into Christmas's season.
    moveClockTo(DateTime::From({2027, 10, 25, 10}));
    Play(1);
    StartByTheWindow();
    WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "Halloween's room");
    // Jumps over Halloween's end and Christmas's start at once. The player must land in the story
    // with Christmas open but not started, not be carried from one holiday into the next.
    moveClockTo(DateTime::From({2027, 12, 20, 10}));
    waitForTheStory();
    EXPECT_EQ(HolidayState(*this)["name"].AsText(), "xmas");
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "InProgress");
    EXPECT_EQ(HolidayState(*this)["started"].AsBool(), false);
    StartByTheWindow();
    WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "Christmas's room");
    EXPECT_EQ(PlayTypeMaster::CurrentHoliday(), Holidays::xmas);
    // The order matters: Christmas with id 0 ended first, then Halloween with id 1, whose end is
    // sent although the calendar had already moved on to Christmas.
    EXPECT_THAT(test::SentJson(*this, "holiday_event_end"),
                testing::ElementsAre(R"({"holiday_event_id":0,"count":1})", R"({"holiday_event_id":1,"count":1})"));
}

// One way for a holiday to end under a player on the board, with what the state and analytics must
// say afterwards.
struct BoardEndCase {
    const char* name;
    DateTime start;
    /// Where the device's clock is moved while the player is on the holiday's board.
    DateTime movedTo;
    /// How long the board stays after that.
    double staysFor;
    const char* holidayAfter;
    const char* statusAfter;
    const char* endSent;

    // Googletest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const BoardEndCase& row, std::ostream* out) { *out << row.name; }
};

class HolidayEndOnTheBoardTest : public HolidaysTest, public testing::WithParamInterface<BoardEndCase> {
protected:
    // The base constructor runs first, so the date of the case replaces its 20 December.
    // Googletest sets the parameter before it builds the fixture, which makes GetParam usable
    // here.
    HolidayEndOnTheBoardTest() { now = GetParam().start; }
};

// The board has no holidays controller of its own, but its player leaves the holiday there when it ends, as in the
// room, not only when they go back.
TEST_P(HolidayEndOnTheBoardTest, TheHolidaysBoardGivesWayToTheStorysRoomWhenTheHolidayEnds) {
    const BoardEndCase& row = GetParam();
    EnterHoliday();
    SwitchScene();
    ASSERT_TRUE(SceneController::IsCoreNow());
    Clock::SetVirtual(row.movedTo);
    // With 0 the clock has jumped past the end, so there is no stay to check. With 8, play goes
    // from 23:59:50 to about 23:59:58 and must still be on the board, just short of midnight.
    if (row.staysFor > 0) {
        Play(row.staysFor);
        EXPECT_TRUE(SceneController::IsCoreNow()) << "the holiday is not over yet";
    }
    // Nobody taps to go back: the board itself must hand over to the room scene, whose controller
    // is then there again.
    WaitUntil([] { return SceneController::IsMetaNow() && HolidaysController::Instance(); }, "the room");
    WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the room's start");
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
    EXPECT_EQ(HolidayState(*this)["name"].AsText(), row.holidayAfter);
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), row.statusAfter);
    // In the Halloween case the calendar already names Christmas, yet the end must carry
    // Halloween's id 1. The event has to come from the run the player was in, not from the one now
    // open.
    EXPECT_THAT(test::SentJson(*this, "holiday_event_end"), testing::ElementsAre(row.endSent));
}

INSTANTIATE_TEST_SUITE_P(Shipped, HolidayEndOnTheBoardTest,
                         testing::Values(BoardEndCase{"ChristmasRunsOut", DateTime::From({2026, 12, 20, 10}),
                                                      DateTime::From({2027, 1, 4, 23, 59, 50}), 8, "xmas", "Ended",
                                                      R"({"holiday_event_id":0,"count":1})"},
                                         BoardEndCase{"HalloweenGivesWayToChristmas",
                                                      DateTime::From({2026, 10, 25, 10}),
                                                      DateTime::From({2026, 12, 20, 10}), 0, "xmas", "InProgress",
                                                      R"({"holiday_event_id":1,"count":1})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolidaysTest, TheSecondHolidayOfTheYearOpensOnItsOwnBoard) {
    now = DateTime::From({2026, 10, 25, 10});
    EnterHoliday();
    EXPECT_EQ(PlayTypeMaster::CurrentHoliday(), Holidays::halloween);
    SwitchScene();
    EXPECT_NE(WriteJson(State()["board"]).find("Cauldron1"), std::string::npos);
    // Christmas finds the same player still on Halloween's board.
    Restart(55 * kDay);
    EnterRoom();
    EXPECT_TRUE(PlayTypeMaster::IsStoryType());
    EXPECT_EQ(PlayTypeMaster::CurrentHoliday(), Holidays::xmas);
    StartByTheWindow();
    WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "Christmas's room");
    if (CanTap("SkipDialog")) Tap("SkipDialog");
    SwitchScene();
    const std::string board = WriteJson(State()["board"]);
    EXPECT_NE(board.find("Sleigh1"), std::string::npos);
    // Searched without a level, so an item of that chain at any level left over from Halloween
    // would be found.
    EXPECT_EQ(board.find("Cauldron"), std::string::npos);
}

TEST_F(HolidaysTest, TheLastHolidayOrderEndsInTheRoomCompleteWindowWithoutTheStorysRoomBonus) {
    // One order, whose stocking lies ready on the holiday's board, and one milestone for it, which pays coins.
    content.Replace("xmas", "QB Balance - TasksHoliday(xmas)",
                    "Main,,,,,RequeredTasks,,,,Rewards,,,Objective1,,Objective2,,Objective3,\n"
                    "Task,Name,RoomObj,TaskIcon,HardPrice,1,2,3,4,1,2,3,Item,Cnt,Item,Cnt,Item,Cnt\n"
                    "0,holiday_xmas/task0,Snowdrift,,5,,,,,XpStar1,,,Yule3,1,,,,\n");
    content.Replace(
        "xmas", "QB Balance - DefaultField(xmas)",
        "1,2,3,4,5,6,7,8,9,10\n,,,,,,,,,\n,,,,,,,,,\n,,,Yule3,Sleigh1,,,,,\n,,,,,,,,,\n,,,,,,,,,\n,,,,,,,,,\n");
    content.Replace("xmas", "QB Balance - MileStone(xmas)",
                    "General,Item1,,Item2,\nAmountTask,Item,Amount,Item,Amount\n1,SOFT,50,SOFT,20\n");
    // The tables and this flag go in before the game is entered. The flag matches the single order
    // of the table, so that one delivery finishes the whole holiday.
    SetFlag("AmountTasksHoliday", "1");
    EnterHoliday();
    SwitchScene();
    // A button counts once it has stayed for a second, when its window has opened.
    const auto tapWhenOffered = [this](std::string_view name) {
        // Wants the button in two looks running, a second apart, and starts the count again when
        // it is gone in between: offered, gone, offered, offered ends after the fourth look. After
        // 30 looks it stops waiting and taps all the same.
        for (int second = 0, offered = 0; second < 30 && offered < 2; ++second) {
            Skip(1);
            offered = CanTap(name) ? offered + 1 : 0;
        }
        Tap(name);
    };
    // Each tap brings up the next button, so the four have to come in this order.
    tapWhenOffered("OrdersButton");
    tapWhenOffered("Deliver");
    tapWhenOffered("Accept");
    tapWhenOffered("Collect");
    // Passes up to two dialogs. When the window is already there, a turn does nothing but wait a
    // second; after a skipped dialog that second lets it go, so that the next turn does not take
    // it for another one.
    for (int dialog = 0; dialog < 2; ++dialog) {
        WaitUntil([this] { return CanTap("SkipDialog") || CanTap("CompliteRoom/Continue"); }, "the last dialogs");
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        Play(1);
    }
    WaitUntil([this] { return CanTap("CompliteRoom/Continue"); }, "the room-complete window");
    // Coins are not compared, since the milestone pays 50 and 20 of them for this order. Crystals
    // and energy have no such source here.
    const int crystals = HardCurrencyController::Instance()->Value();
    const int energy = EnergyCurrencyController::Instance()->Value();
    Play(2);
    // The group of rewards is still in the window but fully transparent, hence the check of its
    // alpha and not of its presence.
    EXPECT_EQ(FindNode("CompliteRoom/Rewards")->GetComponent<CanvasGroup>()->alpha, 0) << "no reward slots";
    EXPECT_FALSE(FindNode("SoldItemCoin")) << "nothing flies to the counters";
    Tap("CompliteRoom/Continue");
    WaitGone("CompliteRoom");
    // One more second after the window has gone, so that anything paid on closing is in the
    // counters before they are compared.
    Play(1);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), crystals);
    EXPECT_EQ(EnergyCurrencyController::Instance()->Value(), energy);
}

struct DressCase {
    const char* name;
    DateTime now;
    Holidays holiday;
};

class HolidayBoardDressTest : public HolidaysTest, public testing::WithParamInterface<DressCase> {
protected:
    HolidayBoardDressTest() { now = GetParam().now; }
};

TEST_P(HolidayBoardDressTest, TheBoardWearsItsHolidaysTrimSkinsAndGlowsInHolidayPlayOnly) {
    const Holidays holiday = GetParam().holiday;
    // Lambdas, not stored nodes: the test goes from the board to the room and back, and the board
    // found the second time is a new scene.
    const auto node = [](std::string_view path) { return World::SceneRoot().Find(path); };
    const auto trim = [&] { return node("World/Board/Frame/HolidayTrim")->GetComponent<SpriteRenderer>(); };
    const auto skin = [&] { return node("Canvas/Hud/OrdersButton/HolidaySkin"); };
    EnterHoliday();
    SwitchScene();
    ASSERT_TRUE(PlayTypeMaster::IsHolidaysType());
    EXPECT_TRUE(trim()->IsEnabled());
    EXPECT_EQ(trim()->sprite, KestruneResourceManager::GetHolidaySprite(holiday, "frame_trim"));
    EXPECT_TRUE(skin()->IsActive());
    EXPECT_EQ(skin()->GetComponent<Image>()->sprite, KestruneResourceManager::GetHolidaySprite(holiday, "button_skin"));
    // The pocket's button must wear the very sprite of the orders button, which was compared with
    // the holiday's own just above.
    EXPECT_EQ(node("Canvas/Hud/Pocket/PocketButton/HolidaySkin")->GetComponent<Image>()->sprite,
              skin()->GetComponent<Image>()->sprite);
    EXPECT_TRUE(node("Canvas/Hud/HolidayGlowLeft")->IsActiveSelf());

    // The way back to the story lies in the room, so the test leaves the board, taps there and
    // comes back to the same kind of board in story play.
    SwitchScene();
    Tap(kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsStoryType() && HolidaysController::Instance(); }, "the story");
    WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the story's room");
    SwitchScene();
    EXPECT_FALSE(trim()->IsEnabled());
    EXPECT_FALSE(skin()->IsActiveSelf());
    EXPECT_FALSE(node("Canvas/Hud/HolidayGlowLeft")->IsActiveSelf());
}

// In the story, the way into each holiday shows a picture of that holiday, from its own bundle.
TEST_P(HolidayBoardDressTest, TheWayIntoTheHolidayShowsThatHolidaysOwnPicture) {
    EnterRoom();
    const auto sprite = FindNode("HolidayButton/Button/Icon")->GetComponent<Image>()->sprite;
    EXPECT_EQ(sprite, KestruneResourceManager::GetHolidaySprite(GetParam().holiday, "button_icon"));
    // Guards the check before it: if the lookup itself gave the common picture, both sides there
    // would agree and still be wrong.
    EXPECT_NE(sprite, Resources().Load<Sprite>("Images/Icons/Holiday"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, HolidayBoardDressTest,
                         testing::Values(DressCase{"Christmas", DateTime::From({2026, 12, 20, 10}), Holidays::xmas},
                                         DressCase{"Halloween", DateTime::From({2026, 10, 25, 10}),
                                                   Holidays::halloween}),
                         [](const auto& info) { return std::string(info.param.name); });

// A poster to lay out: the date picks the holiday, the language picks its texts, and play is the
// label expected on the way in.
struct PosterCase {
    const char* name;
    DateTime now;
    const char* language;
    const char* play;
};

class HolidayPosterLayoutTest : public HolidaysTest, public testing::WithParamInterface<PosterCase> {
protected:
    HolidayPosterLayoutTest() {
        now = GetParam().now;
        options.setup.settings.language = GetParam().language;
        options.width = 1440;
    }
};

// Every label of the running holiday's poster stays inside its box, and the way in reads as one line.
TEST_P(HolidayPosterLayoutTest, EveryLabelFitsItsFrameAndTheWayInIsOneLine) {
    EnterRoom();
    Tap(kHolidayButton);
    WaitUntil([] { return Controller().Window()->FullVisible(); }, "the holiday window");
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(Controller().Window()->Panels().size(), 1u);
    const Node& poster = Controller().Window()->Panels().front()->GetNode();
    const Ref<Text> play = poster.Find(kOpen)->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(play->text, GetParam().play);
    // A wrapped label could still fit its box, so the loop below would not notice it. The count of
    // lines does.
    EXPECT_EQ(play->Layout().lines.size(), 1u) << "the way in wraps inside its button";
    for (const auto& text : poster.GetComponentsInChildren<Text>()) {
        if (text->text.empty()) continue;
        SCOPED_TRACE(text->GetNode().Name() + ": " + text->text);
        const Rect bounds = text->Layout().bounds;
        // One unit of tolerance in both directions allows for rounding in the measured text.
        EXPECT_LE(bounds.Width(), text->GetNode().Size().x + 1) << "the text runs out of its box";
        EXPECT_LE(bounds.Height(), text->GetNode().Size().y + 1) << "the text spills out of its box";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HolidayPosterLayoutTest,
                         testing::Values(PosterCase{"ChristmasEn", DateTime::From({2026, 12, 20, 10}), "en", "PLAY"},
                                         PosterCase{"ChristmasRu", DateTime::From({2026, 12, 20, 10}), "ru", "ИГРАТЬ"},
                                         PosterCase{"HalloweenEn", DateTime::From({2026, 10, 25, 10}), "en", "PLAY"},
                                         PosterCase{"HalloweenRu", DateTime::From({2026, 10, 25, 10}), "ru", "ИГРАТЬ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolidaysTest, OutsideEveryHolidayThereIsNoButtonAndNoHoliday) {
    now = DateTime::From({2026, 7, 1, 10});
    EnterRoom();
    // On 1 July the calendar still reports the last Christmas, as ended, so the state is there
    // though no button is.
    EXPECT_EQ(HolidayState(*this)["status"].AsText(), "Ended");
    EXPECT_FALSE(CanTap(kHolidayButton));
    SetFlag("CurrentHoliday", "None");
    // 48 hours from 30 June cover 1 July, so the dates alone would make a holiday of this day. The
    // name None is what leaves the state null.
    SetFlag("DateStartHoliday", "2026/6/30");
    SetFlag("DurationHoliday", "48");
    Restart();
    EnterRoom();
    EXPECT_TRUE(HolidayState(*this).IsNull());
}

struct OrnamentCase {
    const char* name;
    DateTime now;
    int width;
};

class HolidayOrnamentsTest : public HolidaysTest, public testing::WithParamInterface<OrnamentCase> {
protected:
    HolidayOrnamentsTest() {
        now = GetParam().now;
        options.width = GetParam().width;
        // With a fixed height the width alone sets the shape: 1440 gives 4:3, 1920 gives 16:9 and
        // 2520 gives 21:9.
        options.height = 1080;
    }
};

// The ornaments beside the holiday's board show as drawn: nothing is drawn over them, and the backdrop is plain where
// they stand, at every shape of screen.
TEST_P(HolidayOrnamentsTest, NothingIsDrawnOverTheOrnamentsAndTheBackdropIsPlainBehindThem) {
    EnterHoliday();
    SwitchScene();
    Play(1);
    std::vector<Ref<Node>> ornaments;
    for (const char* side : {"Canvas/Hud/HolidayDecorLeft", "Canvas/Hud/HolidayDecorRight"}) {
        ornaments.push_back(FindNode(side));
        ASSERT_TRUE(ornaments.back()->IsActive()) << side;
    }

    DrawQueue queue;
    // Entries come in the order in which they are drawn, so whatever stands after an ornament's
    // own entry is painted over it. This part needs the ornaments visible and so comes before they
    // are hidden.
    queue.Collect();
    for (const Ref<Node>& ornament : ornaments) {
        const auto entries = queue.Entries();
        const auto own = std::ranges::find_if(
            entries, [&](const auto& entry) { return &entry.visual->GetNode() == ornament.Get(); });
        // Has to hold before the loop, since std::next of the end would be undefined.
        ASSERT_NE(own, entries.end());
        for (auto later = std::next(own); later != entries.end(); ++later) {
            const Node& node = later->visual->GetNode();
            // The ornament's own children may lie on it, and a fully transparent entry covers
            // nothing. Anything else is judged by its rectangle, so even an empty corner of a
            // picture counts as drawn over.
            if (node.IsInside(*ornament) || later->state.alpha == 0) continue;
            EXPECT_FALSE(node.WorldRect().Overlaps(ornament->WorldRect()))
                << node.Path() << " is drawn over " << ornament->Path();
        }
    }

    // Without them and their glows, the backdrop behind them changes only as gently as its gradient.
    for (const char* glow : {"Canvas/Hud/HolidayGlowLeft", "Canvas/Hud/HolidayGlowRight"})
        FindNode(glow)->SetActive(false);
    for (const Ref<Node>& ornament : ornaments) ornament->SetActive(false);
    // One frame for the hiding to take effect before the picture is taken.
    Frames(1);
    const Bitmap shot = TakeScreenshot(Paint());
    for (const Ref<Node>& ornament : ornaments) {
        const Rect area = ornament->WorldRect();
        const Vec2 low = Screen::FromWorld(area.min), high = Screen::FromWorld(area.max);
        // Starting from the opposite ends, 255 and 0, lets the first pixel set both bounds of a
        // channel.
        std::array<int, 3> least{255, 255, 255}, most{};
        for (int y = ToInt(low.y); y < ToInt(high.y); ++y) {
            for (int x = ToInt(low.x); x < ToInt(high.x); ++x) {
                // Screen y grows upwards while the bitmap's rows grow downwards: in a shot 1080
                // pixels high, y 0 is row 1079.
                const Bitmap::Pixel& pixel = shot.At(x, shot.Height() - 1 - y);
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    least[channel] = std::min<int>(least[channel], pixel[channel]);
                    most[channel] = std::max<int>(most[channel], pixel[channel]);
                }
            }
        }
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Each channel may vary by 24 over the whole area: from 40 to 64 passes as a gradient,
            // from 40 to 65 does not.
            EXPECT_LE(most[channel] - least[channel], 24)
                << "something of the backdrop stands behind " << ornament->Path();
        }
    }
}

// The names become part of the test names, where googletest takes letters, digits and underscores,
// hence "4by3" and not "4:3".
INSTANTIATE_TEST_SUITE_P(Shipped, HolidayOrnamentsTest,
                         testing::Values(OrnamentCase{"Christmas4by3", DateTime::From({2026, 12, 20, 10}), 1440},
                                         OrnamentCase{"Christmas16by9", DateTime::From({2026, 12, 20, 10}), 1920},
                                         OrnamentCase{"Christmas21by9", DateTime::From({2026, 12, 20, 10}), 2520},
                                         OrnamentCase{"Halloween4by3", DateTime::From({2026, 10, 25, 10}), 1440},
                                         OrnamentCase{"Halloween16by9", DateTime::From({2026, 10, 25, 10}), 1920},
                                         OrnamentCase{"Halloween21by9", DateTime::From({2026, 10, 25, 10}), 2520}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qb

namespace qb {
namespace {

// A clock set back before the start of the run that the player has had only delays that run: put right, across a
// start or within one run, it goes on with all that was done in it.
TEST_F(HolidaysTest, AClockSetBackBeforeItsStartOnlyDelaysTheRunThatThePlayerHas) {
    EnterHoliday();
    DeliverHolidayOrders(3);
    // Three orders reach the first milestone. Marked as taken, it is not paid at the next start,
    // so the milestone record can be compared word for word with the snapshot below.
    Record().mileStoneTaking.at(0).wastaking = true;
    const std::string milestones = Json(Record().mileStoneTaking);
    const auto expectTheRunAsItWas = [&] {
        EXPECT_EQ(HolidayState(*this)["status"].AsText(), "InProgress");
        EXPECT_TRUE(HolidayState(*this)["started"].AsBool());
        EXPECT_EQ(Record().dateStartHoliday, DateTime::From({2026, 12, 15}));
        EXPECT_EQ(TasksMirrorController::Instance()->AmountCompliteTasks(true), 3);
        EXPECT_EQ(Json(Record().mileStoneTaking), milestones);
    };
    // 20 November 2026 lies before Christmas's start, and the calendar then reports Halloween,
    // already over. The record must not be taken over by that run, or the orders would be lost
    // when the clock is put right.
    Restart(-30 * kDay);
    EnterRoom();
    EXPECT_FALSE(CanTap(kHolidayButton));
    EXPECT_EQ(Record().dateStartHoliday, DateTime::From({2026, 12, 15})) << "the run's record is kept";
    Restart(30 * kDay);
    EnterRoom();
    expectTheRunAsItWas();

    // Moves the clock while the game goes on running. Losing and regaining focus stands for a
    // player who leaves to change the device's time, and two seconds of play let the room react.
    const auto moveClock = [this](double seconds) {
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(seconds));
        Focus(false);
        Focus(true);
        Play(2);
    };
    moveClock(-30 * kDay);
    EXPECT_FALSE(CanTap(kHolidayButton));
    // Back to about where the clock stood, so the same run is on again, with its start date, three
    // orders and milestones as before.
    moveClock(30 * kDay);
    expectTheRunAsItWas();
}

} // namespace
} // namespace qb
