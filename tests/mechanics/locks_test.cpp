/*
 * Covers what keeps an item from being used freely: webs, crates and bubbles. Each test lays out a
 * board in the items' text form, acts through drags and panel buttons, then reads the item's
 * state, the buttons offered and the crystals left. Reopening the board or skipping time shows
 * what is saved and what goes on while the player is away. The bubble tests also rewrite the merge
 * balance, so that chance plays no part in the outcome.
 */
#include "content/localization/localization.hpp"
#include "engine/ui/button.hpp"
#include "mechanics/bubble/bubble_controller.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/tesla/tesla_box.hpp"
#include "support/sounds_heard.hpp"

namespace qb {
namespace {

const std::string kCrate = "Tools2{#Locked|BlockVisible:1}";

class LockedTest : public MechanicsTest {
protected:
    // The cell must hold an item with a lock module, as neither is checked for null.
    static int SkinAt(Point cell) { return ItemAt(cell)->Data()->GetModule<ModuleDatas::Locked>()->randomSkin; }
};

TEST_F(LockedTest, AMergeBreaksOnlyTheCratesAroundItForGood) {
    // The last string is row 0. The merge at {1, 0} reaches the crates at {0, 1}, {1, 1} and {2,
    // 0}, while the one at {3, 1} is two columns away and must stay whole.
    OpenBoard({kCrate + "," + kCrate + ",," + kCrate, "Tools1,Tools1," + kCrate + ",,,,Tools2"});
    const int skin = SkinAt({3, 1});
    DragCell({6, 0}, {3, 1});
    EXPECT_EQ(KeyAt({6, 0}), "Tools2") << "a crate accepts nothing";
    Select({3, 1});
    EXPECT_FALSE(Offers("Locked") || Offers("Ads") || Offers("Sell"));

    DragCell({0, 0}, {1, 0});
    // The board is read again from the save, so both the broken crates and the untouched crate's
    // skin must have been stored.
    ReopenBoard();
    for (const Point cell : {Point{0, 1}, {1, 1}, {2, 0}}) {
        EXPECT_TRUE(ItemAt(cell)->IsLocked() && !ItemAt(cell)->IsHardLocked()) << cell.ToString();
    }
    EXPECT_TRUE(ItemAt({3, 1})->IsHardLocked());
    EXPECT_EQ(SkinAt({3, 1}), skin);
}

TEST_F(LockedTest, AWebHoldsItsItemUntilItsEqualIsMergedIntoIt) {
    // A price of -1 leaves the web with neither a crystal nor an advertisement button, so a merge
    // is the only way tried here.
    OpenBoard({"Tools1{#Locked|Price:-1},,,Tools1"});
    DragCell({0, 0}, {3, 0});
    Select({0, 0});
    EXPECT_EQ(ItemsCount(), 2);
    EXPECT_FALSE(Offers("Locked") || Offers("Ads"));

    // The direction matters: the webbed item cannot be dragged onto its equal, but it accepts the
    // free one, and the result has no web.
    DragCell({3, 0}, {0, 0});
    EXPECT_EQ(KeyAt({0, 0}), "Tools2");
    EXPECT_FALSE(ItemAt({0, 0})->IsLocked());
}

// A drag on an item that may not move is not lost: the item shakes at once, a tap is heard, and a hint says how the
// web or the crate comes off.
TEST_F(LockedTest, AHeldItemAnswersADragWithAShakeASoundAndTheWayToFreeIt) {
    OpenBoard({"Tools1{#Locked|Price:-1},," + kCrate});
    const struct {
        Point cell;
        const char* hint;
    } held[] = {{{0, 0}, "item/lock/drag"}, {{2, 0}, "item/lock/info"}};
    for (const auto& [cell, hint] : held) {
        SCOPED_TRACE(hint);
        const test::SoundsHeard sounds;
        const Node& icon = ItemAt(cell)->IconRenderer()->GetNode();
        HoldOver(cell, {1, 0});
        EXPECT_EQ(std::ranges::count(sounds.Names(), "tap"), 1) << "one tap, in the same frame";
        bool shook = false;
        // Looks at ten frames and keeps any sideways shift it finds, because a shaking icon can be
        // back at zero in a single frame.
        for (int frame = 0; frame < 10; ++frame, Frames(1)) shook |= icon.LocalPosition().x != 0;
        EXPECT_TRUE(shook);
        EXPECT_TRUE(Shows(Localize(hint)));
        Release();
        Play(2);
        EXPECT_EQ(ItemAt(cell)->Coordinates(), cell);
    }
}

TEST_F(LockedTest, CrystalsOrAnAdvertisementClearAWeb) {
    // The wallet of 10 pays for the first web and keeps 3, which is too little for the last one at
    // 4.
    OpenBoard({"Tools1{#Locked|Price:7},Tools2{#Locked},Tools3{#Locked|Price:4}"});
    SetCrystals(10);
    Act({0, 0}, "Locked");
    EXPECT_EQ(Crystals(), 3);
    Frames(2);
    EXPECT_TRUE(Offers("Sell"));
    EXPECT_FALSE(Offers("Ads"));
    DragCell({0, 0}, {0, 3});
    EXPECT_EQ(KeyAt({0, 3}), "Tools1");

    Act({1, 0}, "Ads");
    WatchAd();
    EXPECT_FALSE(ItemAt({1, 0})->IsLocked());

    // The purchase fails for want of one crystal, so both the web and the wallet must stay as they
    // were.
    Act({2, 0}, "Locked");
    EXPECT_TRUE(ItemAt({2, 0})->IsLocked());
    EXPECT_EQ(Crystals(), 3);
}

class BubbleTest : public MechanicsTest {
protected:
    // Lifts the first room's limit so that merges can give bubbles at once. A test that needs the
    // limit sets the constant again before it opens the board.
    BubbleTest() { SetConstant("BubbleStartSpawnAfterTaskOnFirstRoom", "0"); }

