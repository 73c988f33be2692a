#include <gmock/gmock.h>

#include <ranges>
#include <regex>

#include "content/csv/parse_value.hpp"
#include "content/localization/time_text.hpp"
#include "engine/ui/text.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "shop/window/shop_window.hpp"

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
}

// From a hundredth to a billion, whole and with a fraction, in both languages: written out in full, and read back.
TEST_F(ShopTest, AnAmountOfAnySizeIsWrittenInFullAndReadsBack) {
    for (const std::string_view language : {"en", "ru"}) {
        device->language = std::string(language);
        Restart();
        Wait("PlayButton");
        for (float value = 0.01f; value <= 1e9f; value *= 10) {
            for (const float amount : {value, value * 2.5f, value + 0.5f}) {
                const std::string text = TextLib::ToFullNumber(amount);
                EXPECT_EQ(text.find_first_not_of("0123456789.,"), std::string::npos) << language << ": " << text;
                EXPECT_EQ(PriceGenerator::ReadAmount(text + " USD"), amount) << language << ": " << text;
            }
        }
        EXPECT_EQ(TextLib::ToFullNumber(100'000), "100000");
        EXPECT_EQ(TextLib::ToFullNumber(12.7f), language == "ru" ? "12,7" : "12.7");
    }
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
    EXPECT_EQ(TextLib::ToFullNumber(12.7f), "12,7");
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

/// The sheet with every price of its tables, the store's included, made 100,000 times larger; a price of ads stays
/// the step that it is.
std::string WithHugePrices(const std::string& sheet) {
    std::string result;
    std::vector<std::size_t> priceColumns;
    for (const auto line : std::views::split(sheet, '\n')) {
        std::vector<std::string> cells;
        for (const auto cell : std::views::split(line, ',')) cells.emplace_back(cell.begin(), cell.end());
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        if (std::ranges::any_of(cells, [&](const std::string& cell) { return lower(cell) == "id"; })) {
            priceColumns.clear();
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (lower(cells[i]).find("price") != std::string::npos) priceColumns.push_back(i);
        } else if (std::ranges::find(cells, "Ads") == cells.end()) {
            for (const std::size_t i : priceColumns) {
                if (i >= cells.size()) continue;
                if (const float price = ParseValue::Float(cells[i], 0); price > 0)
                    cells[i] = fmt::format("{}", std::round(price * 100) * 1000);
            }
        }
        result += fmt::format("{}\n", fmt::join(cells, ","));
    }
    result.pop_back();
    return result;
}

// Every price of every page of the shop, the festival's among them, at a hundred thousand and more: none reads as an
// exponent.
TEST_F(ShopTest, EveryPriceOfAHundredThousandOrMoreReadsInFull) {
    for (const auto& [bundle, sheet] :
         {std::pair{"balance", "QB Balance - Shop"}, {"event0", "QB Balance - BattlePassShop"}})
        content.Replace(bundle, sheet, WithHugePrices(content.Read(bundle, sheet)));
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    ShopController& hub = *ShopController::Instance();
    int prices = 0;
    bool chest = false;
    for (const Ref<ShopBlock>& page : hub.Window()->Blocks()->ShopBlocks()) {
        hub.ShowShopWindowAt(page->GetShopBlockType(), "Test");
        Play(1);
        for (const Ref<Text>& label : page->GetNode().GetComponentsInChildren<Text>()) {
            const std::string& text = label->text;
            EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]e[+-]?[0-9]")))
                << label->GetNode().Path() << ": " << text;
            if (std::regex_search(text, std::regex("[0-9]{6}"))) ++prices;
            chest |= text == "25000000";
        }
    }
    EXPECT_GE(prices, 12) << "the chests, the boosters, the packs, the daily deals and the festival's listings";
    EXPECT_TRUE(chest) << "the first chest";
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
