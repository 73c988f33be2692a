/*
 * Runs the daily orders inside a scripted game and checks them at four levels: the generated sets,
 * the saved state, the item marks on the board and the cards in the orders window. The fixture
 * fixes the fallback sheet and the ordinary order first, and a test then changes constants, orders
 * or the clock before it opens the board, because opening the board is what draws the first set.
 * Later steps let time pass, tap, or kill and restart the game, and read the record or the state
 * again. The generator tests compare exact item names, so they depend on the fallback items of the
 * sheet above them.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "liveops/daily/daily_data_controller.hpp"
#include "liveops/daily/daily_quest_controller.hpp"
#include "liveops/daily/daily_time_controller.hpp"
#include "liveops/daily/refresh_daily_quest.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_window_item.hpp"
#include "services/ads/local_ad_provider.hpp"
#include "services/outside_services.hpp"
#include "support/story_test.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One fallback item in each column, so that a set drawn from the sheet alone is known.
constexpr std::string_view kSheet =
    "Difficulty,Objective1,,Objective2,,Objective3,\n"
    ",Item,Cnt,Item,Cnt,Item,Cnt\n"
    "easy,Paint2,1,Tea3,1,,\n"
    "medium,Cloth5,1,Books4,1,,\n"
    "hard,Pots7,1,Tree6,1,Baking5,1\n";
/// An order that asks for nothing that a set from the sheet wants.
constexpr std::string_view kOrder = "0,room0/task2,Table,,,,,,Coin2,,,Tools1,1,,,,\n";

// Gives the tests a known starting point and readers for the set as generated, as offered and as
// saved. SetUp runs before the test body, so a test can still override a constant or the orders.
class DailyOrdersTest : public StoryTest {
protected:
    void SetUp() override {
        content.Replace("balance", "QB Balance - DailyTasks", std::string(kSheet));
        // With 0 the dailies exist as soon as the board first opens. The test that sets 1 finds no
        // dailies in the state until an order has been delivered.
        SetConstant("DailyAfterTask", "0");
        SetOrders(kOrder);
    }

    // Looks the controller up on every call, so it can be used again after the board has been
    // reopened. The result is a reference to the live record, not a snapshot.
    static DailyBaseData& Record() { return World::Find<DailyDataController>()->Data(); }
    // Keeps the order of the picks, which the expectations rely on. With the source a task reads
    // like "Paint2:9", without it "Paint2".
    static std::vector<std::string> Asked(const DailyTasks& tasks, bool withSource = false) {
        std::vector<std::string> asked;
        for (const auto& task : tasks) {
            asked.push_back(withSource ? fmt::format("{}:{}", task->Name(), task->FindIn) : task->Name());
        }
        return asked;
    }
    // Flattens the boxes into one list, easy first, then medium, then hard. A full set from the
    // sheet gives 2 + 2 + 3 = 7 keys, and once the easy box is delivered the remaining 5 start
    // with the medium ones.
    static std::vector<std::string> Open() {
        std::vector<std::string> open;
        for (const auto& box : *TasksController::Instance()->DailyBoxes()) {
            for (const Objective& objective : box->Objectives) open.push_back(objective.ItemKey().ToString());
        }
        return open;
    }
    // Reads the count from the state rather than from the pocket controller, so after a restart it
    // shows what was kept.
    int Pocketed() { return static_cast<int>(State()["pocket"].AsInteger()); }
    // Returns the script by reference, so a test can change the fill while the game runs. The cast
    // throws if the provider in use is not the local one.
    static LocalAdProvider::Script& Network() { return dynamic_cast<LocalAdProvider&>(*Outside().ads).script; }

    void OpenOrders() {
        TapWhenOffered("OrdersButton");
        Play(1);
    }
    /// The swap of one difficulty's card, each of which has one.
    void TapSwap(DailyTaskDifficulty difficulty) {
        // The orders window must already be open. Rows that are inactive or belong to ordinary
        // orders are passed over, and the tap goes to a pixel because every daily card has a node
        // with the same name.
        for (const Ref<Node>& child : Wait("TasksWindow/Board/Strip/Clip/View/Content")->Children()) {
            const auto row = child->GetComponent<TasksWindowItem>();
            if (row && child->IsActiveSelf() && row->DailyBox() && row->DailyBox()->Difficulty() == difficulty) {
                return Tap(PixelOf(child->Find("Face/Swap")->Position()));
            }
        }
        // Reached only when no card matched, since a match returns above. A fatal failure leaves
        // just this helper, so the calling test runs on.
        FAIL() << "no card of " << EnumName(difficulty);
    }
};

// The generator. Sources are written as the record keeps them: 1 the board, 2 a producer, 3 an order, 9 the sheet.

TEST_F(DailyOrdersTest, EachTaskComesFromTheBoardItsProducersOrItsOrdersBeforeTheSheet) {
    // One starting position and the tasks expected from it, each written as name and source.
    struct Case {
        std::string_view what;
        std::vector<std::string> board;
        std::string_view order;
        std::vector<std::string> easy, medium, hard;
    };
    // In the second case Cloth6 serves twice: one level up as Cloth7 for medium, and as it stands
    // for hard. In the third, the order's Cleaning6 and Tree8 become Cleaning5 and Tree7. Tree7
    // then rules out the only item of the second hard column, so that column is used regardless
    // and gives Tree6.
    const std::vector<Case> cases{
        {"nothing to go by",
         {""},
         kOrder,
         {"Paint2:9", "Tea3:9"},
         {"Cloth5:9", "Books4:9"},
         {"Pots7:9", "Tree6:9", "Baking5:9"}},
        {"items on the board, the highest first, merged once or as they are",
         {"Cleaning3,Tools4,Tools4,Cloth6,Cloth6,Baking5,Baking5"},
         kOrder,
         {"Cleaning3:1", "Tea3:9"},
         {"Cloth7:1", "Tools4:1"},
         {"Pots7:9", "Cloth6:1", "Baking5:1"}},
        {"orders, one level lower, and a column that the exclusions empty",
         {""},
         "0,room0/task2,Table,,,,,,Coin2,,,Cleaning6,1,Tree8,1,,\n",
         {"Paint2:9", "Tea3:9"},
         {"Cleaning5:3", "Books4:9"},
         {"Tree7:3", "Tree6:9", "Baking5:9"}},
        {"locked, bubbled and unmergeable items do not count",
         {"Cleaning3{#Locked},Tools4{#Bubble},Coin2"},
         kOrder,
         {"Paint2:9", "Tea3:9"},
         {"Cloth5:9", "Books4:9"},
         {"Pots7:9", "Tree6:9", "Baking5:9"}},
    };
    for (const Case& test : cases) {
        // The orders have to be in place before the board opens, because the set is drawn from
        // them at that moment.
        SetOrders(test.order);
        OpenBoard(test.board);
        const DailyContainer& set = *Record().Current();
        EXPECT_EQ(Asked(set.EasyTasks, true), test.easy) << test.what;
        EXPECT_EQ(Asked(set.ModerateTasks, true), test.medium) << test.what;
        EXPECT_EQ(Asked(set.HardTasks, true), test.hard) << test.what;
        Quit();
        // Without this the next case would find the saved set of the same half-day and keep it
        // instead of drawing its own.
        for (const auto& entry : std::filesystem::directory_iterator(Data().Root())) std::filesystem::remove_all(entry);
    }
}

TEST_F(DailyOrdersTest, EachEasyTaskComesFromAProducerOfItsOwn) {
    OpenBoard({"Paintbox1,Toolbox1"});
    // The level may be 2 or 3, so the patterns pin only the chain and the source.
    EXPECT_THAT(Asked(Record().Current()->EasyTasks, true),
                ElementsAre(testing::MatchesRegex("Tools[23]:2"), testing::MatchesRegex("Paint[23]:2")));
    // Tools and Paint were both used by the set before, so neither producer may serve again.
    // Paint2 still appears because it is the only easy item in its column.
    EXPECT_THAT(Asked(World::Find<DailyQuestController>()->GetAllTask().EasyTasks, true),
                ElementsAre("Paint2:9", "Tea3:9"))
        << "the last set's chains are avoided";
}

TEST_F(DailyOrdersTest, NewSetsAvoidTheChainsOfTheLastTwoAndAReplacementKeepsTheOtherDifficulties) {
    // Two chains are just enough for two sets: if the first takes Cleaning, the second takes
    // Cloth, and the third has neither left.
    OpenBoard({"Cleaning2,Cloth2"});
    const auto generator = World::Find<DailyQuestController>();
    const std::string first = Record().Current()->EasyTasks[0]->ShortName;
    const std::string second = generator->GetAllTask().EasyTasks[0]->ShortName;
    EXPECT_NE(first, second) << "the last set's chain is avoided";
    EXPECT_EQ(generator->GetAllTask().EasyTasks[0]->ShortName, "Paint") << "both are avoided, so the sheet's";
    EXPECT_EQ(Record().LastDailies.size(), 3u);

    // Taken before the replacement so that there is something to compare with afterwards.
    const DailyContainer before = *Record().Current();
    // A replacement changes the current set in place, so the history stays at three. With sets of,
    // say, Cleaning, Cloth and Paint, the last two are avoided and Cleaning comes back.
    generator->RefreshEasy();
    EXPECT_EQ(Record().LastDailies.size(), 3u);
    EXPECT_EQ(Record().Current()->HardTasks, before.HardTasks) << "the very same tasks";
    EXPECT_EQ(Record().Current()->ModerateTasks, before.ModerateTasks);
    EXPECT_EQ(Record().Current()->EasyTasks[0]->ShortName, first) << "the chain of three sets ago is free again";
}

TEST_F(DailyOrdersTest, ASheetWithoutADifficultyLeavesItsTasksOutAndAnEmptiedColumnIsDrawnFromWhole) {
    // Cuts the sheet just before its last row, leaving the headings and the easy and medium rows.
    content.Replace("balance", "QB Balance - DailyTasks", std::string(kSheet.substr(0, kSheet.find("hard"))));
    AllowError("no fallback item of difficulty hard");
    OpenBoard({""});
    EXPECT_THAT(Record().Current()->HardTasks, IsEmpty());
    const auto generator = World::Find<DailyQuestController>();
    generator->GetAllTask();
    generator->GetAllTask();
    EXPECT_THAT(Asked(Record().Current()->EasyTasks), ElementsAre("Paint2", "Tea3"))
        << "though the set before had them";
    // Three sets were drawn, one on opening and two by hand, and each reports its three hard
    // picks: 3 * 3 = 9.
    EXPECT_EQ(Logged("no fallback item of difficulty hard"), 9);
}

// The period.

TEST_F(DailyOrdersTest, ANewSetComesAtEachHalfDayDuringPlayAndAcrossARestart) {
    // One minute before a boundary, so a short skip is enough to cross it.
    now = DateTime::From({2025, 3, 12, 11, 59});
    OpenBoard({""});
    const auto timer = World::Find<DailyTimeController>();
    int ends = 0;
    timer->OnTimerComplete.Subscribe(kNoOwner, [&] { ++ends; });
    EXPECT_NEAR(timer->GetLeftSecond(), 60, 5) << "to noon";
    EXPECT_THAT(State()["dailies"].AsList(), testing::SizeIs(3));
    OpenOrders();
    // Crosses noon while the window is open, which is the case where old cards could be left
    // beside the new ones.
    Skip(61);
    EXPECT_EQ(ends, 1);
    int cards = 0;
    for (const Ref<Node>& child : Wait("TasksWindow/Board/Strip/Clip/View/Content")->Children()) {
        const auto row = child->GetComponent<TasksWindowItem>();
        // Counts only active rows that carry a daily box; cards added to the old ones would make
        // six.
        cards += row && child->IsActiveSelf() && row->DailyBox();
    }
    EXPECT_EQ(cards, 3) << "the open window's daily cards are replaced, not added to";
    EXPECT_EQ(Record().LastDailies.size(), 2u);
    EXPECT_NEAR(timer->GetLeftSecond(), 43200, 5) << "to midnight";
    EXPECT_NEAR(State()["dailies"].AsList()[0]["seconds"].AsInteger(), 43200, 15);

    // An hour later it is about 13:00, still the half-day that began at noon. Twelve more hours
    // lead to about 01:00, past midnight, and so to the third set.
    ReopenBoard(3600);
    EXPECT_EQ(Record().LastDailies.size(), 2u) << "the same half-day";
    ReopenBoard(12 * 3600);
    EXPECT_EQ(Record().LastDailies.size(), 3u);
}

TEST_F(DailyOrdersTest, AClockSetBackAndForwardAgainMakesNoSecondSetNorFreshSwaps) {
    SetConstant("ReplaceDailyLight", "1");
    OpenBoard({""});
    OpenOrders();
    // Uses up the single easy swap, so that a wrongly renewed allowance would show.
    TapSwap(DailyTaskDifficulty::easy);
    Skip(10);
    EXPECT_FALSE(World::Find<RefreshDailyQuestService>()->IsAvailableRefresh(DailyTaskDifficulty::easy));
    const std::size_t sets = Record().LastDailies.size();

    // Twenty hours is longer than a half-day, so each shift certainly crosses a boundary. The
    // clock is moved while the game is out of focus, and the board is reopened after each shift to
    // test both the return and the loading.
    for (const double shift : {-20 * 3600.0, 20 * 3600.0}) {
        Focus(false);
        Clock::SetVirtual(Clock::LocalNow().AddSeconds(shift));
        Focus(true);
        Frames(2);
        ReopenBoard();
    }
    EXPECT_EQ(Record().LastDailies.size(), sets);
    EXPECT_FALSE(World::Find<RefreshDailyQuestService>()->IsAvailableRefresh(DailyTaskDifficulty::easy));

    Focus(false);
    // Twelve hours from any moment cross exactly one boundary, hence exactly one more set and a
    // renewed swap.
    Clock::SetVirtual(Clock::LocalNow().AddSeconds(12 * 3600));
    Focus(true);
    Frames(2);
    EXPECT_EQ(Record().LastDailies.size(), sets + 1) << "the clock set forward counts when the game comes back";
    EXPECT_TRUE(World::Find<RefreshDailyQuestService>()->IsAvailableRefresh(DailyTaskDifficulty::easy));
}

TEST_F(DailyOrdersTest, APeriodShorterThanHalfADayIsRefused) {
    SetConstant("DailyPeriod", "600");
    AllowError("shorter than half a day");
    now = DateTime::From({2025, 3, 12, 9});
    OpenBoard({""});
    // From 09:00 the time left runs to noon, 10800 seconds, and not the 600 of the constant.
    EXPECT_NEAR(World::Find<DailyTimeController>()->GetLeftSecond(), 3 * 3600, 5);
    EXPECT_GE(Logged("shorter than half a day"), 1);
}

// On the board.

TEST_F(DailyOrdersTest, TheyOpenWithTheThirteenthOrderOfTheFirstRoom) {
    SetConstant("DailyAfterTask", "1");
    SetOrders(std::string(kOrder) + "1,room0/task1,Window,,0,,,,Coin1,,,Tools3,1,,,,\n");
    // Tools1 is what the first order asks for, so that order can be delivered at once.
    OpenBoard({"Tools1"});
    EXPECT_TRUE(State()["dailies"].IsNull());
    Deliver();
    SwitchScene();
    EXPECT_THAT(Open(), ElementsAre("Paint2", "Tea3", "Cloth5", "Books4", "Pots7", "Tree6", "Baking5"));
}

TEST_F(DailyOrdersTest, TheirItemsAreMarkedOrangeAndADeliveryPaysAChestThatAKillDoesNotUndo) {
    // The first two items fill the whole easy order. The locked Paint2 has the right key but must
    // be neither marked nor taken, and Tools1 is a piece that no daily wants.
    OpenBoard({"Paint2,Tea3,Paint2{#Locked},Tools1"});
    EXPECT_TRUE(ItemAt({0, 0})->HasTaskMarkByType(TypeTask::Orange));
    EXPECT_FALSE(ItemAt({2, 0})->HasTaskMarkByType(TypeTask::Orange)) << "locked";
    EXPECT_FALSE(ItemAt({3, 0})->HasTaskMarkByType(TypeTask::Orange));
    EXPECT_TRUE(FindNode("OrdersButton/Ready"));
    EXPECT_EQ(State()["dailies"].AsList()[0]["ready"].AsBool(), true);

    OpenOrders();
    EXPECT_TRUE(Shows("Daily order") && Shows("Small Gift"));
    Tap("Deliver");
    Play(1);
    // The joined keys are empty only if both cells are.
    EXPECT_EQ(KeyAt({0, 0}) + KeyAt({1, 0}), "");
    EXPECT_EQ(KeyAt({2, 0}), "Paint2") << "the locked one stays";
    EXPECT_EQ(PocketController::Instance()->GetQueue(PlayType::story).back()->key.ToString(), "Dailychest1");
    EXPECT_THAT(Open(), ElementsAre("Cloth5", "Books4", "Pots7", "Tree6", "Baking5"));

    // The game is killed rather than quit, so what is found afterwards must have been saved by the
    // delivery itself. One chest in the pocket means that it was neither lost nor paid twice.
    Kill();
    Start();
    EnterBoard();
    EXPECT_EQ(Pocketed(), 1);
    EXPECT_THAT(Open(), ElementsAre("Cloth5", "Books4", "Pots7", "Tree6", "Baking5"));
    EXPECT_EQ(KeyAt({0, 0}), "");
}

TEST_F(DailyOrdersTest, ASwapIsOfferedForAnAdvertisementUpToItsLimitAndAKillKeepsIt) {
    SetConstant("ReplaceDailyLight", "1");
    // The game has to be running before the advertisement provider can be reached, and the fill is
    // turned off before the board opens so that nothing has loaded by then.
    Start();
    Network().hasFill = false;
    OpenBoard({"Cleaning2"});
    OpenOrders();
    EXPECT_FALSE(CanTap("Swap")) << "no advertisement has loaded";
    Network().hasFill = true;
    Skip(10);
    EXPECT_TRUE(CanTap("Swap")) << "offered in the open window once one has";
    const std::vector<std::string> before = Open();
    // Stops the test here if the easy task is another one, since the checks on the swap below
    // would prove nothing.
    ASSERT_EQ(before[0], "Cleaning2");
    TapSwap(DailyTaskDifficulty::easy);
    Skip(10);
    const std::vector<std::string> after = Open();
    EXPECT_NE(after[0], "Cleaning2");
    // The first two keys are the easy ones, so everything from the third on belongs to medium and
    // hard and must be unchanged.
    EXPECT_EQ(std::vector(after.begin() + 2, after.end()), std::vector(before.begin() + 2, before.end()));
    EXPECT_FALSE(ItemAt({0, 0})->HasTaskMark()) << "no longer asked for";
    const auto offered = State()["dailies"];
    // The saved list runs easy, medium, hard. Only the easy limit was used up, so the medium entry
    // can still be swapped.
    EXPECT_FALSE(offered.AsList()[0]["refresh"].AsBool()) << "the limit of one";
    EXPECT_TRUE(offered.AsList()[1]["refresh"].AsBool());

    Kill();
    Start();
    EnterBoard();
    EXPECT_EQ(Open(), after);
    EXPECT_FALSE(State()["dailies"].AsList()[0]["refresh"].AsBool());
}

TEST_F(DailyOrdersTest, TheWindowPutsTheDailiesFirstHardestFirstAndReadyOnesAfter) {
    // Tools3 on the board fills order 1, while nothing there fills order 0. Order 1 therefore
    // comes first despite its higher number.
    SetOrders("0,room0/task2,Table,,,,,,Coin2,,,Tools1,1,,,,\n1,room0/task1,Window,,,,,,Coin1,,,Tools3,1,,,,\n");
    OpenBoard({"Paint2,Tea3,Tools3"});
    OpenOrders();
    std::vector<std::string> rows;
    for (const Ref<Node>& child : Wait("TasksWindow/Board/Strip/Clip/View/Content")->Children()) {
        const auto row = child->GetComponent<TasksWindowItem>();
        if (!row || !child->IsActiveSelf()) continue;
        // Daily rows are named by difficulty and ordinary ones by the id of their order, so one
        // list shows how the two kinds are arranged.
        rows.push_back(row->DailyBox() ? std::string(EnumName(row->DailyBox()->Difficulty()))
                                       : fmt::format("order{}", row->Value()->Key().id));
    }
    EXPECT_THAT(rows, ElementsAre("hard", "medium", "easy", "order1", "order0"));
}

TEST_F(DailyOrdersTest, APickPassesOverTheChainsOfTheEarlierPicksOfItsDifficulty) {
    // A single Cloth6 is enough for medium to ask for Cloth7, one level up. Hard takes Cloth6 as
    // its second pick, which bars Cloth5 from the third and leaves that to the sheet's Baking5.
    OpenBoard({"Cloth6,Cloth5,Cloth5"});
    EXPECT_THAT(Asked(Record().Current()->HardTasks, true), ElementsAre("Pots7:9", "Cloth6:1", "Baking5:9"))
        << "the board's fives are of the chain that the second pick took";
    EXPECT_THAT(Asked(Record().Current()->ModerateTasks, true), ElementsAre("Cloth7:1", "Books4:9"))
        << "another difficulty may ask for the same chain";
}

} // namespace
} // namespace qb
