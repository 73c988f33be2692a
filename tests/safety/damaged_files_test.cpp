#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/platform/file_system.hpp"
#include "framework/save/record_files.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "safety/visit.hpp"
#include "support/rounds.hpp"

namespace qb {
namespace {

using test::Files;
using testing::IsEmpty;

/// The log of events, and the profile, which repeats the figures of other records.
bool FollowsOthers(std::string_view file) { return file == "analytics.jsonl" || file == "Data/PlayerController.data"; }

class DamagedFilesTest : public testing::Test {
protected:
    DamagedFilesTest() {
        Log::SetPrintedLevel(LogLevel::Exception);
        played = Visit::PlayedFiles();
    }

    /// Comes back an hour later, goes as far as the board, where everything has been loaded, and quits.
    template <class AnyVisit>
    static void ComeBack(AnyVisit& visit) {
        visit.now = visit.now.AddSeconds(3600);
        const DateTime end = visit.now.AddSeconds(60);
        EXPECT_NO_THROW(visit.EnterBoard());
        // However long the way took, the records' dates come out the same.
        Clock::SetVirtual(end);
        visit.Quit();
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), IsEmpty());
    }

    template <class AnyVisit = Visit>
    Files AfterComingBackTo(const Files& files) const {
        test::RestoreFiles(data, files);
        AnyVisit visit(data);
        ComeBack(visit);
        return test::ReadFiles(data);
    }

    const TempFolder data;
    Files played;
};

TEST_F(DamagedFilesTest, OneDamagedFileNeverStopsTheGameOrHarmsAnother) {
    const Files healthy = AfterComingBackTo(played);
    for (const test::Damage& damage : test::SomeDamages(played, test::Rounds(2))) {
        SCOPED_TRACE(damage.description);
        const Files after = AfterComingBackTo(damage.files);
        for (const auto& name : test::Differences(healthy, after)) {
            EXPECT_TRUE(name.starts_with(damage.file) || FollowsOthers(name)) << name << " has changed";
        }
        if (damage.file.ends_with(".data") && damage.files.contains(damage.file)) {
            EXPECT_THAT(after,
                        testing::Contains(testing::Pair(damage.file + ".damaged", damage.files.at(damage.file))));
        }
    }
}

/// Each case takes every `kShares`-th file, so that none runs for minutes under the sanitizers.
class LaterGameDamageTest : public DamagedFilesTest, public testing::WithParamInterface<std::size_t> {
protected:
    static constexpr std::size_t kShares = 4;
};

// Each file of a player who has met the shop, the offers, a festival, the dailies, the gift of the day, a holiday and
// the lessons, in turn: in the short form each with one kind of damage, the next file with the next kind. A lost record
// of a live feature may well begin it anew, and pay or take back what it pays, so here the others must stay whole:
// still there, readable, and none set aside.
TEST_P(LaterGameDamageTest, EachRecordDamagedInTurn) {
    const Files& late = LateVisit::PlayedFiles();
    std::map<std::string, std::size_t> kinds;
    std::size_t rounds = 0;
    std::size_t files = 0;
    for (const test::Damage& damage : test::SomeDamages(late, late.size() * 4)) {
        const std::size_t kind = kinds[damage.file]++;
        const auto file = static_cast<std::size_t>(std::distance(late.begin(), late.find(damage.file)));
        if (file % kShares != GetParam()) continue;
        if (kind == 0) ++files;
        const std::size_t kindsOfFile = late.at(damage.file).empty() ? 1 : 4;
        if (!test::g_Rounds && kind != file % kindsOfFile) continue;
        ++rounds;
        SCOPED_TRACE(damage.description);
        const Files after = AfterComingBackTo<LateVisit>(damage.files);
        for (const auto& [name, bytes] : late) {
            if (name == damage.file || !name.ends_with(".data")) continue;
            EXPECT_FALSE(after.contains(name + ".damaged")) << name << " was set aside";
            EXPECT_TRUE(after.contains(name)) << name << " is lost";
        }
        if (damage.file.ends_with(".data") && damage.files.contains(damage.file)) {
            EXPECT_THAT(after,
                        testing::Contains(testing::Pair(damage.file + ".damaged", damage.files.at(damage.file))));
        }
    }
    EXPECT_GE(rounds, files);
}

INSTANTIATE_TEST_SUITE_P(Shares, LaterGameDamageTest, testing::Range<std::size_t>(0, 4));

