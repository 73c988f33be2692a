#include "content/content_check.hpp"
#include "engine/scene/world.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "shop/hub/stocked_shop_module.hpp"
#include "shop/shop_test.hpp"

namespace qb {

/// A section of the stocked base and nothing else, over the daily deals' table, whose rows are stocked listings too. No
/// shipped section is built on the base alone, so this one stands in the shop's modules of the test's scenes.
class StockedDeals : public StockedShopModule<StockedDeals, ShopModuleType::Daily, ShopDaily::ModuleConfig> {
    DESCRIBE(StockedDeals, (StockedShopModule))
};
REGISTER(StockedDeals, Stage{PhaseM2, 255}, Stage{PhaseC2, 125});

namespace {

class StockedSectionTest : public ShopTest {
protected:
    /// The shop's modules with the stocked section among them.
    void SetUp() override {
        ShopTest::SetUp();
        std::string modules = ContentCheck::SourceOf("Scenes/Shared/ShopModules");
        const std::string end = "</Node>";
        modules.insert(modules.rfind(end), "<Node name=\"Controllers/StockedDeals\"><StockedDeals/></Node>");
        SetResource("Scenes/Shared/ShopModules", modules);
        AllowError("List less than lots");
    }
    /// Two rows, of 3 and 1 a period.
    void SetTable(std::string_view period) {
        SetSheet(
            fmt::format("\"##Header{{Title:2|Mapping:[3,3]|Columns:4|Start:5}}!##\",,,,\nDaily{{Period:{}}},,,,\n"
                        "id,price,amount,currency,item\nID,Price,Amount,Currency,Item\n"
                        "1,10,3,Soft,EnergyChest1\n2,5,1,Hard,EnergyChest1\n",
                        period));
    }
    static StockedDeals& Section() { return *World::Find<StockedDeals>(); }
    static std::vector<int> Left() {
        std::vector<int> left;
        for (const auto& box : Section().Boxes()) left.push_back(box->Left().value_or(-1));
        return left;
    }
    static void Buy(std::size_t row) { Section().Boxes().at(row)->CountPurchase(); }
    void BuySome() {
        Buy(0);
        Buy(0);
        Buy(1);
        ASSERT_EQ(Left(), (std::vector<int>{1, 0}));
        EXPECT_TRUE(Section().Boxes()[1]->SoldOut());
        EXPECT_FALSE(Section().Boxes()[0]->SoldOut());
    }
};

using Stock = std::vector<int>;

TEST_F(StockedSectionTest, WhatIsLeftOutlivesARestartOfTheSameDayAndComesBackWholeOnTheNext) {
    // A period longer than a day, so that only the new day restocks.
    SetTable("2d");
    EnterRoom();
    EXPECT_EQ(Left(), (Stock{3, 1}));
    BuySome();
    MiniGameMaster::ForceSave();

    Restart(60);
    EnterRoom();
    EXPECT_EQ(Left(), (Stock{1, 0})) << "the record, across a restart of the same day";

    Restart(86'400);
    EnterRoom();
    EXPECT_EQ(Left(), (Stock{3, 1})) << "a new day";
}

TEST_F(StockedSectionTest, APeriodsEndRestocksInTheRunningGameAndTheReturnToItAfterMidnightDoesToo) {
    SetTable("1h");
    EnterRoom();
    BuySome();
    Skip(3'600);
    EXPECT_EQ(Left(), (Stock{3, 1})) << "the period's end";

    BuySome();
    Focus(false);
    Script("clock 86400");
    Focus(true);
    Frames();
    EXPECT_EQ(Left(), (Stock{3, 1})) << "back in front on another day";
}

TEST_F(StockedSectionTest, WithoutItsTableNothingIsOnSaleAndTheRecordWaitsForTheTable) {
    SetTable("1d");
    EnterRoom();
    BuySome();
    MiniGameMaster::ForceSave();

    SetSheet(ShopTest::BoxTable({"1,10,5,Soft,EnergyChest1"}));
    Restart(60);
    EnterRoom();
    EXPECT_TRUE(Section().Boxes().empty());

    SetTable("1d");
    Restart(60);
    EnterRoom();
    EXPECT_EQ(Left(), (Stock{1, 0}));
}

} // namespace
} // namespace qb
