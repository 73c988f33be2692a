/*
 * Builds small shop sheets as CSV text and checks what the parsers make of them. Table() puts a
 * layout cell above the rows, and the joined tables go through ShopParser::ParseCSV, which files
 * one config under the type of each table it takes; the tests then cast a config to its module's
 * class and read its nodes. One test takes unknown items out of a shop that is already parsed, and
 * the last feeds a single table straight to SmartInappsConfigParser. Where errors or warnings
 * matter, the log's counts before and after are compared.
 */
#include <gmock/gmock.h>

#include "content/csv/csv_master.hpp"
#include "engine/core/log.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"

namespace qb {
namespace {

constexpr std::string_view kByField = "##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##";
constexpr std::string_view kGrouped = "##Header{Title:2|Groups:3|Columns:4|Start:5}!##";

/// A table of the sheet: its layout cell, then its rows.
std::string Table(std::string_view layout, std::vector<std::string> rows) {
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max<std::size_t>(width, std::ranges::count(row, ','));
    // The layout is quoted because Mapping:[3,3] has a comma of its own. The padding gives its
    // line as many cells as the widest row: with four commas in the rows of Boxes, four commas
    // follow the cell.
    std::string text = "\"" + std::string(layout) + "\"" + std::string(width, ',') + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

std::string Boxes() {
    return Table(kByField, {"Boxes", "item,currency,priceDelta,startPrice,id", "Chest,Pay,Step,Start,ID",
                            "Chest2,Hard,5,20,4", "Chest,Soft,50,250,1"});
}

std::string Offers(std::string_view title, std::vector<std::string> rows) {
    rows.insert(rows.begin(),
                {std::string(title), "General,,,,,,Item1,,Item2,,Item3,",
                 "Type,ID,Price,PriceOriginal,TimeCooldown,TimeActive,Item,Amount,Item,Amount,Item,Amount"});
    return Table(kGrouped, rows);
}

TEST(ShopSheetTest, ReadsEveryTableByItsTitle) {
    const auto shop = ShopParser::ParseCSV(
        Boxes() +
        Table(kByField, {"Hard", "id,currency,price,value,bonus,useBonus,isBestSeller", "a,b,c,d,e,f,g",
                         "3,Real,4.99,110,2,TRUE,1"}) +
        Table(kByField, {"Daily", "id,price,amount,currency,item", "a,b,c,d,e", "1,0,1,Free,Chest1"}) +
        Table(kByField, {"EventRewardShop{Period:2h|PriceBase:5|PriceMul:1.5}", "id,item,price,currency,amount,weight",
                         "a,b,c,d,e,f"}) +
        Table(kGrouped, {"Special{Period:1h}", "General,,,Item1,,Item2,,Item3,",
                         "ID,Price,Sale (%),Item,Amount,Item,Amount,Item,Amount", "7,9.99,40,SOFT,100,,,HARD,5"}) +
        Offers("SmartInapp", {"Ongoing,2,1.99,3.99,60,,soft,3,ENERGY,20,,"}));

    // at() throws when the table gave no config, and the cast to a reference throws when the
    // config has another class, so either ends the test here.
    const auto& boxes = dynamic_cast<const ShopBoxes::ModuleConfig&>(*shop->configs.at(ShopModuleType::Boxes));
    ASSERT_EQ(boxes.Nodes.size(), 2u);
    EXPECT_EQ(boxes.Nodes[0].id, 4);
    EXPECT_EQ(boxes.Nodes[0].startPrice, 20);
    EXPECT_EQ(boxes.Nodes[0].priceDelta, 5);
    EXPECT_EQ(boxes.Nodes[0].currency, PurchaseCurrency::Hard);
    // The cell says only "Chest"; its key must equal the one parsed from "Chest1".
    EXPECT_EQ(boxes.Nodes[1].item->key, GIKey::Parse("Chest1"));

    const auto& hard = dynamic_cast<const SolidCurrency::ModuleConfig&>(*shop->configs.at(ShopModuleType::Hard));
    EXPECT_EQ(hard.Type(), ShopModuleType::Hard);
    EXPECT_EQ(hard.Nodes.at(0).price, 4.99f);
    // The row has TRUE for one flag and 1 for the other; both read as true.
    EXPECT_TRUE(hard.Nodes.at(0).useBonus && hard.Nodes.at(0).isBestSeller);

    // Periods are seconds, a day unless the title says otherwise.
    EXPECT_EQ(dynamic_cast<const ShopDaily::ModuleConfig&>(*shop->configs.at(ShopModuleType::Daily)).Period, 86'400);
    const auto& reward =
        dynamic_cast<const ShopEventRewardShop::ModuleConfig&>(*shop->configs.at(ShopModuleType::EventRewardShop));
    EXPECT_EQ(reward.Period, 7200);
    EXPECT_EQ(reward.BasePrice, 5);
    EXPECT_EQ(reward.PriceMul, 1.5f);

    // An empty item ends an offer's contents, whatever follows it.
    const auto& special = dynamic_cast<const ShopSpecial::ModuleConfig&>(*shop->configs.at(ShopModuleType::Special));
    EXPECT_EQ(special.Period, 3600);
    ASSERT_EQ(special.Nodes.size(), 1u);
    EXPECT_EQ(special.Nodes[0].Sale, 40);
    ASSERT_EQ(special.Nodes[0].Items.size(), 1u);
    EXPECT_TRUE(special.Nodes[0].Items[0].ContainsSoft());

    // The currency keys are exact: "soft" is an item.
    const auto& smart =
        dynamic_cast<const ShopSmartIapps::ModuleConfig&>(*shop->configs.at(ShopModuleType::SmartInapp));
    const ShopSmartIapps::NodeConfig& offer = *smart.Nodes.at(0);
    EXPECT_EQ(offer.Type, SmartIappType::Ongoing);
    EXPECT_EQ(offer.PriceOriginal, 3.99f);
    EXPECT_EQ(offer.TimeCooldown, 60);
    // The cell is empty in the row, so this is the default.
    EXPECT_EQ(offer.TimeActive, 3600);
    ASSERT_EQ(offer.Items.size(), 2u);
    EXPECT_TRUE(offer.Items[0].ContainsItem());
    EXPECT_EQ(offer.Items[0].GameItem->key, GIKey::Parse("soft"));
    EXPECT_EQ(offer.Items[1].GetCurrency(), CurrencyType::Energy);
    EXPECT_EQ(offer.Items[1].Amount, 20);
}

// Found through the row types' descriptions, so that a new table is covered too. The daily deals' rows past their
// listings are the ladder's steps, which name "soft" or Chain_Level, and stay.
TEST(ShopSheetTest, LeavesOutEveryListingOfAnItemThatDoesNotExist) {
    const auto shop = ShopParser::ParseCSV(
        Table(kByField, {"Boxes", "id,startPrice,priceDelta,currency,item", "a,b,c,d,e", "1,250,50,Soft,Chset1",
                         "2,400,75,Soft,Chest2"}) +
        Table(kGrouped, {"Boosters", "General,", "Item,Price", "Jokre1,20", "Tesla1,15"}) +
        Table(kByField, {"Daily", "id,price,amount,currency,item", "a,b,c,d,e", "1,0,1,Free,PigBnak1",
                         "2,5,1,Hard,Chest1", "3,1,50,Ads,soft", "4,2,1,Ads,Energy_2"}) +
        Table(kByField, {"Event", "id,item,price,currency,amount,weight", "a,b,c,d,e,f", "1,Rewnid1,5,Event,1,1",
                         "2,Rewind1,5,Event,1,1"}) +
        Table(kGrouped,
              {"Special", "General,,,Item1,,Item2,,Item3,", "ID,Price,Sale (%),Item,Amount,Item,Amount,Item,Amount",
               "1,4.99,50,SOFT,100,Chset2,1,,", "2,9.99,60,HARD,5,Chest2,1,,"}) +
        Offers("SmartInapp", {"Novice,0,1.99,4.99,0,,ENERGY,5,Chets1,1,,", "Novice,1,1.99,4.99,0,,SOFT,500,,,,"}));
    // Neither soft nor Energy_2 is in this set, so the last two daily rows stay only if they are
    // not taken for listings.
    const std::set<std::string> items{"Chest1", "Chest2", "Tesla1", "Rewind1"};
    std::vector<std::string> leftOut;
    for (const UnknownItem& row :
         ShopParser::LeaveOutUnknownItems(*shop, [&](const GIKey& key) { return items.contains(key.ToString()); })) {
        leftOut.push_back(fmt::format("{} {}", row.table, row.key));
    }
    EXPECT_THAT(leftOut, testing::UnorderedElementsAre("Boxes Chset1", "Boosters Jokre1", "Daily PigBnak1",
                                                       "Event Rewnid1", "Special Chset2", "SmartInapp Chets1"));

    // Config appears in no parameter and cannot be deduced, which is why the calls below spell out
    // operator().
    const auto rows = [&]<class Config>(ShopModuleType type) {
        return dynamic_cast<const Config&>(*shop->configs.at(type)).Nodes.size();
    };
    EXPECT_EQ(rows.operator()<ShopBoxes::ModuleConfig>(ShopModuleType::Boxes), 1u);
    EXPECT_EQ(rows.operator()<ShopBoosters::ModuleConfig>(ShopModuleType::Boosters), 1u);
    // Four rows less the one with PigBnak1.
    EXPECT_EQ(rows.operator()<ShopDaily::ModuleConfig>(ShopModuleType::Daily), 3u);
    EXPECT_EQ(rows.operator()<ShopEvent::ModuleConfig>(ShopModuleType::Event), 1u);
    // One unknown item takes out the whole offer: the first goes because of Chset2, although its
    // SOFT is valid.
    EXPECT_EQ(rows.operator()<ShopSpecial::ModuleConfig>(ShopModuleType::Special), 1u);
    EXPECT_EQ(rows.operator()<ShopSmartIapps::ModuleConfig>(ShopModuleType::SmartInapp), 1u);
}

TEST(ShopSheetTest, BoostersEndAtTheFirstEmptyItem) {
    // The row "," has an empty item and ends the table, so Rewind1 after it is not read and two
    // nodes remain.
    const auto shop = ShopParser::ParseCSV(
        Table(kGrouped, {"Boosters", "General,", "Item,Price", "Joker1,20", "Tesla1{#Locked},15", ",", "Rewind1,8"}));
    const auto& boosters = dynamic_cast<const ShopBoosters::ModuleConfig&>(*shop->configs.at(ShopModuleType::Boosters));
    ASSERT_EQ(boosters.Nodes.size(), 2u);
    EXPECT_EQ(boosters.Nodes[1].Price, 15);
    EXPECT_TRUE(boosters.Nodes[1].Item->IsOverrided());
}

TEST(ShopSheetTest, HolidayOffersKeepOnlyTheirOwnKind) {
    const int before = Log::Count(LogLevel::Warning);
    const auto shop = ShopParser::ParseCSV(
        Table(kGrouped,
              {"Holiday", "General,,,,,,,Item1,,Item2,,Item3,",
               "Type,ID,Price,PriceOriginal,TimeCooldown,TimeActive,PurchaseResult,Item,Amount,Item,Amount,Item,Amount",
               "Holiday,1,2.99,4.99,0,600,holiday,HARD,9,,,,", "Novice,2,1.99,,,,story,SOFT,1,,,,"}));
    const auto& holiday = dynamic_cast<const ShopSmartIapps::ModuleConfig&>(*shop->configs.at(ShopModuleType::Holiday));
    ASSERT_EQ(holiday.Nodes.size(), 1u);
    EXPECT_EQ(dynamic_cast<const ShopSmartIapps::NodeHolidayConfig&>(*holiday.Nodes[0]).purchaseResult,
              PlayType::holiday);
    // The Novice row is dropped with one warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 1);
}

TEST(ShopSheetTest, SkipsFlashSilentlyAndUnknownTablesWithAnError) {
    const int before = Log::Count(LogLevel::Error);
    const auto shop = ShopParser::ParseCSV(Table(kGrouped, {"Flash", "General", "ID", "1"}) +
                                           Table(kGrouped, {"Flashy", "General", "ID", "1"}) + Boxes());
    EXPECT_EQ(Log::Count(LogLevel::Error) - before, 1);
    EXPECT_EQ(shop->configs.size(), 1u);
    EXPECT_EQ(shop->GetConfig(ShopModuleType::Flash), nullptr);
    // The second error comes from GetConfig itself, which logs when asked for a table that is
    // absent and returns null.
    EXPECT_EQ(Log::Count(LogLevel::Error) - before, 2);
    // A table that occurs twice stops the whole parse.
    EXPECT_THROW(ShopParser::ParseCSV(Boxes() + Boxes()), Error);
}

TEST(ShopSheetTest, AnEventsOffersKeepEveryRowAndSendWhatTheyGiveToTheEventPocket) {
    const auto nodes = SmartInappsConfigParser().ParseNodes(Offers(
        "EventSmartInapp", {"Event1Smart,0,1.99,4.99,0,,SOFT,500,,,HARD,5", "Event1Smart,1,4.99,9.99,0,7200,,,,,,",
                            "Event1Smart,1,9.99,19.99,0,60,Rewind1,2,ENERGY,30,,", "Bogus,2,x,,,,,,,,,"}));
    ASSERT_EQ(nodes.size(), 4u);
    const auto& first = *nodes[0];
    EXPECT_EQ(first.Type, SmartIappType::Event1Smart);
    EXPECT_EQ(first.TimeActive, 3600) << "an empty cell takes the default";
    ASSERT_EQ(first.Items.size(), 1u) << "the contents end at the first empty item";
    EXPECT_EQ(first.Items[0].Amount, 500);
    EXPECT_TRUE(nodes[1]->Items.empty());
    EXPECT_EQ(nodes[2]->Id, 1) << "a repeated id is kept";
    ASSERT_EQ(nodes[2]->Items.size(), 2u);
    EXPECT_TRUE(nodes[2]->Items[0].ContainsItem());
    EXPECT_EQ(nodes[2]->Items[0].Type, PlayType::events);
    EXPECT_EQ(nodes[2]->Items[1].GetCurrency(), CurrencyType::Energy);
    // The type Bogus falls back to Novice and the price "x" to 0; the row is kept, where the
    // Holiday table drops a Novice one.
    EXPECT_EQ(nodes[3]->Type, SmartIappType::Novice);
    EXPECT_EQ(nodes[3]->PriceFact, 0);
}

} // namespace
} // namespace qb
