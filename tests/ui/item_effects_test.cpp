/*
 * Plays the board's item effects on a small live board and checks what they leave behind:
 * visibility, scale, draw order, position and lifetime. The fixture opens a board whose first and
 * third cells hold items and keeps the first item and its icon, which the tests then work on. Each
 * test starts an effect, lets game time pass with Play, Frames or a drag, and looks at the result,
 * so the lengths played decide which phase of the effect is seen.
 */
#include "board/effects/bubble_tween_creator.hpp"
#include "board/effects/merge_create_tween_builder.hpp"
#include "board/effects/new_item_hightlight.hpp"
#include "board/effects/tweener_master.hpp"
#include "board/field/gi_ghost.hpp"
#include "support/board_test.hpp"
#include "ui/effects/currency_fly_tween_builder.hpp"
#include "ui/effects/lightning_tween_builder.hpp"

namespace qb {
namespace {

class ItemEffectsTest : public BoardTest {
protected:
    void SetUp() override {
        OpenBoard({"Tools1,,Tools2"});
        item = ItemAt({0, 0});
        icon = item->IconRenderer();
    }

    Ref<GameItem> item;
    Ref<SpriteRenderer> icon;
};

TEST_F(ItemEffectsTest, AMergeEndsWellEvenIfItsGhostsAreDestroyedOnTheWay) {
    AllowError("кто-то убил");
    const auto drag = GIGhost::CreateGhost(item), placed = GIGhost::CreateGhost(item);
    World::Find<MergeCreateTweenBuilder>()->BuildTweeen(drag->IconRenderer(), placed->IconRenderer(), item);
    // One ghost goes while the merge is still running, so the tween loses a target midway. The
    // item, hidden meanwhile, must still come back at full scale, and the other ghost's icon must
    // be switched off.
    drag->Destroy();
    Frames(2);
    EXPECT_FALSE(item->GetNode().IsActive());
    Play(0.7);
    EXPECT_TRUE(item->GetNode().IsActive());
    EXPECT_EQ(item->GetNode().LocalScale(), Vec2{1});
    EXPECT_FALSE(placed->IconRenderer()->GetNode().IsActive());
}

TEST_F(ItemEffectsTest, AFlyingItemIsOverTheOthersUntilItHasLandedInDust) {
    const int order = icon->sortingOrder;
    const Vec2 landing = item->Position() + Vec2{10, 5};
    TweenerMaster::TweenerGIFly()->CreateFlyTween(item, item->Position(), landing);
    // At 0.3 s the item is still in the air; at 0.7 s it has landed and its old draw order is
    // back.
    Play(0.3);
    EXPECT_GT(icon->sortingOrder, order);
    Play(0.4);
    EXPECT_EQ(icon->sortingOrder, order);
    EXPECT_NEAR(glm::distance(item->Position(), landing), 0, 0.001);
    EXPECT_TRUE(World::Find<DropFog>());
    Play(0.6);
    EXPECT_EQ(TweenerMaster::DropFogCreator()->Pool().ActiveCount(), 1);
}

TEST_F(ItemEffectsTest, ABurstBubbleLeavesNothingBehindEvenWhenCutShort) {
    const auto bubbles = World::Find<BubbleTweenCreator>();
    const auto unlocked = bubbles->CreateBubbleEffect(item);
    Play(0.5);
    bubbles->UnlockBubble(item, unlocked);
    Play(0.5);
    // The handle is never reassigned: it turns false because the bubble it refers to has been
    // destroyed.
    EXPECT_FALSE(unlocked);
    EXPECT_EQ(icon->GetNode().LocalScale(), Vec2{1});
    EXPECT_EQ(icon->color.a, 1);

    const auto popped = bubbles->CreateBubbleEffect(item);
    const auto ghost = GIGhost::CreateGhost(item);
    bubbles->PopFromBubble(ItemAt({2, 0}), ghost, popped);
    // Killed before a single frame has passed, the tween never reaches its normal end, yet both
    // the bubble and the ghost must be gone.
    popped->bubbleTween.Kill();
    Frames();
    EXPECT_FALSE(popped || ghost);
}

TEST_F(ItemEffectsTest, ANewItemsHighlightGoesWithADragOrAfterAWhile) {
    const auto dragged = NewItemHightlight::Create(item->GetNode());
    const auto left = NewItemHightlight::Create(ItemAt({2, 0})->GetNode());
    Play(1);
    // The middle cell is empty, so this is a plain move, with no merge.
    DragCell({0, 0}, {1, 0});
    EXPECT_FALSE(dragged);
    EXPECT_TRUE(left);
    Play(4);
    EXPECT_FALSE(left);
}

TEST_F(ItemEffectsTest, HiddenLightningEasesItsProducerBackWithoutAJump) {
    const auto lightning = Instantiate<LightningTweenBuilder>("Effects/Lightning", item->GetNode());
    lightning->BuildTween(icon->GetNode(), true);
    Play(0.6);
    const Vec2 scale = icon->GetNode().LocalScale();
    lightning->SetVisible(false);
    // A scale above 1 proves that the icon was caught in mid-pulse. With no frame played since the
    // hiding, the exact comparison below would show any snap.
    EXPECT_GT(scale.x, 1);
    EXPECT_EQ(icon->GetNode().LocalScale(), scale);
    Play(0.6);
    EXPECT_EQ(icon->GetNode().LocalScale(), Vec2{1});
}

TEST_F(ItemEffectsTest, CurrencyIsAtItsCounterAtTheReachTime) {
    const auto builder = World::Find<CurrencyFlyTweenBuilder>();
    const auto coin = GIGhost::CreateGhost(item);
    // The second item stands in for the currency's counter.
    Node& counter = ItemAt({2, 0})->GetNode();
    builder->BuildFlyTween(coin->GetNode(), coin->IconRenderer(), counter);
    // The extra frame lets the update that completes the arrival run.
    Play(builder->ReachTime() + kFrameSeconds);
    EXPECT_NEAR(glm::distance(coin->GetNode().Position(), counter.Position()), 0, 0.01);
    EXPECT_GT(coin->IconRenderer()->color.a, 0.5f);
}

} // namespace
} // namespace qb
