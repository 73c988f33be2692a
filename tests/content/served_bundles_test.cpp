#include <sys/resource.h>

#include <charconv>

#include "content/bundles/bundle_check.hpp"
#include "content/bundles/content_server.hpp"
#include "content/bundles/manifest_loader.hpp"
#include "content/csv/csv_master.hpp"
#include "content/csv/sheet_notes.hpp"
#include "content/resources/sheets.hpp"
#include "safety/visit.hpp"

namespace qb {
namespace {

constexpr char kItems[] = "QB Balance - Items";

/// The packaged bundle of this name, with one sheet changed.
std::shared_ptr<Bundle> PackagedWith(const std::string& bundleName, const std::string& sheet,
                                     const std::function<std::string(std::string)>& change) {
    const auto packaged =
        Bundle::FromFile(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName / bundleName);
    if (!packaged) return nullptr;
    std::map<std::string, std::string> files;
    for (const std::string& name : packaged->Names()) files[name] = packaged->Read(name).value();
    const std::string file = sheet + ".csv";
    files[file] = change(files.at(file));
    return Bundle::FromMemory(ZipOf(files));
}

/// What a sheet goes by among the readers: "Items" for "QB Balance - Items", "TasksCSV" for a room's orders.
std::string_view SheetName(std::string_view stem) {
    return stem.starts_with(SheetReaders::kPrefix) ? stem.substr(SheetReaders::kPrefix.size()) : stem;
}

/// A shipped copy of a sheet that a registered reader reads: the first that the bundles hold of each.
struct ReadSheet {
    std::string bundle;
    /// "QB Balance - Items".
    std::string sheet;
    /// The name that the reader is registered under: "Items", "DefaultField*".
    std::string_view reader;
};

std::vector<ReadSheet> ReadSheets() {
    const auto folder = Application::ContentFolder() / "bundles" / ContentServer::kPlatformName;
    const std::vector<std::string_view> registered = SheetReaders::Names();
    std::vector<ReadSheet> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto packaged = Bundle::FromFile(entry.path());
        if (!packaged) ADD_FAILURE() << entry.path();
        for (const std::string& name : packaged ? packaged->Names() : std::vector<std::string>{}) {
            const std::string stem = std::filesystem::path(name).stem().string();
            if (!name.ends_with(".csv")) continue;
            const std::string_view sheet = SheetName(stem);
            const auto found = std::ranges::find_if(registered, [&](std::string_view pattern) {
                return pattern.ends_with('*') ? sheet.starts_with(pattern.substr(0, pattern.size() - 1))
                                              : sheet == pattern;
            });
            if (found == registered.end() || std::ranges::count(sheets, *found, &ReadSheet::reader) > 0) continue;
            sheets.push_back({entry.path().filename().string(), stem, *found});
        }
    }
    EXPECT_EQ(sheets.size(), registered.size()) << "a reader has no sheet that ships";
    return sheets;
}

/// The shipped text of the sheet.
std::string ShippedText(const ReadSheet& read) {
    const auto bundle =
        Bundle::FromFile(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName / read.bundle);
    return bundle ? bundle->Read(read.sheet + ".csv").value_or("") : "";
}

/// The line (from 1) of the first row of each table of the sheet that its reader takes by their keys.
std::vector<int> KeyedTables(const ReadSheet& read) {
    const SheetNotes::Scope notes(read.sheet);
    const auto bundle = PackagedWith(read.bundle, read.sheet, [](std::string text) { return text; });
    EXPECT_EQ(BundleCheck::FirstFault(*bundle), std::nullopt);
    std::vector<int> lines;
    for (const auto& [sheet, line] : notes.KeyedTables())
        if (sheet == read.sheet) lines.push_back(line);
    return lines;
}

/// Where each line of the text starts, and the text's end.
std::vector<std::size_t> LineStarts(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) starts.push_back(at + 1);
    if (starts.back() < text.size()) starts.push_back(text.size() + 1);
    return starts;
}

/// The text with `sound` in place of the first `broken`.
std::function<std::string(std::string)> Replacing(std::string sound, std::string broken) {
    return [=](std::string text) {
        const std::size_t at = text.find(sound);
        if (at == text.npos) ADD_FAILURE() << "no " << sound;
        return at == text.npos ? text : text.replace(at, sound.size(), broken);
    };
}

