#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <fstream>

#include "framework/save/record_files.hpp"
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

/// Each case takes every `kShares`-th row, so that none runs much longer than a minute.
class LaterGameAttackTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 6;
    LaterGameAttackTest() { Log::SetPrintedLevel(LogLevel::Exception); }
};

// Each row starts a later game's next visit, after an attack on its data folder or from its content host: Play shows,
// the board and the room hold what they hold after an unharmed visit, and the row's own check holds.
TEST_P(LaterGameAttackTest, TheNextVisitWithstandsEachAttack) {
    const auto all = LaterGameAttacks();
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) ExpectTheVisitToWithstand(all[row]);
}

INSTANTIATE_TEST_SUITE_P(Shares, LaterGameAttackTest, testing::Range<std::size_t>(0, 6));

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
