/*
 * Runs small pieces of sheet text through the CSV readers and compares what comes out, from raw
 * cells up to typed records. Text becomes tables through ParseCSV, ParseMultiCSV or the Parsing
 * builder; ParseValue and ScriptedCell read single cells; ConvertAll fills described structs from
 * rows. The structs declared between the tests serve as targets for that last step, and static
 * assertions on them settle at compile time which numbers need a range. The constants reader,
 * which works on the same kind of text, comes last.
 */
#include <gmock/gmock.h>

#include <random>

#include "content/csv/csv_master.hpp"
#include "content/csv/sheet_notes.hpp"
#include "content/csv/smart_formatter.hpp"
#include "content/resources/game_constants_config.hpp"

namespace qb {
namespace {

using namespace CSVMaster;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// Rows as "a|b/c|~", where "~" is an absent slot.
std::string Show(const CSVTable& table) {
    // Needs a table at least one column wide, since back() on an empty string is undefined. With
    // no rows, size() - 1 wraps round to npos and the result is the empty string.
    std::string text;
    for (const TableRow& row : table.Rows()) {
        for (int column = 0; column < table.Width(); ++column) text += row[column].value_or("~") + '|';
        // Turns the last cell's '|' into the row's '/': the cells a and absent give "a|~|", then
        // "a|~/". The final '/' is cut off on return.
        text.back() = '/';
    }
    return text.substr(0, text.size() - 1);
}

TEST(CsvTest, ReadsTheDialect) {
    // Short rows are padded with absent slots, which differ from empty cells: "a,b,\nc" is three
    // wide, so c is followed by two "~". A comma that ends the whole text opens one more column,
    // so the second row of "a,b,\nc,d," has an absent third slot and an empty fourth. A quote
    // inside an unquoted cell is plain text, and the character after "\r" is swallowed whatever it
    // is, as the x in "a\rxb\r" shows.
    const std::pair<const char*, const char*> cases[] = {
        {"a,b\r\nc,d\r\n", "a|b/c|d"},
        // An empty line is no row.
        {"a,,c\n\nd\n", "a||c/d|~|~"},
        {"a,b,\nc", "a|b|/c|~|~"},
        {"\"a,\n\"\"b\"\"\",\"\"\nc\"d,\"e\"", "a,\n\"b\"|/c\"d|e"},
        {"a,b,", "a|b|"},
        {"a,b,\nc,d,", "a|b||~/c|d|~|"},
        {"a,\"open", "a|ope"},
        {"a\rxb\r", "a/b"},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(Show(ParseCSV(text)), rows) << text;
}

TEST(CsvTest, RejectsMalformedText) {
    // The 1000 commas before x make 1001 cells, which is refused, while a row of 901 is accepted
    // further down.
    for (const std::string& text : std::vector<std::string>{
             "", "a,\r", "a,\"", std::string(1000, ',') + "x", "##Header{Start:2}\na\n", "##Header{Start:2!##\n",
             "##Header{Mapping:}!##\n", "##Header{Mapping:[5]}!##\n", "##Header{Mapping:2}!##,\na,a\n"}) {
        EXPECT_THROW(ParseCSV(text), Error) << text;
    }
    // A row wider than those before it is an error that names its line: here c,d brings two cells
    // to a table of one column.
    EXPECT_THAT([] { ParseCSV("a\nb\nc,d\n"); }, ThrowsMessage<Error>(HasSubstr("line 3")));
}

TEST(CsvTest, AnyTextGivesTablesOrAnError) {
    const char* pieces[] = {"a", ",", "\"", "\n", "\r", "##", "##Header{", "Title:1", "Mapping:2", "}!##", "|", "\xFF"};
    // A fixed seed gives the same 5000 texts on each run, so a failure can be repeated. Each text
    // joins 0 to 8 pieces.
    std::mt19937 random(1);
    int tables = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (auto count = random() % 9; count > 0; --count) text += pieces[random() % std::size(pieces)];
        // Odd rounds add the number of tables found, even rounds add 1 if the single table has a
        // column. Only Error is caught, so an exception of another type fails the test.
        try {
            tables += round % 2 ? ParseMultiCSV(text).size() : ParseCSV(text, SkipInfo::NoEmpty(1)).Width() > 0;
        } catch (const Error&) {
        }
    }
    // Without this floor the test would also pass if the parser refused every text.
    EXPECT_GT(tables, 1000);
}

TEST(CsvTest, SkipsWithinABudgetAndKeepsRequestedRegions) {
    // The second empty line uses up the budget of 2 and ends the reading, so c is left out.
    EXPECT_EQ(Show(ParseCSV("a\n\nb\n\nc\n", SkipInfo::NoEmpty(2))), "a/b");
    const auto region = [](SkipInfo skip) {
        return Show(
            Parsing().SetRegionsToParse({"#1.2"}).SetSkip(skip).SetCSV("##1.3\nx\n##1.2\ny\n##1.1\nw\n").ParseTable());
    };
    // The region 1.3 goes with its x. The requested 1.2 keeps its marker row here and loses it
    // under NoRegionsOrEmpty; w stays in both.
    EXPECT_EQ(region(SkipInfo::NoEmpty()), "##1.2/y/w");
    EXPECT_EQ(region(SkipInfo::NoRegionsOrEmpty()), "y/w");
}

TEST(CsvTest, ReadsTablesThatStateTheirOwnLayout) {
    // Line numbers in a header count from the header's own line as 1: Title:2 is Boxes, Columns:3
    // is Key,Count and Start:4 is chest,2. The second header starts the count again.
    const auto tables = ParseMultiCSV(
        "##Header{Title:2|Columns:3|Start:4}!##,\nBoxes{Price:7},\nKey,Count\nchest,2\n"
        "\"##Header{Mapping:[2,2]|Start:3}!##\",\nA,B\n1,2\nunfinished,");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Name(), "Boxes");
    EXPECT_EQ(tables[0].Title()->GetValue<int>("Price"), 7);
    EXPECT_EQ(tables[0].GetRow(0).Number<int>("Count", Ranges::kAtLeast0, 0), 2);
    EXPECT_EQ(tables[1].Name(), "");
    // The last line has no line break and gives no row, yet the table is three wide, hence the
    // absent slot.
    EXPECT_EQ(Show(tables[1]), "1|2|~");
}

TEST(CsvTest, FindsColumnsByNameAndGroup) {
    // A group reaches right over the blank cells after its name, so Reward covers columns 2 and 3,
    // counted from 0, and Rare belongs to it.
    const TableRow row =
        ParseCSV(",Cost,Reward,\nID,Amount,Amount,Rare\nx,1,2,TRUE\n", TableLayout::WithColumnGroups()).GetRow(0);
    // A bare name takes the first column so called, which is Cost's Amount; the group is needed to
    // reach the second.
    EXPECT_EQ(row.Number<int>("Amount", Ranges::kAtLeast0, 0), 1);
    EXPECT_EQ(row.Number<int>("Reward", "Amount", Ranges::kAtLeast0, 0), 2);
    EXPECT_EQ(row.GetValue<std::string>("Reward", "Amount"), "2");
    EXPECT_TRUE(row.GetValue<bool>("Reward", "Rare"));
    EXPECT_EQ(row.Number<int>("ID", Ranges::kAtLeast0, 9), 9) << "a word is no number";
    // An unknown name falls back to the first column, and an unknown group to a search by name
    // alone. A known group that lacks the column throws instead.
    EXPECT_EQ(row.GetValue("Unknown"), "x");
    EXPECT_EQ(row.GetValue("Unknown", "ID"), "x");
    EXPECT_THAT([&] { row.GetValue("Reward", "Count"); },
                ThrowsMessage<Error>("Cant find column name [Count] in group [Reward (2:3)]"));
    EXPECT_THROW(row[4], Error);
    EXPECT_THROW(ParseCSV("a\n").GetValue("a", 0), Error);
}

// Never must stay the value that an unmatched name reads as: "daily" differs from Daily in case
// and gives Never.
enum class Period { Never, Daily };
DESCRIBE_ENUM(Period, Never, Daily)

TEST(CellTest, ReadsNumbersFlagsAndNamesStrictly) {
    using namespace ParseValue;
    // Each of these gives the fallback 7 and no error; 2147483648 is one more than a 32-bit int
    // holds.
    for (const auto text : {"", "1.5", "0x10", "2147483648", "1 2", "+-1"}) EXPECT_EQ(Int(text, 7), 7) << text;
    for (const auto text : {"", "abc", "inf", "nan", "1e99", "0x1p3"}) EXPECT_EQ(Float(text, 7), 7) << text;
    EXPECT_EQ(Int(" +12 "), 12);
    EXPECT_EQ(Float("-1e3"), -1000);
    EXPECT_EQ(Double("2,5"), 2.5);
    EXPECT_TRUE(Bool("True") && Bool("1") && Bool("", true));
    // The fallback of Bool serves empty text only. Any other text that is not a known true word is
    // false, and a leading space is not trimmed.
    EXPECT_FALSE(Bool("yes", true) || Bool(" 1", true));
    EXPECT_EQ(Auto<Period>("Daily"), Period::Daily);
    EXPECT_EQ(Auto<Period>("daily"), Period::Never);
    EXPECT_THROW(Auto<Period>(std::nullopt), Error);
}

TEST(CellTest, ReadsDurations) {
    // 1d2h30m is 86400 + 7200 + 1800 = 95400 seconds. Digits without a unit count for nothing, so
    // 45s7 is 45 and 90 is 0, whereas empty text or a space inside gives the fallback of 9.
    const std::pair<const char*, double> cases[] = {
        {"1d2h30m", 95400}, {"45s7", 45}, {"90", 0}, {"1h 30m", 9}, {"", 9}};
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseValue::Time(text, TimeSpan::FromSeconds(9)), TimeSpan::FromSeconds(seconds)) << text;
    }
    // These throw rather than fall back: a unit without a number, a number too big for an int, and
    // one that fits but makes too long a span in days.
    for (const auto text : {"h", "2147483648s", "2147483647d"}) EXPECT_THROW(ParseValue::Time(text), Error) << text;
}

