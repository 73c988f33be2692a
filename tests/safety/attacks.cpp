/*
 * Builds a table of cases that spoil the data folder or the content served at the start, some with
 * a check to run afterwards. The same four unusable kinds of file are made for several paths, and
 * the remaining rows are written out one by one. Rows hold closures that run after the table has
 * been returned, so what they need from the builder is captured by value. Some rows edit an
 * existing save and so need a folder in which the game has already written its preferences and
 * records.
 */
#include <sys/stat.h>

#include "engine/platform/file_system.hpp"
#include "framework/save/record_files.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "safety/visit.hpp"

namespace qb {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecord = "Data/SoundController.data";
constexpr const char* kOutside = "outside";
constexpr const char* kShop = "QB Balance - Shop";
constexpr const char* kItems = "QB Balance - Items";

/// A file beside the data folder that a link points to; no attack may change it.
fs::path Outside(const Folder& data) {
    // The name is derived from the data folder's own: `/tmp/a` gives `/tmp/a-outside`. Folders
    // with different names under one parent therefore do not share the file.
    return data.Root().parent_path() / fmt::format("{}-{}", data.Root().filename().string(), kOutside);
}

// Pairs a way of spoiling `file` with the check that it was moved to `file.damaged`. The outside
// file exists only in the case that links to it, hence the test before reading; it is then
// removed, as it lies beside the data folder and would outlast it.
LaterGameAttack Kind(std::string name, std::string file, const std::function<void(const Folder&)>& make) {
    return {name + ": " + file, make, [=](const Folder& data) {
                EXPECT_TRUE(data.Exists(file + ".damaged")) << file << " was not set aside";
                if (fs::exists(Outside(data))) {
                    EXPECT_EQ(FileSystem::Read(Outside(data)), "kept") << "written through the link";
                    fs::remove(Outside(data));
                }
            }};
}

// The kinds of file that the game cannot use, as each file of the data folder may be found.
std::vector<LaterGameAttack> KindsOf(const std::string& file) {
    // Wraps a maker so that the path is cleared first: `mkfifo`, and `create_symlink` likewise,
    // fails on a name that is already taken. `file` is copied because the reference passed in may
    // be gone when the row runs.
    const auto as = [file](const std::function<void(const fs::path&)>& make) {
        return [=](const Folder& data) {
            data.Remove(file);
            make(data.PathOf(file));
        };
    };
    // The target is written before the link, so the link leads to a real file whose text can be
    // compared later. Capturing `data` by reference in the inner lambda is sound because `as(...)`
    // is called at once, within this call; `as` itself is copied since this lambda outlives the
    // function.
    const auto outside = [as](const Folder& data) {
        FileSystem::Replace({{Outside(data), "kept"}});
        as([&](const fs::path& path) { fs::create_symlink(Outside(data), path); })(data);
    };
    // These fail in different ways: opening a pipe to read can block until a writer comes, a
    // folder with something inside cannot be deleted by a plain remove, `/dev/zero` never reaches
    // an end, and a link to a file would carry a write out of the data folder.
    return {
        Kind("a pipe", file, as([](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); })),
        Kind("a folder", file, as([](const fs::path& path) { fs::create_directories(path / "inside"); })),
        Kind("a link to an endless device", file,
             as([](const fs::path& path) { fs::create_symlink("/dev/zero", path); })),
        Kind("a link outside", file, outside),
    };
}

// Parses the whole file, lets `edit` change the members, and writes everything back, so untouched
// keys survive. `value()` throws when there is no `prefs.json`, so the file has to exist and hold
// a JSON object.
void EditPrefs(const Folder& data, const std::function<void(Value::Members&)>& edit) {
    Value::Members prefs = ParseJson(data.Read("prefs.json").value()).AsObject();
    edit(prefs);
    data.Write("prefs.json", WriteJson(Value(std::move(prefs))));
}

} // namespace

