/*
 * Feeds hand-written sheet text to the event shop's parser and checks the configs it returns,
 * without opening the shop. LotsTable and SpecialTable each build a complete table with its own
 * header, so tables can be joined with + into one sheet. ParseConfig sorts them into sections by
 * title, LeaveOutUnknownItems then strips rows from that result in place, and Lots fetches a
 * section with its concrete type. The last test leaves the parser aside and checks the weighted
 * draw on rows built in code.
 */
#include <gmock/gmock.h>

#include "liveops/event_shop/event_lots_module.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

// Title, column names and first row are given as line numbers within the table, matching the order
// in which LotsTable writes them: 2, 3 and 4.
constexpr std::string_view kColumns = "##Header{Title:2|Columns:3|Start:4}!##,,,,,";
constexpr std::string_view kLotsColumns = "ID,Item,Price,PriceType,Amount,Weight";

std::string LotsTable(std::string_view title, const std::vector<std::string>& rows) {
    std::string table = fmt::format("{}\n{},,,,,\n{}\n", kColumns, title, kLotsColumns);
    for (const auto& row : rows) table += row + "\n";
    return table;
}

std::string SpecialTable(std::string_view title, const std::vector<std::string>& rows) {
    std::string table = fmt::format(
        "##Header{{Title:2|Groups:3|Columns:4|Start:5}}!##,,,,,,,,,\n{},,,,,,,,,\n,General,,,Item1,,Item2,,Item3,\n"
        "Type,ID,Price,Sale (%),Item,Amount,Item,Amount,Item,Amount\n",
        title);
    for (const auto& row : rows) table += row + "\n";
    return table;
}

const EventLotsConfig& Lots(const ShopEventConfigs& configs, ShopModuleType type) {
    // A missing section throws from at, and a section of another type throws from the reference
    // cast, so a wrong result fails the test instead of being read through a bad pointer.
    return dynamic_cast<const EventLotsConfig&>(*configs.at(type));
}

// Logs an error: the fixture of the game counts it.
class EventShopSheetTest : public GameTest {};

TEST_F(EventShopSheetTest, LeavesOutTheListingsAndBundlesOfItemsThatDoNotExist) {
    auto configs = ShopEventConfigParser::ParseConfig(
        LotsTable("FlashEvent", {"F1,Enrgy2,170,Soft,2,20", "F2,Energy2,170,Soft,2,20"}) +
        SpecialTable("Special", {"EventSpecial,11,1.99,50,HARD,40,Chset2,1,,", "EventSpecial,12,4.99,50,HARD,40,,,,"}));
    std::vector<std::string> leftOut;
    // The predicate answers whether an item exists. It sees the key split up, so Enrgy2 is refused
    // by its collection, Enrgy, while the report gives the key as the sheet spells it.
    for (const UnknownItem& row : ShopEventConfigParser::LeaveOutUnknownItems(
             configs, [](const GIKey& key) { return key.collection != "Enrgy" && key.collection != "Chset"; })) {
        leftOut.push_back(fmt::format("{} {}", row.table, row.key));
    }
    EXPECT_THAT(leftOut, testing::UnorderedElementsAre("FlashEvent Enrgy2", "Special Chset2"));
    ASSERT_EQ(Lots(configs, ShopModuleType::EventFlash).GetLots().size(), 1u);
    EXPECT_EQ(Lots(configs, ShopModuleType::EventFlash).GetLots()[0].value.m_ID, "F2");
    const auto& bundles = dynamic_cast<const SpecialEventConfig&>(*configs.at(ShopModuleType::EventSpecial));
    // One unknown reward removes the whole bundle: 11 goes although its 40 crystals are valid, and
    // 12 stays.
    ASSERT_EQ(bundles.GetAllLotConfigs().size(), 1u);
    EXPECT_EQ(bundles.GetAllLotConfigs()[0].m_ID, 12);
}