TEST(CellTest, ReadsListsAndWeights) {
    using namespace ParseValue;
    EXPECT_THAT(GenericList<int>("[1,,3]", 7), ElementsAre(1, 7, 3));
    EXPECT_THAT(Auto<std::vector<int>>(""), ElementsAre());
    // Empty text is an empty list, but a pair of brackets holds one empty element.
    EXPECT_THAT(Auto<std::vector<std::string>>("[]"), ElementsAre(""));
    // A weight is split off only in a:2. The other entries keep their whole text, spaces included,
    // with weight 0.
    EXPECT_THAT(Auto<WeightList<std::string>>("[a:2, b,:5,c{k:1}:3]"),
                ElementsAre(Pair("a", 2), Pair(" b", 0), Pair(":5", 0), Pair("c{k:1}:3", 0)));
}

TEST(CellTest, ReadsScriptedCells) {
    // Entries after #Block belong to it, so its z does not clash with the outer z. Of z:1:2 only
    // the 1 is kept.
    const ScriptedCell cell("Key{z:1:2|a:x|#Block|z:[2,3]|#Bare}ignored");
    EXPECT_EQ(cell.Name(), "Key");
    EXPECT_THAT(cell.Keys(), ElementsAre("z", "a"));
    EXPECT_THAT(cell.BlockKeys(), ElementsAre("#Block", "#Bare"));
    EXPECT_EQ(cell.GetValue<int>("z"), 1);
    EXPECT_EQ(cell.GetValue<int>("a", 7), 7);
    // The key exists, so the optional is filled, and the unreadable x becomes 0 rather than 7.
    EXPECT_EQ(cell.TryGetValue<int>("a").value_or(7), 0);
    EXPECT_THAT(cell.GetBlock("#Block")->GetValue<std::vector<int>>("z"), ElementsAre(2, 3));
    for (const auto text : {"a{}", "a{b:1", "}a{", "a{b}", "a{b:1||c:2}", "a{b:1|b:2}", "a{#B|#B}"}) {
        EXPECT_THROW(ScriptedCell{text}, Error) << text;
    }
}