// What the game may find in its data folder in place of its files, or be offered by a content host at its start, a
// row for each attack. What could not be used is kept beside the file, never written through, and a bad bundle is
// refused whole.
std::vector<LaterGameAttack> LaterGameAttacks() {
    std::vector<LaterGameAttack> all;
    // Six files with four kinds each give 24 rows.
    for (const std::string file : {kRecord, "prefs.json", ".journal", "purchases.json", "analytics.jsonl", ".lock"}) {
        std::ranges::move(KindsOf(file), std::back_inserter(all));
    }
    // Compares the file's whole content, so a missing, shortened or rewritten copy fails the
    // check.
    const auto keptAs = [](std::string file, std::string bytes) {
        return [=](const Folder& data) { EXPECT_EQ(data.Read(file), bytes); };
    };
    all.push_back({"a record beyond the size that is read",
                   [](const Folder& data) {
                       data.Write(kRecord, "QBR1");
                       // Growing the four-byte file to one byte past the limit fills the rest with
                       // zeros, without building a buffer of that size in memory.
                       fs::resize_file(data.PathOf(kRecord), FileSystem::kMaxPlainFileBytes + 1);
                   },
                   [](const Folder& data) { EXPECT_TRUE(data.Exists(std::string(kRecord) + ".damaged")); }});
    // The text breaks off inside a key, so it cannot parse as JSON, and the copy set aside must
    // match it byte for byte.
    all.push_back({"damaged preferences", [](const Folder& data) { data.Write("prefs.json", "{\"DailyBonus"); },
                   keptAs("prefs.json.damaged", "{\"DailyBonus")});
    all.push_back({"lost preferences", [](const Folder& data) { data.Remove("prefs.json"); }});
    all.push_back({"every preference of the wrong type", [](const Folder& data) {
                       EditPrefs(data, [](Value::Members& prefs) {
                           // Text becomes the number 1 and anything else becomes the text "1":
                           // `"abc"` turns into `1`, and `5` into `"1"`. The keys stay, so a
                           // lookup finds an entry but of another type.
                           for (auto& [key, value] : prefs) value = value.IsText() ? Value(1) : Value("1");
                       });
                   }});
    all.push_back({"the gift's start in year 1", [](const Folder& data) {
                       EditPrefs(data, [](Value::Members& prefs) {
                           for (auto& [key, value] : prefs) {
                               if (key == "DailyBonus.dateTime") value = "1.1.0001 00:00:00";
                           }
                       });
                   }});
    all.push_back({"the gift's day out of the week", [](const Folder& data) {
                       // The record is found by decoding, not by its file name. The first match is
                       // changed and ends the search; reaching the end means there was nothing to
                       // spoil, which fails the test instead of letting the row pass idly.
                       for (const std::string& name : data.Subfolder(RecordFiles::kFolder).List()) {
                           const std::string path = fmt::format("{}/{}", RecordFiles::kFolder, name);
                           const auto bonus = std::dynamic_pointer_cast<DailyBonusBaseData>(
                               RecordFiles::Decode(data.Read(path).value_or("")));
                           // An unreadable file decodes from an empty string, and a record of
                           // another type gives a null cast; both are passed over.
                           if (!bonus) continue;
                           // The largest `int` lies far beyond a week's days, and adding one to it
                           // would overflow. The record is encoded again, so its form stays valid
                           // and only the value is wrong.
                           bonus->m_CurrentContainerIndex = std::numeric_limits<int>::max();
                           data.Write(path, RecordFiles::Encode(*bonus));
                           return;
                       }
                       ADD_FAILURE() << "no record of the gift";
                   }});
    // Three kinds of entry: a relative path that climbs out of the folder, an absolute path, and a
    // folder in place of a file.
    all.push_back({"a save list that names files outside",
                   [](const Folder& data) { data.Write(".journal", "../outside\n/etc/passwd\nData/\n"); }});
    // The first `.damaged` name is already taken, so the second list must go to `.damaged2` and
    // leave the earlier copy as it was.
    all.push_back({"a second damaged list of pending purchases",
                   [](const Folder& data) {
                       data.Write("purchases.json.damaged", "the first");
                       data.Write("purchases.json", "the second");
                   },
                   [](const Folder& data) {
                       EXPECT_EQ(data.Read("purchases.json.damaged"), "the first");
                       EXPECT_EQ(data.Read("purchases.json.damaged2"), "the second");
                   }});
    // For rows where the host answers normally and just the sheet's text is altered, hence
    // `Fault::None`.
    const auto served = [](std::string sheet, std::function<std::string(std::string)> change, std::string logged) {
        return LaterGameAttack::Served{std::move(sheet), std::move(change), test::ServerReply::Fault::None,
                                       std::move(logged)};
    };
    const auto oneCellMore = [](std::string text) { return WithCellAdded(std::move(text), 6); };
    all.push_back({.name = "a served row with one cell more in the shop",
                   .served = served(kShop, oneCellMore, "QB Balance - Shop: CSV line 6")});
    all.push_back({.name = "a served row with one cell more in the items",
                   .served = served(kItems, oneCellMore, "QB Balance - Items: CSV line 6")});
    all.push_back({.name = "a served row with one cell more in the levels",
                   .served = served("QB Balance - Levels", oneCellMore, "Levels: CSV line 6")});
    // Searching back from `size() - 2` skips the final newline and finds the one before the last
    // row; the quote goes after that row's first comma. `a,b\nc,d\n` has size 8, the newline is
    // found at 3, the comma at 5, and the result is `a,b\nc,"d\n`.
    all.push_back(
        {.name = "a served quote that opens a cell of the last row and is never closed",
         .served = served(
             kItems,
             [](std::string text) { return text.insert(text.find(',', text.rfind('\n', text.size() - 2)) + 1, "\""); },
             "QB Balance - Items: CSV line")});
    all.push_back({.name = "a served empty sheet",
                   .served = served(
                       kShop, [](std::string) { return std::string(); }, "QB Balance - Shop: CSV line 1")});
    // `50 << 20` is 52,428,800 bytes. They are put before a comma found from the middle of the
    // text, so one cell grows while the number of cells stays the same.
    all.push_back(
        {.name = "a served 50 MB cell",
         .served = served(
             kItems,
             [](std::string text) { return text.insert(text.find(',', text.size() / 2), std::string(50 << 20, 'x')); },
             "QB Balance - Items: it is larger than")});
    // Appends a copy of the first line with its newline: `a,1\nb,2\n` gains a second `a,1\n`.
    all.push_back(
        {.name = "a served constant repeated",
         .served = served(
             "QB Balance - Const", [](std::string text) { return text + text.substr(0, text.find('\n') + 1); },
             "QB Balance - Const: CSV line")});
    all.push_back({.name = "a content host that never answers",
                   .served = LaterGameAttack::Served{.fault = test::ServerReply::Fault::NeverAnswers,
                                                     .logged = "has not given the flags"}});
    // An answer cut off part-way must be reported as no answer at all, so the expected text is the
    // same as in the row above.
    all.push_back({.name = "a content host that stops half-way",
                   .served = LaterGameAttack::Served{.fault = test::ServerReply::Fault::StallsHalfway,
                                                     .logged = "has not given the flags"}});
    // The gift keeps its week twice, in its record and in the preferences: with one copy whole, nothing is paid again.
    const auto atTheGift = [](const std::function<void(const Folder&, const std::string&)>& attack) {
        return [=](const Folder& data) {
            for (const std::string& name : data.Subfolder(RecordFiles::kFolder).List()) {
                const std::string path = fmt::format("{}/{}", RecordFiles::kFolder, name);
                if (std::dynamic_pointer_cast<DailyBonusBaseData>(RecordFiles::Decode(data.Read(path).value_or("")))) {
                    return attack(data, path);
                }
            }
            ADD_FAILURE() << "no record of the gift";
        };
    };
    all.push_back(
        {"the gift's record lost", atTheGift([](const Folder& data, const std::string& path) { data.Remove(path); })});
    all.push_back({"the gift's record damaged", atTheGift([](const Folder& data, const std::string& path) {
                       // Keeps the first 12 bytes, so the file is still present but cut short,
                       // unlike the row above where it is gone.
                       data.Write(path, data.Read(path).value().substr(0, 12));
                   })});
    all.push_back({"the gift's record lost beside the preferences of an older game",
                   atTheGift([](const Folder& data, const std::string& path) {
                       data.Remove(path);
                       // Takes out the day and the cohort but leaves the other preferences, so
                       // with the record removed neither copy of the week is complete.
                       EditPrefs(data, [](Value::Members& prefs) {
                           std::erase_if(prefs, [](const auto& pref) {
                               return pref.first == "DailyBonus.day" || pref.first == "DailyBonus.cohort";
                           });
                       });
                   })});
    return all;
}

} // namespace qb
