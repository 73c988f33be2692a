/*
 * Drags items over a real board and checks where they land, what they merge into and what is left
 * of the drag's looks. A test lays out the board from a text of cells, moves the pointer through
 * hold, move and release, lets time play, then reads the cells' keys, the selection and the glows.
 * Time matters: a quick drop near a partner may merge with it, a slow one acts on the very cell
 * beneath it. In the layouts commas part the cells of a row, so "Books1,,,Tools1" fills columns 0
 * and 3.
 */
#include "board/field/gi_ghost.hpp"
#include "board/input/motion_controller.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "board/merge/merge_effects.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/tiles/tile_controller.hpp"
#include "content/localization/localization.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// No order of the first room wants books, so they carry no marks.
class DropTest : public BoardTest {
protected:
    static Ref<GameItem> Selected() { return SelectionController::Instance()->Selected(); }
    // One glow stands for a merge on offer under the held item; none may be left once the drag is
    // over.
    static int Glows() { return static_cast<int>(World::FindAll<MergeAllownEffect>().size()); }
    // Checks that the lift of a drag has been undone: position, drawing order, layer and scale.
    // The cell has to hold an item.
    static void ExpectAtHome(Point cell) {
        EXPECT_LT(glm::distance(ItemAt(cell)->Position(), TileController::GetPosition(cell)), 0.01f);
        EXPECT_EQ(ItemAt(cell)->IconRenderer()->sortingOrder, 0);
        EXPECT_EQ(ItemAt(cell)->IconRenderer()->sortingLayer, SortingLayer::Game);
        EXPECT_EQ(ItemAt(cell)->GetNode().LocalScale(), Vec2{1});
    }
    /// Waits over the cell until the drop no longer counts as quick.
    void DragSlowly(Point from, Point to) {
        HoldOver(from, to);
        Play(1.1);
        Release();
        Play(0.7);
    }
};

TEST_F(DropTest, TheTileWhereADraggedItemWouldLandIsLitUntilItIsDropped) {
    OpenBoard({"Books1,,,Tools1"});
    // Finds the lit tile by its node's name and turns its position back into a cell, or gives
    // nothing when no tile is lit.
    const auto lit = [this] {
        const Ref<Node> tile = FindNode("DropTile");
        return tile ? std::optional(TileController::GetPoint(tile->Position())) : std::nullopt;
    };
    HoldOver({0, 0}, {0, 0});
    EXPECT_EQ(lit(), std::nullopt) << "its own tile is no landing";
    // An empty cell, a taken one, the item's own and an empty one again: a taken cell counts as a
    // landing, and the light has to come back after the visit home.
    for (const Point cell : {Point{2, 3}, Point{3, 0}, Point{0, 0}, Point{2, 1}}) {
        Move(BoardHand::PixelOf(cell));
        Frames(2);
        const std::optional<Point> landing = cell == Point{0, 0} ? std::nullopt : std::optional(cell);
        EXPECT_EQ(lit(), landing) << cell.x << " " << cell.y;
    }
    Release();
    Frames(2);
    EXPECT_EQ(lit(), std::nullopt);
}

TEST_F(DropTest, AnItemStaysUnderThePointerGlowsOverItsPartnerAndTheMergeSurvivesARestart) {
    OpenBoard({"Books1,,,Books1"});
    TapCell({0, 0});
    // A tap on an empty cell leaves the selection as it was.
    TapCell({1, 0});
    const Ref<GameItem> item = ItemAt({0, 0});
    EXPECT_EQ(Selected(), item);

    HoldOver({0, 0}, {5, 4});
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Glows(), 0);
    Frames(10);
    EXPECT_GT(item->GetNode().LocalScale().x, 1.1f) << "not lifted by the finger";
    Move(BoardHand::PixelOf({3, 0}));
    // Over its partner the item snaps to the centre of that cell.
    EXPECT_LT(glm::distance(item->Position(), TileController::GetPosition({3, 0})), 0.01f);
    EXPECT_EQ(Glows(), 1);

    Release();
    Play(1);
    EXPECT_EQ(Selected(), ItemAt({3, 0}));
    EXPECT_EQ(Glows(), 0);
    ExpectAtHome({3, 0});
    // Opening the board again reads it from what was saved, so the merge must have been stored as
    // well as shown.
    ReopenBoard();
    EXPECT_EQ(KeyAt({3, 0}), "Books2");
    EXPECT_EQ(GIMaster::Field()->ItemsCount(), 1);
}

TEST_F(DropTest, ADropMovesPushesAsideOrOnAFullFieldExchanges) {
    OpenBoard({"Books1,,,Books2"});
    DragCell({0, 0}, {0, 3});
    EXPECT_EQ(Selected(), ItemAt({0, 3}));
    // Books2 gives way to the free cell beside it, so the keys read Books1, Books2 and nothing for
    // the cell just left.
    DragCell({0, 3}, {3, 0});
    EXPECT_EQ(KeyAt({3, 0}) + KeyAt({4, 0}) + KeyAt({0, 3}), "Books1Books2");
    ExpectAtHome({3, 0});
    ExpectAtHome({4, 0});

    // With no free cell to be pushed to, the item at the target goes to where the dragged one came
    // from.
    FillFreeCells("Books3");
    DragCell({3, 0}, {8, 4});
    EXPECT_EQ(KeyAt({3, 0}) + KeyAt({8, 4}), "Books3Books1");
    ExpectAtHome({3, 0});
}

