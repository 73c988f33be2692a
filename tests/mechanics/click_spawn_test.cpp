/*
 * Tests producers that hand out items for energy and charges, and the ways they win charges back:
 * time, crystals, advertisements and skipped time. Most tests put one producer at the origin,
 * spend its last charge through a normal use so that the refill begins, and then compare its
 * amount. Others cover what a producer gives, from a queue, a pool or weighted cohorts, and what
 * is left once it is spent. Reopening the board with a time offset stands for time away.
 */
#include "board/model/special_spawn.hpp"
#include "mechanics/click_spawn/click_spawn_controller.hpp"
#include "mechanics/mechanics_test.hpp"

namespace qb {
namespace {

constexpr Point kProducer{0, 0};

// Toolbox1 holds 24 charges, and wins all of them back in 2700 seconds.
class ClickSpawnTest : public MechanicsTest {
protected:
    static std::shared_ptr<GIBox::ClickSpawn> Producer() { return BoxAt<GIBox::ClickSpawn>(kProducer); }

    void OpenWithEmptyProducer() {
        OpenBoard({"Toolbox1"});
        Drain();
    }
    // Goes through a real use rather than setting zero, so emptying has its normal effects. It
    // therefore also costs energy and leaves the produced item on the board, which later item
    // counts must include.
    void Drain() {
        Producer()->Data().contains = 1;
        Use(kProducer);
    }
};

TEST_F(ClickSpawnTest, ASecondTapSpendsEnergyAndAChargeOnAnItem) {
    OpenBoard({"Toolbox1"});
    const int energy = Energy();
    // The first tap only selects the producer, so nothing is produced yet.
    TapCell(kProducer);
    EXPECT_EQ(ItemsCount(), 1);

    TapCell(kProducer);
    EXPECT_TRUE(KeyAt({1, 0}).starts_with("Tools"));
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(Producer()->Amount(), 23);

    // On a full board the tap must take neither energy nor a charge.
    FillFreeCells("Tree1");
    TapCell(kProducer);
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(Producer()->Amount(), 23);
}

TEST_F(ClickSpawnTest, ATestersProducerKeepsItsCharges) {
    OpenBoard({"Toolbox1"});
    TestingFlags::SetValue("InfinityAutoSpawn", true);
    Use(kProducer, 2);
    EXPECT_EQ(ItemsCount(), 3);
    EXPECT_EQ(Producer()->Amount(), 24);
}

TEST_F(ClickSpawnTest, WithoutEnergyItOpensTheWindowAndGivesNothing) {
    OpenBoard({"Toolbox1"});
    EnergyCurrencyController::Instance()->SetValue(0);
    Use(kProducer);
    EXPECT_EQ(ItemsCount(), 1);
    EXPECT_FALSE(State()["window"].IsNull());
}

TEST_F(ClickSpawnTest, RefillsWhilePlayingAndThePanelFollows) {
    // The refill shrinks to 2700 * 0.01 = 27 seconds, so it is still pending after 25 and done
    // after 29.
    SetConstant("FirstRoomSpeedUp", "0.01");
    OpenWithEmptyProducer();
    Skip(25);
    EXPECT_EQ(Producer()->Amount(), 0);
    EXPECT_TRUE(Offers("ClickSpawn"));

    Skip(4);
    EXPECT_EQ(Producer()->Amount(), 24);
    EXPECT_FALSE(Producer()->GetActiveTimer());
    EXPECT_FALSE(Offers("ClickSpawn") || Offers("Ads"));
}

TEST_F(ClickSpawnTest, CreditsTimeAwayButNeverAClockThatWentBack) {
    OpenWithEmptyProducer();
    // The clock goes back an hour, which must neither credit nor break the timer. The next
    // reopening makes up that hour and adds a full refill of 2700 seconds.
    ReopenBoard(-3600);
    EXPECT_EQ(Producer()->Amount(), 0);

    ReopenBoard(3600 + 2700);
    EXPECT_EQ(Producer()->Amount(), 24);
}

TEST_F(ClickSpawnTest, CrystalsRefillItOnlyWhenThereAreEnough) {
    OpenWithEmptyProducer();
    // A refill costs 54, so 60 crystals leave 6. The second attempt cannot be paid and must change
    // neither the crystals nor the charges.
    SetCrystals(60);
    Act(kProducer, "ClickSpawn");
    EXPECT_EQ(Crystals(), 6);
    EXPECT_EQ(Producer()->Amount(), 24);

    Drain();
    Act(kProducer, "ClickSpawn");
    EXPECT_EQ(Crystals(), 6);
    EXPECT_EQ(Producer()->Amount(), 0);
}

TEST_F(ClickSpawnTest, AnAdvertisementRefillsIt) {
    OpenWithEmptyProducer();
    Act(kProducer, "Ads");
    WatchAd();
    EXPECT_EQ(Producer()->Amount(), 24);
    EXPECT_EQ(ClickSpawnController::Instance()->Data().currentValueAdsViewed, 1);
}

TEST_F(ClickSpawnTest, TheRestoreServiceAllowsTwoAdvertisementsUntilItsVersionChanges) {
    SetFlag("RestoreClickSpawnMethod", "1");
    OpenWithEmptyProducer();
    for (int ad = 0; ad < 2; ++ad) {
        Act(kProducer, "Ads");
        WatchAd();
        // With this method an advertisement gives 12 charges, half of the 24. Draining then cuts
        // the amount to one and spends it, so the second advertisement starts from zero again.
        EXPECT_EQ(Producer()->Amount(), 12);
        Drain();
    }
    EXPECT_FALSE(Offers("Ads"));
    ReopenBoard();
    EXPECT_FALSE(Producer()->AnableAds());

    // A new version clears the used-up allowance, which the plain reopening above had kept.
    SetConstant("ClickSpawnRestoreVersion", "1");
    ReopenBoard();
    EXPECT_TRUE(Producer()->AnableAds());
}

TEST_F(ClickSpawnTest, AnAdvertisementGrantsNothingToAnItemThatHasGone) {
    OpenWithEmptyProducer();
    Act(kProducer, "Ads");
    // The producer disappears while the advertisement is running, so the reward finds no item and
    // the view is not counted.
    GIMaster::Field()->RemoveItem(ItemAt(kProducer));
    WatchAd();
    EXPECT_EQ(ClickSpawnController::Instance()->Data().currentValueAdsViewed, 0);
}

TEST_F(ClickSpawnTest, ADropQueueComesFirstAndItsGroupsSizeTheRefills) {
    OpenBoard({"Toolbox1"});
    auto& state = Producer()->Data();
    state.dropQueue = ParsingExtentions::ParseGIDataList({"Tree3", "Tea1", "Tea1", "Tea1", "Tea1"});
    // The first refill adds 1, the size of the single group. The second has no group left and adds
    // 4, while four Tea1 are still queued, instead of the usual 24.
    state.m_DropQueueAmount = {{1}};
    Drain();
    EXPECT_EQ(KeyAt({1, 0}), "Tree3");

    Producer()->SkipTime(2700);
    EXPECT_EQ(Producer()->Amount(), 1);
    Producer()->SkipTime(2700);
    EXPECT_EQ(Producer()->Amount(), 1 + 4);
}

TEST_F(ClickSpawnTest, AQueuedItemThatNoTileAcceptsStaysInTheQueue) {
    // Refuses every cell for every item, so a queued item has nowhere to go even though the board
    // has room.
    struct ClosedTiles : BaseController, ISpecialTiles {
        bool ValidateAbleToBeingThisPoint(Point, const GIKey&) override { return false; }
        bool ValidateSpecialTiles(const Ref<GameItem>&, Point) override { return false; }
        std::shared_ptr<Sprite> SpecialTileSprite(Point) override { return nullptr; }
    };
    OpenBoard({"Toolbox1"});
    GIMaster::Field()->LinkControllers({FindNode("Controllers")->AddComponent<ClosedTiles>()});
    Producer()->Data().dropQueue = ParsingExtentions::ParseGIDataList({"Tree3"});
    const int energy = Energy();
    Use(kProducer);
    // The failed use must be free of cost, and the Tree3 must still be at the head of the queue.
    EXPECT_EQ(Energy(), energy);
    EXPECT_EQ(Producer()->Amount(), 24);
    EXPECT_EQ(Producer()->Data().dropQueue.value().at(0)->key.ToString(), "Tree3");
}

TEST_F(ClickSpawnTest, ASpentProducerEndsAsItsTypeSays) {
    OpenBoard({"Tree1"});
    // The rounds need an empty board, because the counts include the item that Drain produces: 1
    // when the producer is destroyed, 2 when Tea2 replaces it, and 3 when two items do.
    GIMaster::Field()->RemoveItems(GIMaster::Field()->AllItems());
    auto& balance = Balance<ModuleConfigs::ClickSpawn>("PigBank1");
    balance.destroyResult = {{GIData::Create({2, "Tea"}), 1}, {GIData::Create({3, "Tea"}), 0}};
    const std::tuple<GIDestroyType, std::string, int> cases[]{{GIDestroyType::Destroy, "", 1},
                                                              {GIDestroyType::Transform, "Tea2", 2},
                                                              {GIDestroyType::ManyTransform, "Tea2", 3}};
    for (const auto& [type, left, count] : cases) {
        // The type is set before the producer is put down, and the board is cleared after each
        // round so that counts do not carry over.
        balance.destroyType = type;
        Put("PigBank1", kProducer);
        Drain();
        Play(1);
        EXPECT_EQ(KeyAt(kProducer), left);
        EXPECT_EQ(ItemsCount(), count);
        GIMaster::Field()->RemoveItems(GIMaster::Field()->AllItems());
    }
}

// A spent producer's last puff of smoke ends with the board when the player leaves it at once.
TEST_F(ClickSpawnTest, ASpentProducerThatVanishesAsThePlayerLeavesTheBoardLeavesNoTweenBehind) {
    OpenBoard({"PigBank1"});
    Drain();
    // No time is played between the last use and the change of scene, so the ending effect can
    // still be running. The three seconds afterwards give any leftover tween the chance to run
    // against objects that are gone.
    World::LoadScene("Meta");
    Play(3);
}

TEST_F(ClickSpawnTest, TheMysteriousChestGivesItsPoolInOrderAcrossARestart) {
    OpenBoard({"MysteriousChest1"});
    Act(kProducer, "Chest");
    // The chest opens in 1800 seconds, so the reopening finishes it.
    ReopenBoard(1800);
    Use(kProducer, 2);
    // The sum leaves open which of the two comes first. The next two items are fixed, Energy3 and
    // then Joker1, and the chest vanishes with the fourth.
    EXPECT_EQ(CountOf("Gems2") + CountOf("Ss_booster1"), 2);

    ReopenBoard();
    Use(kProducer);
    EXPECT_EQ(CountOf("Energy3"), 1);
    Use(kProducer);
    EXPECT_EQ(CountOf("Joker1"), 1);
    EXPECT_EQ(CountOf("MysteriousChest1"), 0);
}

TEST_F(ClickSpawnTest, ADailyChestDrawsFromItsCohorts) {
    // The chest gives two items from cohort A and one from B. The weights in A are both zero, so a
    // draw there must cope with a total of zero.
    content.Replace("balance", "QB Balance - DailyChestCahort",
                    "General,,\nSpawner,Amount,CohortID\nDailychest1,2,A\nDailychest1,1,B\n");
    content.Replace("balance", "QB Balance - CohortComposition",
                    "General,,\nCohortID,ItemKey,Weight\nA,Tea2,0\nA,Tea4,0\nB,Tea3,0\nB,Tree1,5\n");
    OpenBoard({"Dailychest1"});
    const auto listed = SpecialLogicManager::GetListToSpawn(Producer()->Config(), {1, "Dailychest"});
    ASSERT_EQ(listed.size(), 2);
    // The list shows one item per cohort, Tree1 for B and Tea4 for A, although the draws below
    // take Tea2 from A.
    EXPECT_EQ(listed[0]->key.ToString() + listed[1]->key.ToString(), "Tree1Tea4");

    Use(kProducer);
    // Reopening between the first and second use checks that the remaining draws are saved: the
    // totals must still be two Tea2 and one Tree1, with the chest itself gone.
    ReopenBoard();
    Use(kProducer, 2);
    EXPECT_EQ(CountOf("Tea2"), 2);
    EXPECT_EQ(CountOf("Tree1"), 1);
    EXPECT_EQ(ItemsCount(), 3);
}

} // namespace
} // namespace qb
