/*
 * Checks the collection window and the route window through taps on a prepared board: which levels
 * count as discovered, what a producer or a gift lists, and how a route to an item is told and
 * laid out. A test opens a board, selects an item, opens its window with the info button and reads
 * the nodes there. Parts of a list are condensed into a string of marks, one character for a
 * visible card, so that a whole row is compared at once. The last test goes through the configured
 * items in the room scene, without a board.
 */
#include "board/model/gi_config_provider.hpp"
#include "economy/collection/collection_controller.hpp"
#include "economy/collection/collection_window_items.hpp"
#include "economy/find_me/find_me_controller.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

// Builds a sheet of 25 columns: the key, then an item and an action for each of 12 steps, under
// two heading rows.
std::string FindMeSheet(const std::vector<std::string>& rows) {
    std::string groups = "General", columns = "Key";
    for (int step = 1; step <= 12; ++step) {
        groups += fmt::format(",Step{},", step);
        columns += ",item,act";
    }
    std::string sheet = fmt::format("{}\n{}\n", groups, columns);
    for (const std::string& row : rows) {
        // Pads a row to 24 commas: "Tools2,,market" has 2 and gets 22 more. A row must not hold
        // more than 24, because the difference is cast to an unsigned size.
        sheet += row + std::string(static_cast<std::size_t>(24 - std::ranges::count(row, ',')), ',') + "\n";
    }
    return sheet;
}

class CollectionTest : public BoardTest {
protected:
    // A reference to the live record, so a test can change what the player has discovered.
    static CollectionData& Record() { return CollectionController::Instance()->Data(); }

    // The tap selects the item that the info button then explains, so the cell must not be empty.
    // The wait covers the opening of the window.
    void AskAbout(Point cell) {
        TapCell(cell);
        Tap("InfoButton");
        Play(0.4);
    }
    void TapAndWait(std::string_view button) {
        Tap(button);
        Play(0.7);
    }
    /// For each of the node's active children, "x" when its part of that name shows, and else "-".
    std::string Marks(std::string_view list, std::string_view part) {
        std::string marks;
        for (const Ref<Node>& child : Wait(list)->Children()) {
            if (child->IsActive()) marks += child->Find(part)->IsActive() ? "x" : "-";
        }
        return marks;
    }
};

TEST_F(CollectionTest, ItemsAreDiscoveredOnTheBoardAndStayDiscovered) {
    OpenBoard({"Tools6,Tools6"});
    DragCell({0, 0}, {1, 0});
    // Takes one known level and one whole chain out of the record. Opening the board again has to
    // fill both gaps, and the logged message counts the items it added.
    Record().Group("Tools").items.pop_back();
    Record().nodes.Erase("Beehive");
    ReopenBoard();
    EXPECT_EQ(Logged("Добавлено 4 новых предметов в коллекцию!"), 1);

    AskAbout({1, 0});
    // Skips the first four levels. Level 5 is locked, 6 and the merged 7 are known, and 8 is
    // locked: knowing a level does not reveal the one below it.
    EXPECT_EQ(Marks("Chain/Grid", "Lock").substr(4), "x--x");
    EXPECT_EQ(Marks("Chain/Grid", "Arrow"), "xxxxxxx-") << "the longest chain takes one row";
    EXPECT_FALSE(FindNode("Produced"));
    // The chain has 8 levels, so level 9 is refused with an error.
    EXPECT_THROW(CollectionMaster::SetOpenInCollection({{9, "Tools"}}), Error);
}

TEST_F(CollectionTest, AProducerListsWhatItGivesAndLeadsToThoseChains) {
    OpenBoard({"Beehive2"});
    AskAbout({0, 0});
    EXPECT_EQ(Marks("Produced/Grid", "Clock"), "xxx");

    // The first card leads to that item's own chain, which starts with Light1.
    Tap(PixelOf(Wait("Produced/Grid")->Child(0)->Position()));
    Play(0.7);
    EXPECT_EQ(Wait("CollectionWindow/Body/Name")->GetComponent<Text>()->text, GIKey::Parse("Light1").LocalizedName());
    TapAndWait("CollectionWindow/Close");
    // One close is enough to reach the board again, so following a card did not stack a second
    // window on the first.
    EXPECT_TRUE(CanTap("StorageButton"));
}