TEST_F(DropTest, OnlyMovesAndMergesTellOfAFreedTile) {
    struct Listener : BaseController, ITileBecomesEmptyListener {
        void AtTileBecomesEmpty(Point point) override { freed.push_back(point); }
        std::vector<Point> freed;
    };
    OpenBoard({"Books1,,,Books1,,,Books4,,,Joker1"});
    const auto listener = World::SceneRoot().AddChild("Listener")->AddComponent<Listener>();
    // Linked by hand, because the listener is added after the scene's controllers were linked.
    MotionController::Instance()->LinkControllers({listener});

    // A move frees column 0 of row 0, then a merge into Books2 frees the cell in row 3. Pushing
    // Books4 aside and spending the joker, which raises Books2 to Books3, also leave cells behind
    // but are not told.
    DragCell({0, 0}, {0, 3});
    DragCell({0, 3}, {3, 0});
    DragCell({3, 0}, {6, 0});
    DragSlowly({9, 0}, {6, 0});
    EXPECT_EQ(KeyAt({6, 0}) + KeyAt({7, 0}), "Books3Books4");
    EXPECT_THAT(listener->freed, testing::ElementsAre(Point{0, 0}, Point{0, 3}));
}

TEST_F(DropTest, AFrozenItemNeitherMovesNorMergesNorGivesWay) {
    OpenBoard({"Books1,,,Books1"});
    // The freeze sits on the item at column 3, which is tried first as the dragged one and then as
    // the target.
    ItemAt({3, 0})->AddBox(std::make_shared<GIBox::BlockInteraction>());
    DragCell({3, 0}, {6, 3});
    DragCell({0, 0}, {3, 0});
    EXPECT_EQ(KeyAt({0, 0}) + KeyAt({3, 0}), "Books1Books1");
    ExpectAtHome({0, 0});

    ItemAt({3, 0})->RemoveModule(GIModuleType::BlockInteraction);
    DragCell({0, 0}, {3, 0});
    EXPECT_EQ(KeyAt({3, 0}), "Books2");
}

TEST_F(DropTest, OnlyAQuickMissMergesAndNeverWithWhatAnOrderWants) {
    OpenBoard({"Books1,,,Books1,Books3,,,Books1"});
    ItemAt({7, 0})->SetTasksMark(true, TypeTask::Orange);
    HoldOver({0, 0}, {6, 0});
    // Released off the field, close to the Books1 in column 7. An order wants that one, so the
    // item goes home instead of merging.
    Move(BoardHand::PixelOf({6, -1}));
    Release();
    Play(0.7);
    ExpectAtHome({0, 0});

    // A Books1 lies next door in column 3, but a slow drop does not look for partners nearby and
    // pushes Books3 aside.
    DragSlowly({0, 0}, {4, 0});
    EXPECT_EQ(KeyAt({4, 0}) + KeyAt({5, 0}), "Books1Books3");

    DragCell({4, 0}, {0, 0});
    Put("Books4", {2, 0});
    // The same aim at a neighbour, now quick: the drop on Books4 misses, and the item merges with
    // the Books1 beside it in column 3.
    HoldOver({0, 0}, {1, 0});
    Move(BoardHand::PixelOf({2, 0}));
    Release();
    Play(0.7);
    EXPECT_EQ(KeyAt({2, 0}) + KeyAt({3, 0}), "Books4Books2");
}

TEST_F(DropTest, TheLastOfAChainWarnsAndGoesBack) {
    OpenBoard({"Books1"});
    const std::string last = GIConfigProvider::GetCollection("Books").back()->key.ToString();
    Put(last, {2, 2});
    Put(last, {6, 2});
    DragCell({2, 2}, {6, 2});
    EXPECT_TRUE(Shows(Localize("field_max")));
    // Makes sure that the text exists, as the check above could otherwise be met by the bare key.
    EXPECT_NE(Localize("field_max"), "field_max");
    ExpectAtHome({2, 2});
}

TEST_F(DropTest, AMergeIntoAnUnknownTypeKeepsBothParents) {
    AllowError("Не найден конфиг предмета Books77");
    // The sheet has to change before the board opens. The first row that yields Books2 now yields
    // a type without a config; if the text were not found, replace would throw.
    std::string sheet = content.Read("balance", "QB Balance - Items");
    const std::string_view result = "TRUE,Books2,";
    content.Replace("balance", "QB Balance - Items", sheet.replace(sheet.find(result), result.size(), "TRUE,Books77,"));
    OpenBoard({"Books1,Books1"});
    DragCell({0, 0}, {1, 0});
    EXPECT_EQ(CountOf("Books1"), 2);
    ExpectAtHome({0, 0});
}