struct Item {
    // Goods is built through this function; the added prefix lets the test see that it was called.
    static std::shared_ptr<Item> Parse(const std::string& text) { return std::make_shared<Item>("item " + text); }
    std::string key;
};

struct Price {
    // Starts outside its own range, so a field left unfilled would show up in the test.
    int Amount = -1;
    Period Reset = Period::Never;
    static constexpr FieldRange kRanges[] = {{"Amount", Ranges::kAtLeast0}};
    DESCRIBE(Price, (), Amount, Reset)
};

struct Offer {
    // Binds id to the column ID of the group General, needed because the test's sheet has two
    // columns named ID.
    static constexpr CSVTagAttribute kCSVTags[] = {{"id", "ID", "General"}};
    static constexpr FieldRange kRanges[] = {{"id", Ranges::kAtLeast0}, {"Weight", Ranges::kShare}};

    Price Cost;
    std::shared_ptr<Item> Goods;
    int id = 0;
    float Weight = 0;
    DESCRIBE(Offer, (), Cost, Goods, id, Weight)
};

TEST(CsvTest, FillsRecordsByMappingThenTagThenName) {
    // The first two lines are the mapping: Cost spans the last two columns, giving Reset and
    // Amount, and Goods takes chest. The tag then picks the ID under General, 2 and not 1, and
    // Weight is found by its plain name.
    const auto offers = ParseCSV(
                            ",,,Goods,Cost,\n"
                            ",,,Amount,Reset,Amount\n"
                            "Other,General,,,,\n"
                            "ID,ID,Weight,,,\n"
                            "1,2,0.5,chest,Daily,30\n",
                            TableLayout::WithMappingAndColumnGroups(2))
                            .ConvertAll<Offer>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].Cost.Amount, 30);
    EXPECT_EQ(offers[0].Cost.Reset, Period::Daily);
    EXPECT_EQ(offers[0].Goods->key, "item chest");
    EXPECT_EQ(offers[0].id, 2);
    EXPECT_EQ(offers[0].Weight, 0.5f);
}

