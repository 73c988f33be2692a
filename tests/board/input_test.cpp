/*
 * Sends taps and drags through the input controllers and checks which object, if any, reacts. The
 * ray-click and burst tests build a small scene from markup, while the others open a real board
 * and read its selection. Controllers made by a test must be linked by hand before the first tap.
 */
#include "board/input/ray_click_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/merge_effects.hpp"
#include "engine/input/collider.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

class BoardInputTest : public BoardTest {};

struct Clickable : Component, IRayClickable {
    void AtRayClick() override { ++clicks; }
    bool IsRayClickEnable() const override { return isEnabled; }
    RayClickOrder GetRayClickOrder() const override { return order; }

    RayClickOrder order;
    bool isEnabled = true;
    int clicks = 0;
};

// Blocks clicks for as long as it exists, so a tap that still works must come from an exception.
struct Blocker : BaseController, IInputBlocker {
    bool BlocksClick() const override { return true; }
};

Ref<Clickable> AddClickable(RayClickOrder order) {
    const Ref<Node> node = World::SceneRoot().AddChild("Clickable");
    // The nodes are not moved, so all the colliders cover the same area and only order and
    // isEnabled decide who gets the click.
    node->AddComponent<BoxCollider>()->size = {4, 4};
    const Ref<Clickable> clickable = node->AddComponent<Clickable>();
    clickable->order = order;
    return clickable;
}

TEST_F(BoardInputTest, AClickGoesToTheFrontMostEnabledObjectAndADragToNone) {
    OpenScene("<Node name='Input'><InputController/><RayClickMaster/></Node>");
    World::Find<InputController>()->LinkControllers(World::FindAll<BaseController>());
    // The layer is compared before the order, so 9 in layer 0 loses to 0 in layer 1. Between the
    // equal front and twin the one added first wins, and the disabled object in layer 2 does not
    // swallow the click.
    const auto behind = AddClickable({.layer = 0, .order = 9});
    const auto front = AddClickable({.layer = 1, .order = 0});
    const auto twin = AddClickable({.layer = 1, .order = 0});
    AddClickable({.layer = 2, .order = 0})->isEnabled = false;

    Tap(PixelOf({0, 0}));
    Drag(PixelOf({-1, 0}), PixelOf({1, 0}));
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(behind->clicks + twin->clicks, 0);
}

TEST_F(BoardInputTest, WhileInputIsBlockedOnlyExceptedItemsCanBeTapped) {
    OpenBoard({"Books1,Books2"});
    const auto selection = SelectionController::Instance();
    selection->LinkControllers({World::SceneRoot().AddChild("Blocker")->AddComponent<Blocker>()});
    // Books2 is added twice and removed once, and must still be excepted: one removal undoes one
    // addition.
    selection->AddItemToIgnoreBlockClick({{2, "Books"}, {2, "Books"}});
    selection->RemoveItemToIgnoreBlockClick({{2, "Books"}});

    // The blocked item is tapped last, so if that tap got through, the selection would read
    // Books1.
    TapCell({1, 0});
    TapCell({0, 0});
    EXPECT_EQ(State()["selected"].AsText(), "Books2");
}

TEST_F(BoardInputTest, TheTapThatClosesAWindowDoesNotReachTheItemBehindIt) {
    OpenBoard({"Books1"});
    FillFreeCells("Books8");
    Tap("Counters/Xp");
    Play(0.4);
    DragCell({5, 3}, {4, 3});
    // This is the cell of Books1, so a tap that went through the window would leave that item
    // selected.
    TapCell({0, 0});
    WaitGone("LevelUpWindow");
    EXPECT_FALSE(SelectionController::Instance()->Selected());
}

TEST_F(BoardInputTest, ABurstTellsOfItsEndOnceAndIsReused) {
    OpenScene("<Node name='Bursts'><MergeEffectsPool mergeEffectPrefab='Board/MergeBurst'/></Node>");
    const auto pool = World::Find<MergeEffectsPool>();
    pool->Init();
    int ends = 0;
    const Ref<MergeAnimation> burst = pool->PopItem({});
    burst->AnimationPlayed = {kNoOwner, [&] { ++ends; }};
    Play(0.5);
    // The finished burst is back in the pool and is handed out again. Its second run must not call
    // the earlier listener, so ends stays at 1.
    EXPECT_EQ(pool->PopItem({}), burst);
    Play(0.5);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace qb
