/*
 * Checks single lesson parts on a live board without running a whole lesson. The fixture stores
 * small XML nodes as resources, a helper builds one of them under the scene root, and the tests
 * call Init, and End where the release matters, around drags, taps and played time. Results are
 * read from the board and from controllers that outlive a part, such as the one that tells whether
 * clicks are held. The last test builds its part under the lesson controller's node instead.
 */
#include "board/input/selection_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "engine/scene/templates.hpp"
#include "mechanics/actions/action_module.hpp"
#include "support/board_test.hpp"
#include "tutorial/listeners/tutorial_listeners.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_disablers.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {
namespace {

/// Step parts on the real board, started and ended by hand.
class LessonPartsTest : public BoardTest {
protected:
    void SetUp() override {
        const std::pair<const char*, const char*> parts[] = {
            {"Column", R"(<TutorialShadowAlotOfObject column="1"/>)"},
            {"All", "<TutorialDesablerAllShadow/>"},
            {"Item", R"(<TutorialDisablerAllExceptItem itemKey="Toolbox1"/>)"},
            {"Merge", R"(<TutorialTaskMergeDisabler notMergableItems="Tools1" hintText="tutorial/FirstMerge/2"/>)"},
            {"Storage", R"(<TutorialBlockInventorysListner itemToCreate="Tools2"/>)"},
            {"Found", R"(<TutorialArrowClicker target="@Search"/>
                <Node name="Search"><TutorialSercherGIWithModule moduleType="Sell" checkConfig="true"/></Node>)"},
        };
        // The wrapping Node carries the component itself, so GetComponent on the instantiated root
        // finds it; in "Found" the searcher sits on a child that the clicker names as its target.
        for (const auto& [name, component] : parts)
            SetResource(fmt::format("Probe/{}", name), fmt::format("<Node>{}</Node>", component));
    }
    template <class T>
    static Ref<T> Make(std::string_view name) {
        return Instantiate(LoadTemplate(fmt::format("Probe/{}", name)), Ref(World::SceneRoot()))
            ->template GetComponent<T>();
    }
    // Asks the shared controller, not the part, so a hold left by one part would show up in the
    // check of the next.
    static bool Holds() { return TutorialController::Instance()->BlocksClick(); }
};

TEST_F(LessonPartsTest, ACoverWhoseStepEndsInTheFrameItBeganIsNeverMade) {
    OpenBoard({"Tools1,Toolbox1"});
    for (const std::string_view part : {"Column", "All", "Item"}) {
        const auto blocker = Make<ITutorialStateInit>(part);
        // No time is played between Init and End, so both fall in one frame; the Play after them
        // gives a late cover its chance to appear.
        blocker->Init();
        EXPECT_TRUE(Holds()) << part;
        blocker->End();
        Play(1);
        EXPECT_FALSE(FindNode("Hole")) << part;
        EXPECT_FALSE(Holds()) << part;
        TapCell({0, 0});
        EXPECT_EQ(SelectionController::Instance()->Selected(), ItemAt({0, 0})) << "taps reach the board again";
    }
}

TEST_F(LessonPartsTest, ARefusedMergeExplainsItselfEveryTime) {
    OpenBoard({"Tools1,,Tools1"});
    const auto blocker = Make<TutorialTaskMergeDisabler>("Merge");
    blocker->Init();
    for (int refusal = 1; refusal <= 2; ++refusal) {
        DragCell({0, 0}, {2, 0});
        Play(1);
        EXPECT_EQ(KeyAt({2, 0}), "Tools1");
        const auto& hint = TutorialHintController::Instance().Hint();
        ASSERT_TRUE(hint) << "refusal " << refusal;
        EXPECT_TRUE(hint->IsShown()) << "refusal " << refusal;
        // Hidden by hand so that the second round can only pass if the second refusal shows the
        // hint again.
        hint->Hide();
        Play(1);
        // A refused item may come to rest on cell 1 instead of going home to cell 0. Either way it
        // must be on cell 0 for the next drag; if it is there already, this drag goes from 0 to 0.
        DragCell(KeyAt({0, 0}).empty() ? Point{1, 0} : Point{0, 0}, {0, 0});
    }
    blocker->End();
    // The same drag that was refused twice now merges the two Tools1 into Tools2, so End lifted
    // the ban.
    DragCell({0, 0}, {2, 0});
    EXPECT_EQ(KeyAt({2, 0}), "Tools2");
}

TEST_F(LessonPartsTest, AnItemMadeWhileTheStorageIsOpenCountsOnceItCloses) {
    OpenBoard({"Tools1,Tools1,Tea1"});
    const auto listener = Make<TutorialBlockInventorysListner>("Storage");
    int done = 0;
    // Subscribed before Init, so an action raised during Init would be counted too.
    listener->OnAction.Subscribe(kNoOwner, [&] { ++done; });
    listener->Init();
    GIMaster::Field()->RemoveItem(ItemAt({2, 0}));
    Play(0.5);
    Tap("StorageButton");
    Play(1);
    // Without an open window, the zero count below would prove nothing.
    ASSERT_TRUE(InventoryController::Instance()->IsWindowActive());
    Put("Tools2", {3, 0});
    EXPECT_EQ(done, 0);
    Tap("InventoryWindow/Close");
    Play(1);
    ASSERT_FALSE(InventoryController::Instance()->IsWindowActive());
    EXPECT_EQ(done, 1);
}

// A hand that a search puts on a board item keeps it there: no Sell, no storing; when it goes all the same, the hand
// goes to what the search finds next.
TEST_F(LessonPartsTest, AnItemThatASearchPointsAtStaysAndTheNextIsFoundWhenItGoes) {
    OpenBoard({"Tools1,,Tools1"});
    // Among the lessons, which keep what their parts point at.
    const auto clicker = Instantiate(LoadTemplate("Probe/Found"), Ref(TutorialController::Instance()->GetNode()))
                             ->GetComponent<TutorialArrowClicker>();
    clicker->Init();
    const auto pointed = clicker->PointedItems();
    ASSERT_EQ(pointed.size(), 1u);
    // Both items have the key Tools1, so the successor is told apart by reference, not by key.
    const Ref<GameItem> first = pointed.front();
    const Point cell = first->Coordinates();
    TapCell(cell);
    Play(0.5);
    EXPECT_FALSE(CanTap("Actions/Sell/Button"));
    Store(cell);
    EXPECT_TRUE(IsOnBoard(first) && ItemAt(cell) == first) << "the storage took it";

    GIMaster::Field()->RemoveItem(first);
    // Asked with no time played since the removal, so the search has to answer for the board as it
    // is now.
    const auto next = clicker->PointedItems();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(IsOnBoard(next.front()) && next.front() != first);
    clicker->End();
    TapCell(next.front()->Coordinates());
    Play(0.5);
    EXPECT_TRUE(CanTap("Actions/Sell/Button")) << "the step is over";
}

} // namespace
} // namespace qb