// What the game may find in its data folder in place of its files, a row for each attack. Each row starts a later
// game's next visit: Play shows, the board and the room hold what they hold after an unharmed visit (no coin,
// crystal, item or gift granted twice), and what could not be used is kept beside the file, never written through.
namespace attacks {

namespace fs = std::filesystem;

constexpr const char* kRecord = "Data/SoundController.data";
constexpr const char* kOutside = "outside";

/// A file beside the data folder that a link points to; no attack may change it.
fs::path Outside(const Folder& data) {
    return data.Root().parent_path() / fmt::format("{}-{}", data.Root().filename().string(), kOutside);
}

FolderAttack Kind(std::string name, std::string file, const std::function<void(const Folder&)>& make) {
    return {name + ": " + file, make, [=](const Folder& data) {
                EXPECT_TRUE(data.Exists(file + ".damaged")) << file << " was not set aside";
                if (fs::exists(Outside(data))) {
                    EXPECT_EQ(FileSystem::Read(Outside(data)), "kept") << "written through the link";
                    fs::remove(Outside(data));
                }
            }};
}

// The kinds of file that the game cannot use, as each file of the data folder may be found.
std::vector<FolderAttack> KindsOf(const std::string& file) {
    const auto as = [file](const std::function<void(const fs::path&)>& make) {
        return [=](const Folder& data) {
            data.Remove(file);
            make(data.PathOf(file));
        };
    };
    const auto outside = [as](const Folder& data) {
        FileSystem::Replace({{Outside(data), "kept"}});
        as([&](const fs::path& path) { fs::create_symlink(Outside(data), path); })(data);
    };
    return {
        Kind("a pipe", file, as([](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); })),
        Kind("a folder", file, as([](const fs::path& path) { fs::create_directories(path / "inside"); })),
        Kind("a link to an endless device", file,
             as([](const fs::path& path) { fs::create_symlink("/dev/zero", path); })),
        Kind("a link outside", file, outside),
    };
}

void EditPrefs(const Folder& data, const std::function<void(Value::Members&)>& edit) {
    Value::Members prefs = ParseJson(data.Read("prefs.json").value()).AsObject();
    edit(prefs);
    data.Write("prefs.json", WriteJson(Value(std::move(prefs))));
}

std::vector<FolderAttack> Attacks() {
    std::vector<FolderAttack> all;
    for (const std::string file : {kRecord, "prefs.json", ".journal", "purchases.json", "analytics.jsonl", ".lock"}) {
        std::ranges::move(KindsOf(file), std::back_inserter(all));
    }
    const auto keptAs = [](std::string file, std::string bytes) {
        return [=](const Folder& data) { EXPECT_EQ(data.Read(file), bytes); };
    };
    all.push_back({"a record beyond the size that is read",
                   [](const Folder& data) {
                       data.Write(kRecord, "QBR1");
                       fs::resize_file(data.PathOf(kRecord), FileSystem::kMaxPlainFileBytes + 1);
                   },
                   [](const Folder& data) { EXPECT_TRUE(data.Exists(std::string(kRecord) + ".damaged")); }});
    all.push_back({"damaged preferences", [](const Folder& data) { data.Write("prefs.json", "{\"DailyBonus"); },
                   keptAs("prefs.json.damaged", "{\"DailyBonus")});
    all.push_back({"lost preferences", [](const Folder& data) { data.Remove("prefs.json"); }});
    all.push_back({"every preference of the wrong type", [](const Folder& data) {
                       EditPrefs(data, [](Value::Members& prefs) {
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
                       for (const std::string& name : data.Subfolder(RecordFiles::kFolder).List()) {
                           const std::string path = fmt::format("{}/{}", RecordFiles::kFolder, name);
                           const auto bonus = std::dynamic_pointer_cast<DailyBonusBaseData>(
                               RecordFiles::Decode(data.Read(path).value_or("")));
                           if (!bonus) continue;
                           bonus->m_CurrentContainerIndex = std::numeric_limits<int>::max();
                           data.Write(path, RecordFiles::Encode(*bonus));
                           return;
                       }
                       ADD_FAILURE() << "no record of the gift";
                   }});
    all.push_back({"a save list that names files outside",
                   [](const Folder& data) { data.Write(".journal", "../outside\n/etc/passwd\nData/\n"); }});
    all.push_back({"a second damaged list of pending purchases",
                   [](const Folder& data) {
                       data.Write("purchases.json.damaged", "the first");
                       data.Write("purchases.json", "the second");
                   },
                   [](const Folder& data) {
                       EXPECT_EQ(data.Read("purchases.json.damaged"), "the first");
                       EXPECT_EQ(data.Read("purchases.json.damaged2"), "the second");
                   }});
    return all;
}

} // namespace attacks

/// Each case takes every `kShares`-th row.
class DataFolderAttackTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 4;
    DataFolderAttackTest() { Log::SetPrintedLevel(LogLevel::Exception); }
};

