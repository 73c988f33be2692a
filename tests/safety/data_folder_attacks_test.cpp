#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/file_system.hpp"
#include "safety/visit.hpp"

namespace qb {
namespace {

namespace fs = std::filesystem;

/// A content host that serves the packaged bundles as a later release, to every visit.
const ContentHost& Host() {
    struct Serving : ContentHost {
        Serving() { Publish(), Serve(); }
    };
    static const Serving s_Host;
    return s_Host;
}

/// The later game's data folder, once the host's bundles are cached there at one more visit: every file and folder that
/// a long game leaves behind.
const test::Files& CachedGameFiles() {
    static const test::Files s_Files = [] {
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        ComeBackAfterTheLateVisit(data, &Host());
        return test::ReadFiles(data);
    }();
    return s_Files;
}

/// The next visit to the cached game, after `lost` (a file or a folder with all that it holds) is removed from it:
/// what a visit must hold when the game sets aside what stands there. Made once for each.
const Value& VisitWithout(const std::string& lost) {
    static std::map<std::string, Value> s_Visits;
    if (const auto visit = s_Visits.find(lost); visit != s_Visits.end()) return visit->second;
    const TempFolder data;
    test::RestoreFiles(data, CachedGameFiles());
    if (!lost.empty()) data.Remove(lost);
    return s_Visits[lost] = ComeBackAfterTheLateVisit(data, &Host());
}

/// Whatever is found at a path, never following a link, each file by its size and a hash of its bytes.
test::Files Snapshot(const fs::path& path) {
    test::Files found;
    std::error_code ignored;
    const auto add = [&](const fs::path& entry) {
        const fs::file_status status = fs::symlink_status(entry, ignored);
        const std::string name = entry.lexically_relative(path.parent_path());
        if (fs::is_symlink(status)) {
            found[name] = "a link to " + fs::read_symlink(entry, ignored).string();
        } else if (fs::is_fifo(status)) {
            found[name] = "a pipe";
        } else if (fs::is_regular_file(status)) {
            const std::string bytes = FileSystem::Read(entry).value_or("");
            found[name] = fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>()(bytes));
        } else if (fs::is_directory(status)) {
            found[name + "/"] = "a folder";
        }
    };
    add(path);
    if (fs::is_directory(fs::symlink_status(path, ignored))) {
        for (const auto& entry : fs::recursive_directory_iterator(path, ignored)) add(entry.path());
    }
    return found;
}

/// Whether the data folder holds, at any name, what a snapshot found: the attack's leftovers, moved but never removed.
bool StillHolds(const Folder& data, const test::Files& leftovers) {
    std::multiset<std::string> held;
    for (const auto& [name, what] : Snapshot(data.Root())) held.insert(what);
    return std::ranges::all_of(leftovers, [&](const auto& leftover) { return held.contains(leftover.second); });
}

/// Whether a file of the data folder begins with the bytes: damaged bytes, set aside or written on after.
bool StillBegins(const Folder& data, std::string_view bytes) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(data.Root(), ignored)) {
        if (!fs::is_regular_file(fs::symlink_status(entry.path(), ignored))) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string start(bytes.size(), '\0');
        if (file.read(start.data(), static_cast<std::streamsize>(start.size())) && start == bytes) return true;
    }
    return false;
}

/// One attack on files or folders of the cached game.
struct DataFolderAttack {
    std::vector<std::string> places;
    std::string how;
    /// Puts something at a place, where there is nothing now; `outside` is a free path beside the data folder.
    std::function<void(const fs::path& place, const fs::path& outside)> make;
    /// Whether the game can go on using what is made, so that the visit holds all that an unharmed one holds; where it
    /// cannot, the visit holds what it would if the one place were lost.
    bool isUsable = false;
    /// Whether what is made must still be in the data folder afterwards, at its place or set aside.
    bool isKept = true;
    /// Damaged bytes that the game may use and write on after, as it appends to its log: they need only begin a file.
    std::string_view begins = {};
};