// A later game with a bad bundle already in its cache, as a game before the bundle check would have kept it.
TEST(ServedBundleAttackTest, ACachedBundleWithABadSheetIsSetAsideAndThePackagedCopyPlays) {
    Log::SetPrintedLevel(LogLevel::Exception);
    const TempFolder data;
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    const Value expected = ComeBackAfterTheLateVisit(data);
    ContentHost host;
    const std::string balance =
        host.Publish(kItems, [](std::string text) { return WithCellAdded(std::move(text), 6); });
    // The manifest that names it, and the bundle.
    const Value manifest =
        ParseJson(host.Site().Read(fmt::format("api/bundles/quillbrook/android/{}", ContentHost::kVersion)).value());
    VersionHash version;
    for (const Value& entry : manifest["data"]["content"].AsList()) {
        if (entry["name"].AsText() == "balance") version = VersionHash::Parse(entry["AssetFileHash"].AsText());
    }
    ASSERT_TRUE(version.IsValid());
    const Folder folder(data.Root());
    folder.Write(ManifestLoader::kManifestName, WriteJson(manifest["data"]));
    folder.Write(fmt::format("Bundles/balance/{}/__data", version.ToString()), balance);
    host.server.Stop();
    EXPECT_EQ(ComeBackAfterTheLateVisit(data, &host, "is damaged, and is set aside"), expected);
    EXPECT_EQ(folder.Read(fmt::format("Bundles/balance/{}.damaged/__data", version.ToString())), balance);
    EXPECT_FALSE(folder.Exists(fmt::format("Bundles/balance/{}", version.ToString())));
}

TEST(BundleCheckTest, EachBadSheetIsNamedWithItsLine) {
    const auto packaged =
        Bundle::FromFile(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName / "balance");
    ASSERT_TRUE(packaged);
    int sheets = 0;
    for (const LaterGameAttack& attack : LaterGameAttacks()) {
        if (!attack.served || attack.served->sheet.empty()) continue;
        ++sheets;
        SCOPED_TRACE(attack.name);
        const LaterGameAttack::Served& served = *attack.served;
        std::map<std::string, std::string> files;
        for (const std::string& name : packaged->Names()) files[name] = packaged->Read(name).value();
        const std::string file = served.sheet + ".csv";
        files[file] = served.change(files.at(file));
        const auto bundle = Bundle::FromMemory(ZipOf(files));
        ASSERT_TRUE(bundle);
        EXPECT_THAT(BundleCheck::FirstFault(*bundle), testing::Optional(testing::HasSubstr(served.logged)));
    }
    EXPECT_GT(sheets, 0) << "no row serves a bad sheet";
}