// A tap on another discovered level of the chain tells of that level; an undiscovered one keeps its secret. A chain
// alone takes a window of its own height, a producer the whole one.
TEST_F(CollectionTest, TappingALevelOfTheChainTellsOfItAndAChainAloneTakesLessRoom) {
    // Levels 1 and 3 of the tools become known and level 2 does not, which gives the test one of
    // each kind to tap.
    OpenBoard({"Tools3,Tools1,Toolbox1"});
    AskAbout({0, 0});
    const auto name = [this] { return Wait("CollectionWindow/Body/Name")->GetComponent<Text>()->text; };
    const auto level = [this] { return Wait("CollectionWindow/Body/Level")->GetComponent<Text>()->text; };
    const float chainAlone = Wait("CollectionWindow")->Size().y;
    // The index starts at 0, so 0 is level 1 and 1 is the undiscovered level 2.
    const auto tapLevel = [this](int index) {
        Tap(PixelOf(Wait("Chain/Grid")->Child(index)->Position()));
        Play(0.7);
    };
    tapLevel(0);
    EXPECT_EQ(name(), GIKey::Parse("Tools1").LocalizedName());
    EXPECT_EQ(level(), "Level 1");
    tapLevel(1);
    EXPECT_EQ(name(), GIKey::Parse("Tools1").LocalizedName()) << "an undiscovered level gave itself away";
    TapAndWait("CollectionWindow/Close");

    AskAbout({2, 0});
    ASSERT_TRUE(FindNode("Produced"));
    EXPECT_LT(chainAlone, Wait("CollectionWindow")->Size().y) << "a chain alone leaves the window half empty";
}