/// Every kind of thing that the game cannot use, or that leads out, in place of each file and folder of the cached
/// game, and at each place where a file's new bytes go first. Derived from the files, so that a new record, file or
/// folder is attacked with no new row.
std::vector<DataFolderAttack> DataFolderAttacks() {
    std::vector<DataFolderAttack> all;
    const auto add = [&all](std::string place, std::string how, auto make, bool isUsable = false, bool isKept = true) {
        all.push_back({{std::move(place)}, std::move(how), make, isUsable, isKept});
    };
    // The bytes stay in the cached game's files, which outlive the table; over the cap, a file ends in zeros.
    const auto write = [](const fs::path& path, std::string_view bytes, std::uintmax_t size) {
        FileSystem::Replace({{path, bytes}});
        if (size > bytes.size()) fs::resize_file(path, size);
    };
    const auto linkOut = [write](std::string_view bytes) {
        return [=](const fs::path& place, const fs::path& outside) {
            write(outside, bytes, 0);
            fs::create_symlink(outside, place);
        };
    };
    const auto hardLinkOut = [write](std::string_view bytes) {
        return [=](const fs::path& place, const fs::path& outside) {
            write(outside, bytes, 0);
            fs::create_hard_link(outside, place);
        };
    };
    const auto folder = [](const fs::path& place, const fs::path&) {
        FileSystem::Replace({{place / "inside", "kept"}});
    };
    const auto pipe = [](const fs::path& place, const fs::path&) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); };
    const auto plain = [write](std::string_view bytes, std::uintmax_t size = 0) {
        return [=](const fs::path& place, const fs::path&) { write(place, bytes, size); };
    };

    std::set<std::string> folders;
    std::vector<std::string> temporaries;
    for (const auto& [file, bytes] : CachedGameFiles()) {
        for (fs::path up = fs::path(file).parent_path(); !up.empty(); up = up.parent_path()) folders.insert(up);
        temporaries.push_back(file + std::string(FileSystem::kTemporary));
        add(file, "a link out", linkOut(bytes));
        // Used as it is, and written anew beside the file outside, which keeps its bytes.
        add(file, "a hard link out", hardLinkOut(bytes), true, false);
        add(file, "a pipe", pipe);
        add(file, "a folder", folder);
        add(file, "empty", plain(""), false, false);
        if (bytes.size() > 1) {
            const std::string_view half = std::string_view(bytes).substr(0, bytes.size() / 2);
            add(file, "truncated", plain(half));
            all.back().begins = half;
        }
        add(file, "over the cap", plain(bytes, FileSystem::kMaxPlainFileBytes + 1));
    }
    for (const std::string& thing : folders) {
        // To a copy of all that it holds, each file cut in half, which the game would set aside or write anew there if
        // it went through the link.
        add(thing, "a link out", [thing](const fs::path& place, const fs::path& outside) {
            test::Files inside;
            for (const auto& [file, bytes] : CachedGameFiles()) {
                if (file.starts_with(thing + '/'))
                    inside[file.substr(thing.size() + 1)] = bytes.substr(0, bytes.size() / 2);
            }
            test::RestoreFiles(Folder(outside), inside);
            fs::create_directory_symlink(outside, place);
        });
        add(thing, "a pipe", pipe);
        add(thing, "a plain file", plain("kept"));
    }
    // All at once, as none of them is there after an unharmed visit: each save must go on.
    all.push_back({temporaries, "a link out", linkOut("kept"), true});
    all.push_back({temporaries, "a hard link out", hardLinkOut("kept"), true});
    all.push_back({temporaries, "a folder", folder, true});
    return all;
}

/// Each case takes every `kShares`-th place with all its rows, so that the cases run side by side and none runs much
/// longer than a minute.
class DataFolderAttackTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 24;
    DataFolderAttackTest() { Log::SetPrintedLevel(LogLevel::Exception); }
};

// Each row starts the cached game's next visit after its attack: Play shows, the board and the room hold what they
// hold after an unharmed visit, or, where the game cannot use what it found, after a visit that lost the place, so
// nothing is granted twice; nothing outside the data folder changes; and what the attack made is still there.
TEST_P(DataFolderAttackTest, TheNextVisitWithstandsEachThingInEachPlace) {
    std::vector<std::string> places;
    for (const DataFolderAttack& attack : DataFolderAttacks()) {
        if (places.empty() || places.back() != attack.places.front()) places.push_back(attack.places.front());
    }
    for (const DataFolderAttack& attack : DataFolderAttacks()) {
        const auto place = std::ranges::find(places, attack.places.front()) - places.begin();
        if (static_cast<std::size_t>(place) % kShares != GetParam()) continue;
        SCOPED_TRACE(
            fmt::format("{} as {}", attack.places.size() == 1 ? attack.places.front() : "every temporary", attack.how));
        try {
            const TempFolder data;
            test::RestoreFiles(data, CachedGameFiles());
            const fs::path outside = data.Root().parent_path() / (data.Root().filename().string() + "-outside");
            test::Files made;
            for (std::size_t index = 0; index < attack.places.size(); ++index) {
                const fs::path at = data.PathOf(attack.places[index]);
                data.Remove(attack.places[index]);
                fs::create_directories(at.parent_path());
                attack.make(at, outside / std::to_string(index));
                for (const auto& [name, what] : Snapshot(at)) made[fmt::format("{}: {}", index, name)] = what;
            }
            const test::Files before = Snapshot(outside);
            const Value visit = ComeBackAfterTheLateVisit(data, &Host());
            EXPECT_EQ(WriteJson(visit, JsonStyle::Indented),
                      WriteJson(VisitWithout(attack.isUsable ? "" : attack.places.front()), JsonStyle::Indented));
            EXPECT_EQ(Snapshot(outside), before) << "written outside the data folder";
            if (!attack.begins.empty()) {
                EXPECT_TRUE(StillBegins(data, attack.begins)) << "removed, not set aside";
            } else if (attack.isKept) {
                EXPECT_TRUE(StillHolds(data, made)) << "removed, not set aside";
            }
            std::error_code ignored;
            fs::remove_all(outside, ignored);
        } catch (const std::exception& failure) {
            // The next row is a visit of its own.
            ADD_FAILURE() << failure.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, DataFolderAttackTest, testing::Range<std::size_t>(0, 24));

} // namespace
} // namespace qb