// Each number that a sheet gives has its range, and a served bundle with one out of it is refused whole, named by its
// sheet, line and column: a coin pack that would take coins or pay nothing, a start below nothing, an energy that
// drains or never refills, a chest that pays the player.
TEST(BundleCheckTest, ANumberOutOfItsRangeIsRefusedByItsSheetLineAndColumn) {
    constexpr char kShop[] = "QB Balance - Shop", kConst[] = "QB Balance - Const";
    constexpr char kPack[] = "\n1,Real,0.99,500,", kChest[] = "\n1,250,50,Soft,Chest1";
    const struct {
        std::string sheet, sound, broken, fault;
    } cases[] = {
        {kShop, kPack, "\n1,Real,0.99,-500,", "Shop: CSV line 33, column value: -500 is not at least 0"},
        {kShop, kPack, "\n1,Real,0.99,NaN,", "Shop: CSV line 33, column value: \"NaN\" is no whole number"},
        {kShop, kPack, "\n1,Real,0.99,1e308,", "Shop: CSV line 33, column value: \"1e308\" is no whole number"},
        {kShop, kPack, "\n1,Real,0.99,9223372036854775808,",
         "Shop: CSV line 33, column value: \"9223372036854775808\""},
        {kShop, kPack, "\n1,Real,0.99,2147483648,", "Shop: CSV line 33, column value: \"2147483648\" is no whole"},
        {kShop, kPack, "\n1,Real,NaN,500,", "Shop: CSV line 33, column price: \"NaN\" is no finite number"},
        {kShop, kPack, "\n1,Real,1e308,500,", "Shop: CSV line 33, column price: \"1e308\" is no finite number"},
        {kShop, kChest, "\n1,-250,50,Soft,Chest1", "Shop: CSV line 5, column startPrice: -250 is not at least 0"},
        {kShop, kChest, "\n1,NaN,50,Soft,Chest1", "Shop: CSV line 5, column startPrice: \"NaN\" is no whole number"},
        {kShop, "\nRewind1,8", "\nRewind1,-8", "Shop: CSV line 13, column General/Price: -8 is not at least 0"},
        {kConst, "\nStartSoft,100", "\nStartSoft,-100", "Const: CSV line 1, column StartSoft: -100 is not at least 0"},
        {kConst, "\nEnergyRechargeTime,120", "\nEnergyRechargeTime,-120",
         "Const: CSV line 12, column EnergyRechargeTime: -120 is not above 0"},
        {kConst, "\nEnergyRechargeTime,120", "\nEnergyRechargeTime,0",
         "Const: CSV line 12, column EnergyRechargeTime: 0 is not above 0"},
        {kConst, "\nEnergyRechargeAmount,1", "\nEnergyRechargeAmount,-5",
         "Const: CSV line 13, column EnergyRechargeAmount: -5 is not above 0"},
        {kConst, "\nMaxEnergy,100", "\nMaxEnergy,0", "Const: CSV line 11, column MaxEnergy: 0 is not above 0"},
        {kItems, "TRUE,TRUE,24,,1,", "TRUE,TRUE,24,,-1,", "Items: CSV line"},
        {"QB Balance - DefaultField", "Seedbox1{#Locked|BlockVisible:1|Price:26}",
         "Seedbox1{#Locked|BlockVisible:1|Price:-26}", "DefaultField: CSV line 7, column "},
    };
    for (const auto& [sheet, sound, broken, fault] : cases) {
        SCOPED_TRACE(broken);
        // The constants' first key stands on the first line, with no line break before it.
        const auto change = Replacing(sound, broken);
        const auto bundle =
            PackagedWith("balance", sheet, [&](std::string text) { return change('\n' + text).substr(1); });
        ASSERT_TRUE(bundle);
        EXPECT_THAT(BundleCheck::FirstFault(*bundle), testing::Optional(testing::HasSubstr(fault)));
    }
}

// What a reader takes in its stride is named, by sheet and line, and the bundle is taken: a key twice keeps its first
// row, and a row after a byte-order mark is read without it.
TEST(BundleCheckTest, AKeyTwiceOrAByteOrderMarkBeforeARowIsNamed) {
    constexpr char kTea2[] = "\nTea,2,15,";
    const std::string kMark = "\xEF\xBB\xBF";
    std::string items;
    const auto bundle = PackagedWith("balance", kItems, [&](std::string text) {
        const std::size_t row = text.find(kTea2) + 1;
        const std::string copy = text.substr(row, text.find('\n', row) - row);
        items = text.insert(text.find("\nTea,3,") + 1, kMark) + "Tea,2,999," + copy.substr(std::size(kTea2) - 2) + '\n';
        return items;
    });
    ASSERT_TRUE(bundle);
    const auto lineOf = [&](std::string_view part) {
        return std::count(items.begin(), items.begin() + items.find(part), '\n') + 1;
    };
    const SheetNotes::Scope notes("balance");
    EXPECT_EQ(BundleCheck::FirstFault(*bundle), std::nullopt);
    EXPECT_THAT(notes.Taken(),
                testing::IsSupersetOf({
                    fmt::format("QB Balance - Items: CSV line {}: a byte-order mark stands before the row; it is read "
                                "without it",
                                lineOf(kMark)),
                    fmt::format("QB Balance - Items: CSV line {}: the key Tea2 is that of line {}; the first is kept",
                                lineOf("\nTea,2,999,") + 1, lineOf(kTea2) + 1),
                }));
}