    static int Bubbles() {
        return static_cast<int>(std::ranges::count_if(GIMaster::Field()->AllItems(), &GameItem::IsBubbled));
    }
    /// Far from the test's other items, and from the earlier pairs.
    void MergeAPair() {
        // Starts at -3, so the pairs land in columns 0, 3 and 6, in rows 4 and 5.
        m_Column += 3;
        Put("Tools2", {m_Column, 5});
        Put("Tools2", {m_Column, 4});
        DragCell({m_Column, 5}, {m_Column, 4});
    }

private:
    int m_Column = -3;
};

TEST_F(BubbleTest, MergesGiveThemOnlyWhileFewAreOnTheBoard) {
    // The bubble laid on the board counts towards the limit of 2. Two merges with a certain bonus
    // therefore add only one, and opening a bubble makes room for the next.
    SetConstant("max_value_ads_bubble", "2");
    OpenBoard({"Tea2{#Bubble|Price:1}"});
    Balance<ModuleConfigs::Merge>("Tools2").bonusChance = 1;
    MergeAPair();
    MergeAPair();
    EXPECT_EQ(Bubbles(), 2);

    Act({0, 0}, "Bubble");
    EXPECT_EQ(Bubbles(), 1);
    MergeAPair();
    EXPECT_EQ(Bubbles(), 2);
}

TEST_F(BubbleTest, ANewPlayerGetsNone) {
    SetConstant("BubbleStartSpawnAfterTaskOnFirstRoom", "1");
    OpenBoard({"Tea2"});
    Balance<ModuleConfigs::Merge>("Tools2").bonusChance = 1;
    MergeAPair();
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(BubbleTest, ATesterGetsEveryCandidateWithATenthOfItsLife) {
    OpenBoard({"Tea2"});
    TestingFlags::SetValue("LotsOfAmountBubble", true);
    TestingFlags::SetValue("FastBubbles", true);
    auto& merge = Balance<ModuleConfigs::Merge>("Tools2");
    // With no chance of a bonus, both candidates can appear only through the first flag. The
    // second flag cuts their 50 seconds to 5, which the skip below uses up.
    merge.bonusChance = 0;
    merge.bonusMergeResult.assign(2, {ParsingExtentions::ParseGIData("Tea3{#Bubble|Time:50}"), 0});
    MergeAPair();
    EXPECT_EQ(Bubbles(), 2);
    Skip(5);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(BubbleTest, ItsItemMergesOnlyOnceOpenedAndThenWithTheRaisedChance) {
    SetConstant("bubble_inc_chance_value", "1");
    OpenBoard({"Tools2{#Bubble|Price:6},,,Tools2"});
    Balance<ModuleConfigs::Merge>("Tools2").bonusChance = 0;
    // A bubbled item may be moved, but dropping it on its equal does not merge them: both are
    // still there and the bubble is now at {3, 0}.
    DragCell({0, 0}, {3, 0});
    ASSERT_EQ(CountOf("Tools2"), 2);
    ASSERT_TRUE(ItemAt({3, 0})->IsBubbled());

    SetCrystals(6);
    Act({3, 0}, "Bubble");
    EXPECT_EQ(Crystals(), 0);
    const GameItemList pair = GIMaster::Field()->AllItems();
    // The type's own chance is 0, so the bubble that this merge gives comes from the raise of 1
    // that the opened item brings.
    DragCell(pair[0]->Coordinates(), pair[1]->Coordinates());
    EXPECT_EQ(Bubbles(), 1);
}

TEST_F(BubbleTest, ItBurstsIntoItsRestWhetherThePlayerIsThereOrAway) {
    OpenBoard({"Beehive1{#Bubble|Time:100|InBubble:Coin1},Tools2{#Bubble|Time:230|InBubble:Coin2}"});
    // After 200 seconds the first bubble, with 100, has burst, and the second, with 230, has 30
    // left. Those run out below while it is selected, so the panel must drop its button too.
    ReopenBoard(200);
    EXPECT_EQ(KeyAt({0, 0}), "Coin1");
    EXPECT_EQ(KeyAt({1, 0}), "Tools2");
    EXPECT_EQ(ItemsCount(), 2) << "the hive must not have worked on its way out";

    Select({1, 0});
    Skip(30);
    EXPECT_EQ(KeyAt({1, 0}), "Coin2");
    EXPECT_FALSE(Offers("Bubble"));
}

TEST_F(BubbleTest, WhatBurstWhileAwayLeavesNothingOfItselfAtWork) {
    OpenBoard({"Chest2,Tesla1{#Bubble|Time:100|InBubble:Coin1}"});
    Act({0, 0}, "Chest");
    // Puts a running Tesla inside the bubble by hand, with far more time left than the player is
    // away. Once it has burst into a coin, the chest beside it must run at plain speed.
    auto& tesla = *ItemAt({1, 0})->Data()->GetOrAddModule<ModuleDatas::Tesla>();
    tesla.activated = true;
    tesla.lifeTimer = std::make_shared<RefSkipableTimer>(7200);
    ReopenBoard(200);
    EXPECT_EQ(KeyAt({1, 0}), "Coin1");
    EXPECT_EQ(BoxAt<GIBox::Chest>({0, 0})->SpeedUpMultiplyer(), 1);
}

TEST_F(BubbleTest, ItsButtonDoesNothingOnceATimerHasTakenItsItem) {
    OpenBoard({"Tools2{#Bubble|Price:6}"});
    SetCrystals(6);
    Select({0, 0});
    // The button is held on to before its item goes, so that a click can still arrive afterwards.
    // It must not take the crystals.
    const Ref<Button> open = FindNode("Actions/Bubble/Button")->GetComponent<Button>();
    GIMaster::Field()->RemoveItem(ItemAt({0, 0}));
    open->OnClick();
    EXPECT_EQ(Crystals(), 6);
}

TEST_F(BubbleTest, APricelessOneWaitsForTheAdvertisementThatOpensIt) {
    OpenBoard({"Tools1"});
    Put("Tools2{#Bubble|Price:0|Time:2}", {1, 0});
    Select({1, 0});
    EXPECT_FALSE(Offers("Bubble"));
    // The advertisement takes longer than the bubble's 2 seconds, so the item survives only if the
    // bubble's time does not run out meanwhile.
    Act({1, 0}, "Ads");
    WatchAd();
    EXPECT_EQ(KeyAt({1, 0}), "Tools2");
    EXPECT_EQ(Bubbles(), 0);
}

} // namespace
} // namespace qb