// A number is read with its range, so a field added later is checked by being declared: a record's numeric field
// without its range does not compile, and a row's number cannot be read without one.
template <class T>
concept ReadsWithoutItsRange = requires(const TableRow& row) {
    row.GetValue<T>("Count");
};
// Shows that the concept can hold at all; otherwise the negated assertion below would prove
// nothing.
static_assert(ReadsWithoutItsRange<std::string> && ReadsWithoutItsRange<bool>);
static_assert(!ReadsWithoutItsRange<int> && !ReadsWithoutItsRange<float> && !ReadsWithoutItsRange<double>);

struct Undeclared {
    int added = 0;
    DESCRIBE(Undeclared, (), added)
};
// Has no number of its own: the missing range lies one level down, so the check must go into
// nested records.
struct Nesting {
    Undeclared inner;
    DESCRIBE(Nesting, (), inner)
};
struct Added {
    static constexpr FieldRange kRanges[] = {{"added", Ranges::kAbove0}, {"share", Ranges::kShare}};
    int added = 0;
    float share = 0;
    DESCRIBE(Added, (), added, share)
};
static_assert(!SmartFormatter::AllNumbersRanged<Undeclared>() && !SmartFormatter::AllNumbersRanged<Nesting>());
static_assert(SmartFormatter::AllNumbersRanged<Added>() && SmartFormatter::AllNumbersRanged<Offer>());