// A row whose key repeats an earlier row's is named by its sheet and line, in each table of each sheet that is
// registered with keyed rows, and the first is kept; where the sheet's rules make it a fault (the constants, the
// flags), the bundle is refused, named the same way. A sheet is covered by being registered.
TEST(BundleCheckTest, AKeyTwiceIsNamedInEachTableOfEachKeyedSheet) {
    std::vector<std::string> withoutRows;
    int planted = 0;
    for (const ReadSheet& read : ReadSheets()) {
        if (!SheetReaders::Keyed(read.reader)) continue;
        SCOPED_TRACE(read.sheet);
        const std::string text = ShippedText(read);
        const std::vector<std::size_t> starts = LineStarts(text);
        const std::vector<int> tables = KeyedTables(read);
        if (tables.empty()) withoutRows.push_back(read.sheet);
        // A sheet of several tables states each one's layout, so that its rows are known here.
        if (text.find("##Header") != text.npos) {
            const auto all = CSVMaster::ParseMultiCSV(text);
            EXPECT_EQ(tables.size(),
                      std::ranges::count_if(all, [](const CSVTable& table) { return table.RowsCount() > 0; }))
                << "a table's reader takes no key";
        }
        for (const int line : tables) {
            ++planted;
            const std::string row = text.substr(starts[line - 1], starts[line] - starts[line - 1] - 1);
            const auto bundle = PackagedWith(read.bundle, read.sheet, [&](std::string sheet) {
                return starts[line] > sheet.size() ? sheet + '\n' + row : sheet.insert(starts[line], row + '\n');
            });
            const SheetNotes::Scope notes(read.sheet);
            const auto fault = BundleCheck::FirstFault(*bundle);
            std::vector<std::string> named = notes.Taken();
            if (fault) named.push_back(*fault);
            EXPECT_THAT(named, testing::Contains(testing::AllOf(
                                   testing::StartsWith(fmt::format("{}: CSV line {}: the key ", read.sheet, line + 1)),
                                   testing::HasSubstr(fmt::format(" is that of line {}", line)))))
                << "line " << line;
        }
    }
    EXPECT_GT(planted, 20);
    // The client orders ship without a row; their own test plants one.
    EXPECT_THAT(withoutRows, testing::ElementsAre("QB Balance - Tasks")) << "a keyed sheet's reader takes no key";
}