TEST_P(DataFolderAttackTest, TheNextVisitWithstandsEachAttack) {
    const auto all = attacks::Attacks();
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) ExpectTheVisitToWithstand(all[row]);
}

INSTANTIATE_TEST_SUITE_P(Shares, DataFolderAttackTest, testing::Range<std::size_t>(0, 4));

TEST_F(DamagedFilesTest, TheStoryGoesOnWhereItWasWhicheverOfItsRecordsIsLost) {
    for (const char* record : {"Data/SelectRoom.data", "Data/Tasks.data", "Data/RoomObjects.data"}) {
        SCOPED_TRACE(record);
        test::RestoreFiles(data, played);
        ASSERT_TRUE(data.Remove(record));
        Visit visit(data);
        visit.EnterRoom();
        const Value state = visit.State();
        EXPECT_EQ(state["room"].AsInteger(), 1);
        EXPECT_EQ(state["orders"].AsList().at(0)["room"].AsInteger(), 1);
        EXPECT_TRUE(TasksMirrorController::Instance()->IsTaskCompleted({0, 0}));
        EXPECT_TRUE(World::Find<SelectRoomController>()->CompliteRoom(0));
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), IsEmpty());
    }
}

/// The data folder is a small file system, whose limits bind root too. Only a child process ever sees it.
class SmallDiskTest : public DamagedFilesTest {
protected:
    void OnSmallDisk(const std::function<void()>& check) {
        constexpr int kNoDisk = 77;
        std::fflush(nullptr);
        if (fork() == 0) {
            if (!MountSmallDisk()) _exit(kNoDisk);
            test::RestoreFiles(data, played);
            EXPECT_NO_THROW(check());
            std::fflush(nullptr);
            _exit(HasFailure());
        }
        int status = -1;
        wait(&status);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoDisk) GTEST_SKIP() << "this system allows no private mounts";
        EXPECT_EQ(status, 0);
    }

    static void MakeReadOnly(const std::filesystem::path& folder) {
        ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }

    Files Records() const { return test::ReadFiles(data.Subfolder(RecordFiles::kFolder)); }

private:
    bool MountSmallDisk() const {
        const auto user = getuid(), group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
        std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
        return mount("small", data.Root().c_str(), "tmpfs", 0, "size=1m") == 0;
    }
};

TEST_F(SmallDiskTest, OnAFullDiskTheGamePlaysKeepsItsOldSaveAndSavesOnceThereIsRoom) {
    OnSmallDisk([this] {
        const Files saved = Records();
        EXPECT_THROW(data.Append("filler", std::string(1 << 20, 'x')), Error);
        Visit visit(data);
        visit.EnterBoard();
        visit.Put("Tree5", {4, 4});
        visit.Focus(false);
        EXPECT_GT(visit.Logged("No space left on device"), 0);
        const Value saving = visit.State()["saving"];
        EXPECT_FALSE(saving["written"].AsBool());
        EXPECT_TRUE(saving["untold"].IsNull()) << "the player has been told";
        EXPECT_THAT(test::Differences(saved, Records()), IsEmpty());
        EXPECT_EQ(data.Read("prefs.json"), played.at("prefs.json"));

        data.Remove("filler");
        visit.ReopenBoard();
        EXPECT_EQ(visit.KeyAt({4, 4}), "Tree5");
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), IsEmpty());
    });
}

TEST_F(SmallDiskTest, ReadOnlyRecordsStillPlayAndAReadOnlyDataFolderIsRefusedPlainly) {
    OnSmallDisk([this] {
        data.Write("Data/SoundController.data", "cannot even be set aside");
        MakeReadOnly(data.PathOf(RecordFiles::kFolder));
        Visit visit(data);
        ComeBack(visit);
        EXPECT_GT(visit.Logged("Read-only file system"), 0);

        MakeReadOnly(data.Root());
        const auto message = fmt::format("cannot use the data folder {}: Read-only file system", data.Root().string());
        EXPECT_THAT([&] { visit.Start(); }, testing::ThrowsMessage<Error>(message));
    });
}

} // namespace
} // namespace qb