TEST(CsvTest, ANumberOutOfItsRangeIsNamedByItsLineAndColumn) {
    const auto read = [](std::string_view rows) {
        return ParseCSV(fmt::format("added,share\n{}", rows), TableLayout::WithColumnNames()).ConvertAll<Added>();
    };
    // The empty line is no row, but the lone comma is one. Its empty cells pass, although a
    // written 0 would break kAbove0.
    EXPECT_EQ(read("\n3,0.5\n,\n").size(), 2u);
    for (const auto& [rows, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1,0.5\n0,0.5", "CSV line 3, column added: 0 is not above 0"},
             {"1,1.5", "CSV line 2, column share: 1.5 is not from 0 to 1"},
             {"1,nan", "CSV line 2, column share: \"nan\" is no finite number"},
             {"1,inf", "CSV line 2, column share: \"inf\" is no finite number"},
             {"1,1e39", "CSV line 2, column share: \"1e39\" is no finite number"},
             {"2147483648,0", "CSV line 2, column added: \"2147483648\" is no whole number"},
             {"1.5,0", "CSV line 2, column added: \"1.5\" is no whole number"},
         }) {
        EXPECT_THAT([&] { read(rows); }, ThrowsMessage<Error>(fault)) << rows;
    }
}

// An empty line is no row, however wide its table: what a sheet costs is bounded by its bytes.
TEST(CsvTest, AnEmptyLineCostsNoRow) {
    const std::string header = "##Header{Columns:2|Start:3}!##" + std::string(900, ',') + '\n' + std::string(900, ',');
    const CSVTable table = ParseCSV(header + "\nx" + std::string(100'000, '\n') + "y\n\r\nz,\n");
    ASSERT_EQ(table.RowsCount(), 3);
    EXPECT_EQ(table.GetRow(1).Line(), 100'003);
    // The row stores just its own two cells although the table is 901 wide; column 900 then reads
    // as absent instead of throwing.
    EXPECT_EQ(table.GetRow(2).Values().size(), 2u);
    EXPECT_EQ(table.GetRow(2)[900], std::nullopt);
}

// A row that a file pasted in has brought its byte-order mark is read without it, and named.
TEST(CsvTest, AByteOrderMarkBeforeARowIsNamed) {
    const SheetNotes::Scope notes("QB Balance - Items");
    // Each literal is broken after the mark because a hex escape takes in every hex digit that
    // follows, and a and e are hex digits.
    EXPECT_EQ(Show(ParseCSV("\xEF\xBB\xBF"
                            "a,b\nc,d\n\xEF\xBB\xBF"
                            "e,f\n")),
              "a|b/c|d/e|f");
    EXPECT_THAT(notes.Taken(),
                testing::ElementsAre(
                    "QB Balance - Items: CSV line 1: a byte-order mark stands before the row; it is read without it",
                    "QB Balance - Items: CSV line 3: a byte-order mark stands before the row; it is read without it"));
}

TEST(GameConstantsTest, EndsAtTheThirdBlankRowAndFallsBackToDefaults) {
    // A row with a blank key counts as blank even with text beside it, so ",note" is the second
    // and the comma after C the third. D lies beyond it and is not read.
    const GameConstantsConfig constants("A,12\n,\nB,\n,note\nC,0.5\n,\nD,4\n");
    EXPECT_EQ(constants.GetInt("A", 1), 12);
    EXPECT_EQ(constants.GetInt("a", 1), 1);
    // B is present but empty: as a string that is its value, while GetBool gives the fallback.
    EXPECT_EQ(constants.GetString("B", "x"), "");
    EXPECT_TRUE(constants.GetBool("B", true));
    EXPECT_EQ(constants.GetInt("C", 1), 1);
    EXPECT_EQ(constants.GetFloat("C", 1), 0.5f);
    EXPECT_EQ(constants.GetInt("D", 1), 1);
    EXPECT_THROW(GameConstantsConfig("A,1\nA,2\n"), Error);
    EXPECT_THROW(GameConstantsConfig("A\nB\n"), Error);
}

} // namespace
} // namespace qb