// Every number that a registered reader takes is read with its range: in each table of each sheet, the last number of
// each column, made one that no range holds, refuses the bundle, named by the sheet, the line and the column.
TEST(BundleCheckTest, EveryNumberOfEachSheetIsReadWithItsRange) {
    const auto isNumber = [](std::string_view cell) {
        double number = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
        return !cell.empty() && error == std::errc{} && end == cell.data() + cell.size();
    };
    int checked = 0;
    for (const ReadSheet& read : ReadSheets()) {
        SCOPED_TRACE(read.sheet);
        const std::string text = ShippedText(read);
        const std::vector<std::size_t> starts = LineStarts(text);
        const int lines = static_cast<int>(starts.size()) - 1;
        // The rows start where the reader took the first by its key, or, in a sheet whose rows may repeat, below the
        // first line of names.
        std::vector<int> tables = SheetReaders::Keyed(read.reader) ? KeyedTables(read) : std::vector<int>{2};
        for (const int first : tables) {
            // The cell's place in its line, of the last number of each column.
            std::map<int, std::pair<int, std::pair<std::size_t, std::size_t>>> lastNumbers;
            for (int line = first; line <= lines; ++line) {
                const std::string_view row =
                    std::string_view(text).substr(starts[line - 1], starts[line] - starts[line - 1] - 1);
                if (row.find("##Header") != row.npos) break;
                bool quoted = false;
                int column = 0;
                for (std::size_t cell = 0, at = 0; at <= row.size(); ++at) {
                    if (at < row.size() && row[at] == '"') quoted = !quoted;
                    if (at < row.size() && (quoted || row[at] != ',')) continue;
                    std::string_view value = row.substr(cell, at - cell);
                    if (value.ends_with('\r')) value.remove_suffix(1);
                    if (isNumber(value)) lastNumbers[column] = {line, {starts[line - 1] + cell, value.size()}};
                    cell = at + 1;
                    ++column;
                }
            }
            for (const auto& [column, place] : lastNumbers) {
                const auto& [line, cell] = place;
                ++checked;
                const auto bundle = PackagedWith(read.bundle, read.sheet, [&](std::string sheet) {
                    return sheet.replace(cell.first, cell.second, "1e999");
                });
                EXPECT_THAT(
                    BundleCheck::FirstFault(*bundle),
                    testing::Optional(testing::HasSubstr(fmt::format("{}: CSV line {}, column ", read.sheet, line))))
                    << "line " << line << ", column " << column + 1;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

/// Under the address sanitizer freed memory waits in quarantine, so the process's peak grows with all that it has
/// freed: there only what is read is checked, not what it costs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakMemoryTells = false;
#else
constexpr bool kPeakMemoryTells = true;
#endif

/// The most that the process has held at once, in bytes.
std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// An empty line costs no row, so a sheet that is small in bytes is small to read, however wide its table: each sheet
// that a feature's reader reads, padded with a million empty lines, reads as it did, within 100 MB of what the
// process held before.
TEST(BundleCheckTest, AMillionEmptyLinesCostNoRows) {
    const std::size_t before = PeakMemory();
    for (const ReadSheet& read : ReadSheets()) {
        SCOPED_TRACE(read.sheet);
        const auto padded =
            PackagedWith(read.bundle, read.sheet, [](std::string text) { return text + std::string(1'000'000, '\n'); });
        ASSERT_TRUE(padded);
        EXPECT_EQ(BundleCheck::FirstFault(*padded), std::nullopt);
        if (kPeakMemoryTells) {
            EXPECT_LT(PeakMemory(), before + (100 << 20));
        }
    }
}

TEST(BundleCheckTest, EveryPackagedBundleReadsWhole) {
    const auto folder = Application::ContentFolder() / "bundles" / ContentServer::kPlatformName;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto bundle = Bundle::FromFile(entry.path());
        ASSERT_TRUE(bundle);
        EXPECT_EQ(BundleCheck::FirstFault(*bundle), std::nullopt);
    }
}

// Every sheet that ships is read by its feature's registered reader, so that the checks of ranges, sizes and keys cover
// a served copy. The players' words (the texts, the dialogues) are read as plain CSV.
TEST(BundleCheckTest, EveryShippedSheetHasItsReader) {
    int sheets = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName)) {
        const auto bundle = Bundle::FromFile(entry.path());
        ASSERT_TRUE(bundle);
        for (const std::string& name : bundle->Names()) {
            const std::string stem = std::filesystem::path(name).stem().string();
            if (!name.ends_with(".csv")) continue;
            const std::string_view sheet = SheetName(stem);
            constexpr std::string_view kWords[] = {"Locale", "Localization", "Dialogs"};
            if (std::ranges::any_of(kWords, [&](std::string_view words) { return sheet.starts_with(words); })) continue;
            ++sheets;
            EXPECT_TRUE(SheetReaders::Find(sheet)) << entry.path().filename().string() << '/' << stem;
        }
    }
    EXPECT_GT(sheets, 20);
}

// A reader registered under a name that no sheet has leaves its sheet to be read as plain CSV, and a served copy that
// the game cannot read is taken.
TEST(BundleCheckTest, EachFeaturesReaderNamesASheetThatShips) {
    std::set<std::string> sheets;
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName)) {
        const auto bundle = Bundle::FromFile(entry.path());
        for (const std::string& name : bundle->Names()) {
            if (name.ends_with(".csv")) sheets.emplace(SheetName(std::filesystem::path(name).stem().string()));
        }
    }
    const std::vector<std::string_view> readers = SheetReaders::Names();
    EXPECT_GT(readers.size(), 10u) << "the features' readers are not registered";
    for (const std::string_view reader : readers) {
        const bool covers = std::ranges::any_of(sheets, [&](const std::string& sheet) {
            return reader.ends_with('*') ? sheet.starts_with(reader.substr(0, reader.size() - 1)) : sheet == reader;
        });
        EXPECT_TRUE(covers) << reader;
    }
}

} // namespace
} // namespace qb
