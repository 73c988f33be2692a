#include <gmock/gmock.h>

#include "services/store/inapp_key.hpp"
#include "shop/lots/price.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/shop_test.hpp"
#include "ui/widgets/swipe_rule.hpp"

namespace qb {
namespace {

TEST(ShopPricesTest, TheOldPriceReadsBackAndDiffersFromThePrice) {
    const struct {
        float price, sale;
        std::string_view old;
    } cases[] = {
        {4.99f, 50, "9.99"},
        {10, 50, "20"},
        {1.99f, 20, "2.49"},
        {9, 10, "10"},
        {0, 30, "1"},
        {2, 0.5f, "3"},
        {4.99f, 0, "4.99"},
        {12.7f, 0, "12.7"},
        // No price lies before a sale of everything or more.
        {4.99f, 100, "4.99"},
        {10, 100, "10"},
        {10, 150, "10"},
    };
    for (const auto& [price, sale, old] : cases) {
        EXPECT_EQ(ShopUtils::GetRevertDiscount(price, sale), old) << price << " at " << sale << "%";
        EXPECT_EQ(ShopUtils::GetRevertDiscount(PriceGenerator::ReadAmount(std::string(old) + " USD"), 0), old);
    }
}

TEST(ShopPricesTest, AmountsAreReadFromTheFrontOfAPriceText) {
    EXPECT_EQ(PriceGenerator::ReadAmount("4.99 USD"), 4.99f);
    EXPECT_EQ(PriceGenerator::ReadAmount("12,50 долл."), 12.5f);
    EXPECT_EQ(PriceGenerator::ReadAmount("USD 4.99"), 0);
    EXPECT_EQ(ShopUtils::FormatNumber(12.7f), "12.7");
    EXPECT_EQ(ShopUtils::FormatNumber(250), "250");
}

// The store's price, the old price beside it and a sheet's price all write the language's decimal mark, and read back.
TEST_F(ShopTest, RussianPricesWriteADecimalCommaThatReadsBack) {
    device->language = "ru";
    EnterRoom();
    Tap("ShopButton");
    Play(1);
    EXPECT_TRUE(Shows("4,99 долл.")) << "the special bundle";
    EXPECT_TRUE(Shows("9,99")) << "the price before its sale";
    EXPECT_FALSE(Shows("4.99"));
    EXPECT_EQ(ShopUtils::GetRevertDiscount(PriceGenerator::ReadAmount("9,99 долл."), 0), "9,99");
    EXPECT_EQ(ShopUtils::GetRevertDiscount(1.99f, 20), "2,49");
    EXPECT_EQ(ShopUtils::GetRevertDiscount(10, 50), "20");
    EXPECT_EQ(ShopUtils::FormatNumber(12.7f), "12,7");
    EXPECT_EQ(PriceGenerator::GeneratePrice(InappKey(1, "Offer"), 4.99f, 50).GetOldPrice(), "9,99 долл.");
}

TEST_F(ShopTest, TheOldPriceOfABundleIsInTheMoneyOfItsPrice) {
    EnterRoom();
    const Price price = PriceGenerator::GeneratePrice(InappKey(1, "Offer"), 4.99f, 50);
    EXPECT_EQ(price.GetPrice(), "4.99 USD");
    EXPECT_EQ(price.GetOldPrice(), "9.99 USD");
    Tap("ShopButton");
    Play(1);
    EXPECT_TRUE(Shows("9.99 USD")) << "the special bundle's";
}

TEST(ShopPricesTest, KeysAreEqualWhenIdAndTypeAre) {
    EXPECT_EQ(InappKey(3, "Offer").ToString(), "Offer3");
    EXPECT_EQ(InappKey(3, "Hard"), InappKey(3, "Hard"));
    EXPECT_NE(InappKey(3, "Hard"), InappKey(3, "hard"));
    EXPECT_NE(std::hash<InappKey>{}(InappKey(3, "Hard")), std::hash<InappKey>{}(InappKey(4, "Hard")));
    EXPECT_TRUE(InappKey().IsEmpty());
}

TEST(SwipeRuleTest, TurnsAPageOnlyForALongSwipeThatIsNotTakenBack) {
    const struct {
        std::vector<float> steps;
        int direction;
    } cases[] = {
        {{149}, 0},
        {{50, 50, 50}, 1},
        {{-100, -60}, -1},
        // A turn back of 30 in the last five steps that count cancels it.
        {{-150, -150, 10, 10, 10, 10, 10}, 0},
        {{-150, -150, 6, 6, 6, 6, 5}, -1},
        {{-100, -100, 35, 3, 3, 3, 3}, 0},
        // Steps of 2 or less never count, so they do not push the long one out of the five.
        {{-200, 20, 20, 2, 2, 2}, -1},
        // A swipe of no length counts as one to the right.
        {{0, 150}, 1},
    };
    for (const auto& [steps, direction] : cases) {
        SwipeRule rule;
        rule.Start();
        for (const float step : steps) rule.Step(step);
        EXPECT_EQ(rule.Direction(), direction) << testing::PrintToString(steps);
    }
}

} // namespace
} // namespace qb
