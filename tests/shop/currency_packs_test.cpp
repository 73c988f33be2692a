/*
 * Buys crystal packs from a scripted store and checks what is offered, granted and saved. Sheets
 * and constants are set before the room is entered, BuyPack starts a purchase, and Play gives the
 * answer time to arrive before the crystals are counted. Live state comes from the controllers,
 * while SavedPurchases and SavedBonusOver read the stored records, so a grant can be told from a
 * save. BuyPack and the node paths count packs from 1, Boxes and the saved nodes from 0. The
 * first-purchase bonus is shared: buying one pack ends it for the others.
 */
#include "content/localization/localization.hpp"
#include "engine/ui/image.hpp"
#include "framework/save/data_manager.hpp"
#include "shop/bonus/shop_bonus_controller.hpp"
#include "shop/currency_packs/shop_solid_currency_controller.hpp"
#include "shop/markers/indicator.hpp"
#include "shop/shop_test.hpp"

namespace qb {
namespace {

class CurrencyPacksTest : public ShopTest {
protected:
    static ShopHardController& Packs() { return *ShopHardController::Instance(); }
    static std::vector<int> Values(const NodeBoxes& packs) {
        std::vector<int> values;
        for (const auto& pack : packs) values.push_back(pack->GetValue());
        return values;
    }
    // Takes a zero-based index, so the pack bought with BuyPack(1) is read with 0. A record that
    // is absent or of another type casts to null and counts as no purchases, but an index outside
    // a loaded record throws.
    static int SavedPurchases(int pack) {
        const auto record =
            std::dynamic_pointer_cast<SolidCurrency::ModuleData>(DataManager::TryLoadBinary("ShopHardController"));
        return record ? record->Nodes.at(pack).Purchases : 0;
    }
    // False covers both a missing record and a bonus that is still running.
    static bool SavedBonusOver() {
        const auto record =
            std::dynamic_pointer_cast<BuyBonus::BonusData>(DataManager::TryLoadBinary("ShopBonusController"));
        return record && record->WasPurchase;
    }
};

TEST_F(CurrencyPacksTest, AShortageIsOfferedTheCheapestBonusPacksThatCoverItOrElseTheLargest) {
    // The third field is the value that GetValue returns. The 5000 row differs in its fifth field,
    // FALSE, and appears in none of the expected offers, not even for a shortage of 99999.
    SetSheet(PackTable("Hard", {"1,1,100,1,TRUE,FALSE", "2,1,1300,1,TRUE,FALSE", "3,1,600,1,TRUE,FALSE",
                                "4,1,250,1,TRUE,FALSE", "5,1,5000,1,FALSE,FALSE"}));
    const struct {
        int count, missing;
        std::vector<int> offered;
    } cases[] = {
        {2, 200, {250, 600}},
        {2, 500, {600, 1300}},
        {2, 1000, {600, 1300}},
        {2, 50, {100, 250}},
        {4, 99999, {100, 250, 600, 1300}},
        {0, 10, {}},
        {-1, 10, {}},
    };
    // With two offers, a shortage of 200 starts at 250, the smallest value that covers it, and
    // adds the next, 600. For 1000 only 1300 is enough, so the window slides down to the two
    // largest, 600 and 1300. A count of zero or less offers nothing.
    for (const auto& [count, missing, offered] : cases) {
        SetFlag("CountActualNotEnouthOffers", std::to_string(count));
        Restart();
        EnterRoom();
        EXPECT_EQ(Values(Packs().GetActualNodes({missing, "Test"})), offered) << count << " for " << missing;
    }
    Packs().SetUseBonus(false);
    EXPECT_THAT(Packs().GetActualNodes({200, "Test"}), testing::IsEmpty());
}

TEST_F(CurrencyPacksTest, TheFirstPurchaseGrantsTheBonusAndEndsItEverywhereForGood) {
    OpenPacks();
    EXPECT_TRUE(Shows("First purchase bonus!"));
    const auto texts = Texts();
    EXPECT_EQ(std::ranges::count(texts, "x2"), 5);
    EXPECT_TRUE(Shows("480"));

    BuyPack(3);
    Play(2);
    // The bonus doubles the pack's 240 to 480, on top of the 50 crystals the player starts with.
    EXPECT_EQ(Crystals(), 50 + 480);
    EXPECT_TRUE(Shows("x480"));
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");

    EXPECT_FALSE(Shows("First purchase bonus!"));
    EXPECT_FALSE(Shows("x2"));
    EXPECT_FALSE(Shows("480"));
    // The best seller badge is checked only now that the bonus labels are gone: the third lot
    // wears it and the second does not.
    EXPECT_TRUE(FindNode("Hard/Lots/Lot3/BestSeller"));
    EXPECT_FALSE(FindNode("Hard/Lots/Lot2/BestSeller"));
    EXPECT_THAT(Packs().GetActualNodes({10, "Test"}), testing::IsEmpty());

    // The restart makes the game rely on its saved records, which shows that the bonus stays over.
    // The same pack now adds its plain 240, for 770 in all.
    Restart();
    OpenPacks();
    EXPECT_FALSE(Shows("First purchase bonus!"));
    BuyPack(3);
    Play(1);
    EXPECT_EQ(Crystals(), 50 + 480 + 240);
}

TEST_F(CurrencyPacksTest, ThePurchaseIsCountedBeforeTheGrantIsSaved) {
    OpenPacks();
    std::optional<std::pair<int, bool>> savedAtGrant;
    // The handler reads the saved records at the moment the crystals change, so it sees what was
    // stored before the grant. The optional stays empty if the handler does not run, which the
    // ASSERT below tells apart from a wrong order.
    HardCurrencyController::Instance()->OnChangeValue.Subscribe(
        {kNoOwner, [&](int) { savedAtGrant.emplace(SavedPurchases(0), SavedBonusOver()); }});
    BuyPack(1);
    Play(1);
    ASSERT_TRUE(savedAtGrant);
    EXPECT_EQ(*savedAtGrant, std::pair(1, true));
}

TEST_F(CurrencyPacksTest, APurchaseThatFailsOrIsNeverAnsweredGrantsAndSavesNothing) {
    using Answer = LocalStore::Script::Answer;
    for (const Answer answer : {Answer::Fail, Answer::Never}) {
        OpenPacks();
        StoreAnswers(answer);
        BuyPack(1);
        BuyPack(2);
        Play(2);
        EXPECT_EQ(Crystals(), 50);
        EXPECT_EQ(SavedPurchases(0) + SavedPurchases(1), 0);
        EXPECT_TRUE(Shows("First purchase bonus!"));
        EXPECT_FALSE(FindNode("InappPurchaseWindow"));
        // The restart keeps the save, so anything the failed purchases had stored would also upset
        // the checks of the second pass.
        Restart();
    }
}

TEST_F(CurrencyPacksTest, TwoTapsBeforeTheAnswerBuyOnce) {
    OpenPacks();
    const auto pack = Wait("Hard/Lots/Lot1")->GetComponent<SolidCurrencyLotOperator>();
    // Both clicks go straight to the lot with no frame between them, so the second one comes while
    // the first purchase is still waiting. A second grant would raise the total above 90.
    pack->AtBuyClick();
    pack->AtBuyClick();
    Play(1);
    EXPECT_EQ(Crystals(), 50 + 40);
    EXPECT_EQ(SavedPurchases(0), 1);
}

TEST_F(CurrencyPacksTest, AKillRightAfterTheGrantKeepsItOnce) {
    OpenPacks();
    BuyPack(2);
    Kill();
    EnterRoom();
    // Gives the restarted game time to settle any purchase it still holds. A grant made twice
    // would show 490 crystals instead of 270.
    Play(1);
    EXPECT_EQ(Crystals(), 50 + 220);
    EXPECT_FALSE(Packs().Boxes()[1]->UseBonus());
}

TEST_F(CurrencyPacksTest, WhileNoFestivalRunsNoPackShowsAMarker) {
    OpenPacks();
    EXPECT_FALSE(FindNode("Hard/Lots/Lot1/Marker"));
}

TEST_F(CurrencyPacksTest, DuringAFestivalThePacksWearThePassMarkerUntilTheirFirstPurchase) {
    SetConstant("StartEventsAfterTasksSum", "0");
    OpenPacks();
    // Looks the node up at each call, so the checks after the purchase see the page as it is then.
    const auto marker = [this](int view) { return FindNode(fmt::format("Hard/Lots/Lot{}/Marker", view)); };
    ASSERT_TRUE(marker(1) && marker(2));
    EXPECT_TRUE(marker(1)->GetComponent<Indicator>());
    EXPECT_EQ(marker(1)->Find("Image")->GetComponent<Image>()->sprite,
              Resources().Load<Sprite>("Events/event0/Indicator"));
    Tap(PixelOf(marker(1)->Position()));
    Play(0.3);
    EXPECT_TRUE(Shows(Localize("battlepass/eventmarker_description")));

    BuyPack(1);
    Play(2);
    Tap("InappPurchaseWindow/Back");
    Play(1);
    // The purchase completed a level, which the pass shows.
    ASSERT_EQ(State()["window"].AsText(), "WindowBattlePass");
    Tap("WindowBattlePass/Close");
    Play(1);
    EXPECT_FALSE(marker(1)) << "bought once during the festival";
    EXPECT_TRUE(marker(2));
}

TEST_F(CurrencyPacksTest, ASheetWithMoreRowsThanViewsShowsWhatFitsAndHidesTheViewsLeftOver) {
    AllowError("has 7 listings and room for 6");
    std::vector<std::string> rows;
    // The seventh row has no view and causes the allowed error. The sixth, worth 60 with a
    // multiplier of 2, must still fill the last view with 120.
    for (int id = 1; id <= 7; ++id) rows.push_back(fmt::format("{},1,{},2,TRUE,FALSE", id, id * 10));
    SetSheet(PackTable("Hard", rows) + PackTable("Soft", {"1,1,500,2,TRUE,FALSE"}));
    OpenPacks();
    EXPECT_EQ(Wait("Hard/Lots/Lot6/OldNew/New")->GetComponent<Text>()->text, "120");
    EXPECT_TRUE(FindNode("Soft/Lots/Lot1"));
    EXPECT_FALSE(FindNode("Soft/Lots/Lot2"));
}

TEST_F(CurrencyPacksTest, AGrownSheetKeepsThePurchasesAndAMissingTableKeepsTheRecord) {
    const std::vector<std::string> rows{"1,1,100,2,TRUE,FALSE", "2,1,200,2,TRUE,FALSE"};
    SetSheet(PackTable("Hard", rows));
    OpenPacks();
    BuyPack(2);
    Play(1);
    Quit();

    SetSheet(PackTable("Soft", {"1,1,500,2,TRUE,FALSE"}));
    Start();
    EnterRoom();
    EXPECT_THAT(Packs().Boxes(), testing::IsEmpty());
    // The session without the Hard table also ends with a normal quit, so an empty list written
    // over the record would show up below as a lost purchase.
    Quit();

    auto grown = rows;
    grown.push_back("3,1,300,2,TRUE,FALSE");
    SetSheet(PackTable("Hard", grown));
    Start();
    EnterRoom();
    ASSERT_EQ(Packs().Boxes().size(), 3u);
    EXPECT_EQ(Packs().Boxes()[1]->Data().Purchases, 1);
    EXPECT_EQ(Packs().Boxes()[2]->Data().Purchases, 0);
    EXPECT_EQ(Values(Packs().Boxes()), (std::vector{100, 200, 300}));
}

TEST_F(CurrencyPacksTest, APurchaseThatAPackRemembersEndsTheBonusOfAFreshRecordAtTheStart) {
    OpenPacks();
    BuyPack(1);
    Play(1);
    // Replaces only the bonus record, leaving the pack's count of 1 in place. Kill follows instead
    // of Quit because a normal exit could write the live bonus record back.
    DataManager::ForceSaveWithWholeSave(BuyBonus::BonusData{}, "ShopBonusController");
    Kill();
    EnterRoom();
    EXPECT_FALSE(ShopBonusController::Instance()->IsBonusOn());
    // This is the second pack, which was not bought: the first one's count ends the bonus for it
    // too.
    EXPECT_FALSE(Packs().Boxes()[1]->UseBonus());
}

} // namespace
} // namespace qb