TEST_F(DropTest, ABlockRuleKeepsTheLastPair) {
    OpenBoard({"Books1,,Books1,,Books1,,Books1"});
    int refusals = 0;
    // The rule keeps two Books1. The first merge takes four down to two, so the second is refused
    // and calls back once.
    MergeController::Instance()->AddBlockMergeNode(
        std::make_shared<BlockMergeNode>(BlockMergeNode{{{1, "Books"}}, {kNoOwner, [&] { ++refusals; }}}));
    DragCell({0, 0}, {2, 0});
    DragCell({4, 0}, {6, 0});
    EXPECT_EQ(CountOf("Books1"), 2);
    EXPECT_EQ(refusals, 1);
}

TEST_F(DropTest, ADragGoesOnWithASwappedItemAndEndsWithARemovedOne) {
    OpenBoard({"Books1,,,Books2,,,Books3,,Books3"});
    HoldOver({0, 0}, {0, 3});
    // The held item still belongs to its home cell, so the swap happens there. The hand goes on
    // with the Books2 put in its place, which then merges with the one in column 3.
    GIMaster::SwapItem(ItemAt({0, 0}), GIData::Create({2, "Books"}, {0, 0}));
    Move(BoardHand::PixelOf({3, 0}));
    Release();
    Play(1);
    EXPECT_EQ(KeyAt({3, 0}), "Books3");

    HoldOver({3, 0}, {6, 0});
    // Removed while it glows over a partner. The drag has to end by itself, and the later release
    // must not touch the two Books3 that remain.
    GIMaster::Field()->RemoveItem(ItemAt({3, 0}));
    Play(0.5);
    EXPECT_FALSE(MotionController::Instance()->IsDragging());
    EXPECT_EQ(Glows(), 0);
    Release();
    EXPECT_EQ(CountOf("Books3"), 2);
}

TEST_F(DropTest, AfterAVisitToTheRoomADragIsHeardOnlyByTheBoardOnShow) {
    OpenBoard({"Books1,,,Books2"});
    // Leaves the board and comes back, so the drag below runs on a board opened a second time.
    SwitchScene();
    SwitchScene();
    HoldOver({0, 0}, {0, 3});
    GIMaster::SwapItem(ItemAt({0, 0}), GIData::Create({3, "Books"}, {0, 0}));
    Move(PixelOf(Wait("StorageButton")->Position()));
    Frames(3);
    Release();
    Play(0.7);
    EXPECT_EQ(CountOf("Books3"), 0);
    // One stored item, and no Books3 left on the board, show that the drop was handled once.
    EXPECT_EQ(InventoryController::Instance()->Data().StoredItems.size(), 1u);
}

TEST_F(DropTest, AMergeResultCanBeMergedAgainWhileItIsStillAppearing) {
    OpenBoard({"Books1,Books1,,,Books2"});
    // No time plays between these drags, so the Books2 just made is picked up at once and merged
    // into Books3, which is then dragged off in turn.
    for (const auto& [from, to] : {std::pair{Point{0, 0}, Point{1, 0}}, {Point{1, 0}, Point{4, 0}}}) {
        HoldOver(from, to);
        Release();
    }
    HoldOver({4, 0}, {4, 4});
    Release();
    Play(1);
    EXPECT_EQ(KeyAt({4, 4}), "Books3");
    EXPECT_TRUE(ItemAt({4, 4})->GetNode().IsActive());
    EXPECT_EQ(ItemAt({4, 4})->IconRenderer()->color.a, 1);
    ExpectAtHome({4, 4});
    // Search::All takes in inactive nodes too, so a ghost that was merely hidden would be found.
    EXPECT_THAT(World::FindAll<GIGhost>(Search::All), IsEmpty());
}

TEST_F(DropTest, TheHintPrefersFreeingALockedItemAndMovesOnWhenItsItemGoes) {
    OpenBoard({"Books1,Books1,Books2,Books2{#Locked},Books3"});
    const auto hinted = [] { return MergeController::Instance()->HintedItems(); };
    Play(3.1);
    // Both the Books1 and the Books2 pairs could merge; the second wins because one of its items
    // is locked.
    EXPECT_THAT(hinted(), UnorderedElementsAre(ItemAt({2, 0}), ItemAt({3, 0})));
    // Moving an item outside the hinted pair leaves the hint standing.
    DragCell({4, 0}, {8, 4});
    EXPECT_EQ(hinted().size(), 2u);

    GIMaster::Field()->RemoveItem(ItemAt({2, 0}));
    // The hint goes at once with its item, and the next pair is shown only after another wait.
    EXPECT_THAT(hinted(), IsEmpty());
    Play(3.1);
    EXPECT_THAT(hinted(), UnorderedElementsAre(ItemAt({0, 0}), ItemAt({1, 0})));
    // Picking up a hinted item ends the hint before anything is dropped.
    HoldOver({0, 0}, {0, 3});
    EXPECT_THAT(hinted(), IsEmpty());
}

} // namespace
} // namespace qb
