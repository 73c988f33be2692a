/*
 * Checks the item model without a board or a scene: keys, the text form of items, drop queues,
 * copies, saved JSON and two sheet parsers. Most tests turn a short text into data with
 * ParseGIData or a ParseCSV-like function, then compare fields or the list of keys. Bad text must
 * throw an Error rather than give a partly filled item.
 */
#include <gmock/gmock.h>

#include "board/field/board_data.hpp"
#include "board/model/module_datas.hpp"
#include "board/model/point_matrix.hpp"
#include "board/sheets/bubble_list_config.hpp"
#include "board/sheets/default_field_parser.hpp"
#include "board/sheets/item_text.hpp"
#include "mechanics/take_over/take_over_module.hpp"

namespace qb {
namespace {

using ParsingExtentions::ParseGIData;
using testing::ElementsAre;

// Puts a space after each key, the last one too, so expected texts end in a space. Level 1 is
// written out: Empty reads as Empty1.
std::string Keys(const GIDataList& items) {
    std::string keys;
    for (const auto& item : items) keys += item->key.ToString() + " ";
    return keys;
}

TEST(PointMatrix, KeepsOuterPointsWhereverItsCornerIs) {
    struct Peg {
        Point point;
        Point Coordinates() const { return point; }
    };
    const Peg pegs[]{{{3, 6}}, {{2, 5}}, {{3, 5}}, {{2, 6}}};
    // The corner is the smallest point, {2, 5}, and the list runs row by row from it whatever the
    // order of the input.
    const auto matrix = PointMatrix<const Peg*>::CreateFromPointed({&pegs[0], &pegs[1], &pegs[2], &pegs[3]});
    EXPECT_THAT(matrix.ToList(), ElementsAre(&pegs[1], &pegs[2], &pegs[3], &pegs[0]));
    // The iterator point counts from the corner, so {0, 1} means {2, 6}. TryGetValue takes outer
    // points, and there {0, 1} lies outside and gives nothing; the index operator throws instead.
    EXPECT_EQ(matrix.GetValueByIterator({0, 1}), &pegs[3]);
    EXPECT_FALSE(matrix.TryGetValue({0, 1}));
    EXPECT_THROW((matrix[{4, 5}]), Error);
    // Both corners of a region belong to it, and it keeps outer points as well.
    EXPECT_THAT(matrix.Region({3, 5}, {3, 6}).ToList(), ElementsAre(&pegs[2], &pegs[0]));
}

TEST(GIKey, SplitsAtTheTrailingDigitsAndOrdersLikeADictionary) {
    EXPECT_EQ(GIKey::Parse("Tree"), (GIKey{1, "Tree"}));
    EXPECT_EQ(GIKey::Parse("Coin03"), (GIKey{3, "Coin"}));
    // Only the digits at the very end are the level, and without any it is 1.
    EXPECT_EQ(GIKey::Parse("Item2x15"), (GIKey{15, "Item2x"}));
    // Levels compare as numbers, since as text Coin10 would come before Coin3. Names compare
    // without regard to case, since by character code a capital C would come before a small a.
    EXPECT_LT(GIKey::Parse("Coin3"), GIKey::Parse("Coin10"));
    EXPECT_LT(GIKey::Parse("apple9"), GIKey::Parse("Coin1"));
    // These have no text, no name before the digits, and a level too large for a 32-bit integer.
    for (const char* text : {"", "12", "Coin99999999999"}) EXPECT_THROW(GIKey::Parse(text), Error) << text;
}

TEST(ItemText, GivesEachKnownBlockItsStateAndDefaults) {
    const auto item = ParseGIData("Box2{#LockedBig|Price:|#Special|X:1|#Bubble|Time:120|#Rewind}");
    // Four blocks give three modules: the unknown Special is skipped together with its parameter,
    // and LockedBig is read as Locked.
    ASSERT_EQ(item->modules.size(), 3u);
    const auto lock = item->GetModule<ModuleDatas::Locked>();
    EXPECT_EQ(lock->strength, 1);
    // An empty Price is read as 0, not as an error. The bubble's price of 5, its Coin3 and the
    // rewind time of 300 are defaults, as the text gives none of them.
    EXPECT_EQ(lock->unlockPrice, 0);
    const auto bubble = item->GetModule<ModuleDatas::Bubble>();
    EXPECT_EQ(bubble->lifeTime->TotalTime(), 120);
    EXPECT_TRUE(bubble->lifeTime->IsDefault());
    EXPECT_EQ(bubble->openPrice, 5);
    EXPECT_EQ(bubble->inBubble->key.ToString(), "Coin3");
    EXPECT_EQ(item->GetModule<ModuleDatas::Rewind>()->currentTimeRewind, 300);

    EXPECT_TRUE(ParseGIData("")->Empty());
    // In turn: a block that is not closed, a producer without a queue, a count that is no number,
    // and a key without a name.
    for (const char* text : {"A1{#Locked", "A1{#ClickSpawn}", "A1{#ClickSpawn|DropQueue:B1;x}", "7{#Locked}"}) {
        EXPECT_THROW(ParseGIData(text), Error) << text;
    }
}

TEST(ItemText, ReadsDropQueues) {
    struct Case {
        std::string parameters, queue;
        int contains;
        std::optional<std::vector<int>> groups;
    };
    // The number after a semicolon repeats the item, and contains is the count up to the first
    // pause. In the second case that is 1, the two B1 between the pauses form the group 2, and C1
    // after the last pause is not listed. Without counts, Amount sets contains and there are no
    // groups.
    const Case cases[]{
        {"DropQueue:[A1;1, B1;1]", "A1 B1 ", 2, std::vector<int>{}},
        {"DropQueue:[A1;1,pause,B1;2,pause,C1;1]", "A1 B1 B1 C1 ", 1, std::vector{2}},
        {"DropQueue:[A1,B1]|Amount:7", "A1 B1 ", 7, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.parameters);
        const auto state =
            ParseGIData("Gen1{#ClickSpawn|" + each.parameters + "}")->GetModule<ModuleDatas::ClickSpawn>();
        EXPECT_EQ(Keys(*state->dropQueue), each.queue);
        EXPECT_EQ(state->contains, each.contains);
        EXPECT_EQ(state->m_DropQueueAmount, each.groups);
    }
}

TEST(ItemData, ACopySharesNothingWithItsOriginal) {
    const auto original = ParseGIData("Gen1{#ClickSpawn|DropQueue:[A1;1,pause,B1;2,pause]|#Bubble}");
    original->GetOrAddModule<ModuleDatas::TakeOver>()->recipeInfo = {{"done"},
                                                                     {{{{1, "A"}, 2}}, TypeRecipe::Soft, "now"}};
    const Value before = ToValue(*original);

    const auto copy = original->Copy();
    EXPECT_EQ(ToValue(*copy), before);
    const auto producer = copy->GetModule<ModuleDatas::ClickSpawn>();
    // Each write below goes through a list, timer, item or recipe held inside a module. If the
    // copy shared any of them, the change would show in the original's value, which is compared
    // with the snapshot taken before copying.
    producer->m_DropQueueAmount->clear();
    producer->dropQueue->front()->key.id = 9;
    producer->spawnTimer->time = 9;
    copy->GetModule<ModuleDatas::Bubble>()->lifeTime->time = 9;
    copy->GetModule<ModuleDatas::Bubble>()->inBubble->key.id = 9;
    copy->GetModule<ModuleDatas::TakeOver>()->recipeInfo.currentRecipe.itemsRecipe[0].amount = 0;
    EXPECT_EQ(ToValue(*original), before);
}

TEST(ItemData, IsSavedWithTheClassesOfItsStatesAndTimersAndAcceptsNoOthers) {
    GeneralData record;
    record.datas = {ParseGIData("Gen1{#ClickSpawn|DropQueue:[A1;1]|#Locked|Price:7}")};
    // A value other than the default, set on the timer itself, shows that the nested object is
    // saved and not just created anew.
    record.datas[0]->GetModule<ModuleDatas::ClickSpawn>()->GetMainTimer()->skipped = 40;

    std::string json = record.ToJson();
    const auto loaded = BaseData::DeserializeFromJson<GeneralData>(json)->datas.at(0);
    EXPECT_EQ(loaded->GetModule<ModuleDatas::Locked>()->unlockPrice, 7);
    EXPECT_EQ(loaded->GetModule<ModuleDatas::ClickSpawn>()->GetMainTimer()->skipped, 40);

    const std::string_view locked = "ModuleDatas.Locked";
    // PlayTypeData is a class that can be saved but is no item module, so the loader must refuse
    // it here. If the name were not in the text, replace would throw on the failed find and the
    // test would fail.
    json.replace(json.find(locked), locked.size(), "PlayTypeData");
    EXPECT_THROW(BaseData::DeserializeFromJson<GeneralData>(json), Error);
}

TEST(DefaultField, ReadsLikeTheBoardAndDropsFreeCells) {
    // The first line numbers the columns and is no row of the board. Rows run from top to bottom
    // while y grows upwards, so A1 in the upper row gets y 1 and B2 in the lower one y 0.
    const GIDataList items = DefaultFieldParser::ParseCSV("1,2,3\nA1,,Empty\uFEFF\n,B2,Empty\n");
    ASSERT_EQ(Keys(items), "A1 B2 Empty1 ");
    EXPECT_EQ(items[0]->coordinates, (Point{0, 1}));
    EXPECT_EQ(items[1]->coordinates, (Point{1, 0}));
}

TEST(BubbleList, TakesAKeysFirstRowWithAChanceUpToItsFirstEmptyGroup) {
    // The first row has a chance of 0 and is passed over, the second is taken, and the third
    // repeats the key too late. The Item1 group is empty, which ends the list after one bubble.
    const auto list = BubbleListConfig::ParceBubbleList(
        "Key,,Item0,,,,,Item1,,,,\n"
        "Key,Chance,Weight,Price,KeyItem,Time,Rest,Weight,Price,KeyItem,Time,Rest\n"
        "A1,0,1,1,X1,,,,,,,\n"
        "A1,1,3,4,A2,,,,,,,\n"
        "A1,1,1,1,X2,,,,,,,\n");
    ASSERT_EQ(list.bubbles.size(), 1u);
    // Weight 3, price 4 and A2 come from the sheet; Coin3 and 60 fill the empty Rest and Time
    // cells.
    EXPECT_THAT(list.bubbles.at({1, "A"}), ElementsAre(testing::FieldsAre(3, 4, GIKey{2, "A"}, GIKey{3, "Coin"}, 60)));
}

} // namespace
} // namespace qb