TEST_F(EventShopSheetTest, EachTableGoesToTheSectionThatItsNameContains) {
    const auto configs = ShopEventConfigParser::ParseConfig(
        LotsTable("MyEventBoosters{Period:12h}", {"B1,Rewind1,6,Hard,2,30", "B2,Chest1,650,Soft,1,0"}) +
        LotsTable("FlashEventX{Period:8h}", {"F1,Energy2,170,Soft,2,20"}) +
        SpecialTable("EventBoostersSpecial", {"EventSpecial,1,1.99,50,HARD,40,Energy2,3,,"}) +
        LotsTable("Other", {"O1,Rewind1,6,Hard,2,30"}));

    // Four tables give three sections, because the title Other matches none of them.
    ASSERT_EQ(configs.size(), 3u);
    const auto& boosters = Lots(configs, ShopModuleType::EventBoosters);
    EXPECT_EQ(boosters.GetPeriod(), 12 * 3600);
    ASSERT_EQ(boosters.GetLots().size(), 2u);
    const EventLotConfig& soft = boosters.GetLots()[1].value;
    EXPECT_EQ(soft.m_ID, "B2");
    EXPECT_EQ(soft.m_GameItem->key.ToString(), "Chest1");
    EXPECT_EQ(soft.m_Price, 650);
    EXPECT_EQ(soft.m_Currency, PurchaseCurrency::Soft);
    EXPECT_EQ(soft.m_Amount, 1);
    EXPECT_EQ(boosters.GetLots()[0].weight, 30);
    EXPECT_EQ(Lots(configs, ShopModuleType::EventFlash).GetPeriod(), 8 * 3600);

    // "Special" is looked for first, so a name that holds both words is the bundles'.
    const auto& special = dynamic_cast<const SpecialEventConfig&>(*configs.at(ShopModuleType::EventSpecial));
    // This title gives no period, so the section gets the default of one day.
    EXPECT_EQ(special.GetTimePeriod(), 86'400);
    ASSERT_EQ(special.GetAllLotConfigs().size(), 1u);
    const SpecialEventLotConfig& bundle = special.GetAllLotConfigs()[0];
    EXPECT_EQ(bundle.Key(), InappKey(1, "EventSpecial"));
    EXPECT_FLOAT_EQ(bundle.m_Price, 1.99f);
    EXPECT_FLOAT_EQ(bundle.m_Sale, 50);
    // The row's third pair is empty and adds no reward.
    ASSERT_EQ(bundle.m_Rewards.size(), 2u);
    EXPECT_TRUE(bundle.m_Rewards[0].ContainsHard());
    EXPECT_EQ(bundle.m_Rewards[1].Amount, 3);
    EXPECT_EQ(bundle.m_Rewards[1].Type, PlayType::events);
}

TEST_F(EventShopSheetTest, APriceTypeThatIsNoCurrencyNameIsCrystals) {
    const struct {
        const char* text;
        PurchaseCurrency currency;
    } cases[] = {{"Soft", PurchaseCurrency::Soft},
                 {"soft", PurchaseCurrency::Hard},
                 {"Coins", PurchaseCurrency::Hard},
                 {"", PurchaseCurrency::Hard},
                 {"Event", PurchaseCurrency::Event}};
    for (const auto& [text, currency] : cases) {
        const auto configs =
            ShopEventConfigParser::ParseConfig(LotsTable("FlashEvent", {fmt::format("F1,Rewind1,6,{},2,30", text)}));
        EXPECT_EQ(Lots(configs, ShopModuleType::EventFlash).GetLots().at(0).value.m_Currency, currency) << text;
    }
}

TEST_F(EventShopSheetTest, ASecondTableForASectionAndAZeroPeriodAreRefusedLoudly) {
    AllowError("two tables for one section, FlashEvent and FlashEvent2");
    AllowError("a period of zero");
    const auto configs =
        ShopEventConfigParser::ParseConfig(LotsTable("FlashEvent{Period:0}", {"F1,Rewind1,6,Hard,2,30"}) +
                                           LotsTable("FlashEvent2", {"F2,Joker1,6,Hard,2,30"}));
    const auto& flash = Lots(configs, ShopModuleType::EventFlash);
    // The first table keeps the section and the second is dropped whole, not merged: F1 is the
    // only listing.
    ASSERT_EQ(flash.GetLots().size(), 1u);
    EXPECT_EQ(flash.GetLots()[0].value.m_ID, "F1");
    // A zero period is replaced by the default day, and the table's rows are still used.
    EXPECT_EQ(flash.GetPeriod(), 86'400);
    EXPECT_EQ(Logged("two tables for one section"), 1);
}

// The draw takes each entry at most once and leaves the table's order alone, whatever the weights.
TEST_F(EventShopSheetTest, ADrawPicksDistinctListingsAndTakesShortListsWhole) {
    std::vector<WeightNode<EventLotConfig>> rows;
    // Four rows weigh 1 and the last weighs 0, so a draw of three can be filled without the
    // weightless one.
    for (int i = 0; i < 5; ++i) rows.push_back({{.m_ID = std::to_string(i)}, i == 4 ? 0.0f : 1.0f});
    std::vector<const WeightNode<EventLotConfig>*> list;
    // The list points into rows, so it is built only once rows has stopped growing; a later
    // push_back could move the elements and leave the pointers dangling.
    for (const auto& row : rows) list.push_back(&row);

    // The draw is random, so one round could pass by luck; fifty make a repeated or weightless
    // pick likely to show.
    for (int round = 0; round < 50; ++round) {
        const auto picked = SelectItemsByWeight(list, 3);
        ASSERT_EQ(picked.size(), 3u);
        std::set<const WeightNode<EventLotConfig>*> distinct(picked.begin(), picked.end());
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_FALSE(distinct.contains(&rows[4])) << "a weight of 0 is never drawn among weighted ones";
    }
    // Asking for three from two entries returns both in the order given, here the later row first,
    // with no draw to shuffle them.
    EXPECT_EQ(SelectItemsByWeight({list[3], list[1]}, 3), (std::vector{list[3], list[1]}));
    EXPECT_TRUE(SelectItemsByWeight({}, 2).empty());
}

} // namespace
} // namespace qb