// A gift has no chain to show: what it gives takes the shorter window, not one half empty, and every card writes its
// level on one line at a readable size, in both languages.
class GiftCollectionTest : public CollectionTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(GiftCollectionTest, AGiftsContentsAloneTakeTheShortWindowAndEachLevelIsOneLine) {
    // Set before the board opens, so that the texts are made in the language under test.
    device->language = std::string(GetParam());
    OpenBoard({"Tools3,Dailychest1"});
    AskAbout({0, 0});
    // The height for a chain alone, taken from Tools3 as the measure for the gift's window.
    const float chainAlone = Wait("CollectionWindow")->Size().y;
    TapAndWait("CollectionWindow/Close");
    AskAbout({1, 0});
    ASSERT_FALSE(FindNode("CollectionWindow/Body/Scroll/Content/Chain"));
    EXPECT_EQ(Wait("CollectionWindow")->Size().y, chainAlone);
    int cards = 0;
    for (const Ref<Node>& card : Wait("Produced/Grid")->Children()) {
        // Hidden children of the grid are skipped, as they hold no card to read.
        if (!card->IsActive()) continue;
        const Text& level = *card->Find("Level")->GetComponent<Text>();
        EXPECT_EQ(level.Layout().lines.size(), 1u) << level.text;
        // Multiplies the font size by the scale of the fitted layout, which gives the size as
        // drawn: 40 at a scale of 0.75 counts as 30 and passes.
        EXPECT_GE(level.fontSize * level.Layout().scale, 28.0f) << level.text;
        ++cards;
    }
    // Guards the loop above, which would pass without checking a single card if none were shown.
    EXPECT_GE(cards, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, GiftCollectionTest, testing::Values("en", "ru"));

TEST_F(CollectionTest, TheFirstRouteIsToldStepByStep) {
    // The first row gives two steps, then an empty third one, then Tools8. The route ends at the
    // gap, so Tools8 is not told, and neither are the two further rows for Tools2. Tools3 has a
    // key but no step, and so gets no button to find it.
    content.Replace("balance", "QB Balance - FindMe",
                    FindMeSheet({"Tools2,Tools1,merge,Toolbox1,spawn,,,Tools8,merge", ",Tools1,merge", "Tools2,,market",
                                 "Tools3"}));
    OpenBoard({"Tools2,Tools3"});
    AskAbout({0, 0});
    TapAndWait("Body/FindMe");
    const auto name = [](std::string_view key) { return GIKey::Parse(key).LocalizedName(); };
    EXPECT_EQ(Marks("Steps/Content", "Arrow"), "x-") << "read from where the route starts to the wanted item";
    EXPECT_TRUE(Shows(fmt::format("Merge {} with its twin to make {}.", name("Tools1"), name("Tools2"))));
    EXPECT_TRUE(Shows(fmt::format("Get {} by tapping {}.", name("Tools1"), name("Toolbox1"))));
    // A route that the row holds whole ends beside the wanted item, with no gap before it.
    const Rect row = FindNode("FindMeWindow/Body/Steps")->WorldRect();
    const Rect route = FindNode("FindMeWindow/Body/Steps/Content")->WorldRect();
    // The alignment below only has meaning for a route that fits into the row.
    ASSERT_LT(route.Width(), row.Width());
    EXPECT_NEAR(route.max.x, row.max.x, 0.01f * row.Width());

    TapAndWait("FindMeWindow/Close");
    TapAndWait("CollectionWindow/Close");
    AskAbout({1, 0});
    EXPECT_FALSE(FindNode("Body/FindMe"));
}

// A route longer than the view starts at a card's edge, never cutting a card at the left; an arrow shows at each
// end beyond which steps lie, and a tap on it turns the row that way.
TEST_F(CollectionTest, ALongRouteShowsWholeCardsAndArrowsThatTurnIt) {
    OpenBoard({"Tools3"});
    AskAbout({0, 0});
    TapAndWait("Body/FindMe");
    const Ref<Node> steps = Wait("FindMeWindow/Body/Steps");
    // Finds the left edge of the leftmost card that is at least partly in view. With a view
    // starting at 100, a card from 60 to 140 gives 60, less than 100, and so counts as cut.
    const auto firstShown = [&] {
        float left = std::numeric_limits<float>::max();
        for (const Ref<Node>& card : steps->Find("Content")->Children()) {
            const Rect rect = card->WorldRect();
            if (card->IsActiveSelf() && rect.max.x > steps->WorldRect().min.x) left = std::min(left, rect.min.x);
        }
        return left;
    };
    // Writes the visible arrows as text: "<", ">" or both together. Nothing visible gives an empty
    // string.
    const auto arrows = [this] {
        return std::string(FindNode("Body/MoreBefore") ? "<" : "") + (FindNode("Body/MoreAfter") ? ">" : "");
    };
    ASSERT_GT(steps->Find("Content")->WorldRect().Width(), steps->WorldRect().Width()) << "the route fits the view";
    EXPECT_GE(firstShown(), steps->WorldRect().min.x) << "a card is cut at the left";
    const std::string before = arrows();
    ASSERT_FALSE(before.empty()) << "nothing says that the row scrolls";

    const float start = steps->Find("Content")->WorldRect().min.x;
    // Follows an arrow that is known to show: back if that is the only one, otherwise onward.
    TapAndWait(before == "<" ? "Body/MoreBefore" : "Body/MoreAfter");
    EXPECT_NE(steps->Find("Content")->WorldRect().min.x, start) << "the arrow did not turn the row";
    EXPECT_NE(arrows(), before);
}

TEST_F(CollectionTest, EveryItemCanBeExplainedInTheRoomScene) {
    EnterRoom();
    for (const auto& [chain, configs] : GIConfigProvider::AllConfigs()) {
        // The last entry of a chain is its highest level, and the window is opened for that one.
        // The route check in the loop below covers the lower levels too.
        const GIConfig& top = *configs.back();
        SCOPED_TRACE(chain);
        for (const GIConfigPtr& config : configs) {
            EXPECT_FALSE(World::Find<FindMeController>()->EmptyContainer(config->key)) << config->key.ToString();
        }
        CollectionMaster::ShowWindow(top.key);
        Skip(1);
        EXPECT_EQ(static_cast<bool>(FindNode("Chain")), chain != "Dailychest");
        Tap("Body/FindMe");
        Skip(2);
        EXPECT_FALSE(Shows("collection/"));
        // Boosters are explained in a window of their own, so the one to close depends on the
        // item. Both windows are closed before the next chain, which then starts from the bare
        // room.
        Tap(FindMeController::IsBooster(top) ? "BoosterInfoWindow/Close" : "FindMeWindow/Close");
        Skip(2);
        Tap("CollectionWindow/Close");
        Skip(2);
    }
}

} // namespace
} // namespace qb
