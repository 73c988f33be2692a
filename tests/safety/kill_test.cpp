#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <span>
#include <thread>

#include "engine/platform/process.hpp"
#include "framework/save/record_files.hpp"
#include "safety/visit.hpp"
#include "support/rounds.hpp"

namespace qb {
namespace {

using test::Files;
using testing::IsEmpty;

/// One victim, started by `start` to die at the change of its files that it is given. Saves take so little of the time
/// that two kills in three are aimed at a change drawn at random; the third is 0, a kill at a random moment of the
/// victim's `seconds`. Gives that change and the victim's status.
template <class Start>
std::pair<int, int> KillOnce(RandomStream& random, int kills, int changes, double seconds, const Start& start) {
    const int fatalChange = kills % 3 == 2 ? 0 : random.Range(1, changes + 1);
    const pid_t victim = start(fatalChange);
    if (fatalChange == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(random.Value() * seconds));
        kill(victim, SIGKILL);
    }
    int status = 0;
    waitpid(victim, &status, 0);
    return {fatalChange, status};
}

/// Counts the system calls that change a folder's files, and kills the process as the fatal one returns.
class Tripwire {
public:
    explicit Tripwire(const Folder& folder, int fatalChange = 0) {
        s_Changes = 0;
        s_FatalChange = fatalChange;
        std::signal(SIGIO, [](int) {
            if (++s_Changes == s_FatalChange) std::raise(SIGKILL);
        });
        inotify_add_watch(m_Watch, folder.Root().c_str(), IN_MODIFY | IN_MOVED_TO);
        fcntl(m_Watch, F_SETOWN, getpid());
        fcntl(m_Watch, F_SETFL, O_ASYNC);
    }
    ~Tripwire() { close(m_Watch); }

    int Changes() const { return s_Changes; }

private:
    static inline std::atomic<int> s_Changes, s_FatalChange;
    const int m_Watch = inotify_init();
};

/// Plays one visit to its end to learn what each of its saves holds, then again and again in a child that is killed.
class KillTest : public testing::Test {
protected:
    ~KillTest() override { munmap(m_StepsDone, sizeof *m_StepsDone); }

    void Rehearse() {
        EmptyTheFolder();
        const auto noteSave = [this] {
            if (Files now = Records(); now != m_Saves.back()) m_Saves.push_back(std::move(now));
        };
        // One step may save several times, and whenever a file is being written the save before has finished.
        FileSystem::SimulateFullDisk([&](const auto&) { return noteSave(), false; });
        const Tripwire tripwire(recordFolder);
        Visit visit(data);
        const double start = Process::ThreadCpuSeconds();
        visit.PlayFirstVisit([&] {
            noteSave();
            m_SaveAfterStep.push_back(m_Saves.size() - 1);
        });
        m_SaveAfterStep.push_back(m_Saves.size() - 1);
        seconds = Process::ThreadCpuSeconds() - start;
        changes = tripwire.Changes();
        FileSystem::SimulateFullDisk(nullptr);
    }

    pid_t StartVictim(int fatalChange = 0) {
        EmptyTheFolder();
        *m_StepsDone = 0;
        const pid_t child = fork();
        if (child < 0) throw Error("no child process could be made");
        if (child > 0) return child;
        const Tripwire tripwire(recordFolder, fatalChange);
        _exit(RunIsolated([this] { m_Victim.PlayFirstVisit([this] { ++*m_StepsDone; }); }) ? 0 : 1);
    }

    /// The last save that had finished when the victim's last step began, and those of that step.
    std::span<const Files> PossibleSaves() const {
        return {&m_Saves[m_SaveAfterStep.at(*m_StepsDone)], &m_Saves[m_SaveAfterStep.at(*m_StepsDone + 1)] + 1};
    }
    bool HoldsOneWholeSave() const { return std::ranges::count(PossibleSaves(), Records()) > 0; }

    Files Records() const {
        Files files = test::ReadFiles(recordFolder);
        std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".data"); });
        return files;
    }

    const TempFolder data;
    const Folder recordFolder = data.Subfolder(RecordFiles::kFolder);
    /// How long the visit takes, and how often it changes a file of the records' folder.
    double seconds = 0;
    int changes = 0;

private:
    void EmptyTheFolder() const {
        test::RestoreFiles(data, {});
        data.CreateFolder(RecordFiles::kFolder);
    }

    /// Only children play it.
    Visit m_Victim{data};
    std::vector<Files> m_Saves{{}};
    std::vector<std::size_t> m_SaveAfterStep{0};
    /// Shared with the child.
    int* const m_StepsDone =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KillTest, TheNextStartFindsOneWholeSaveAndReachesTheRoom) {
    Log::SetPrintedLevel(LogLevel::Exception);
    Rehearse();
    if (changes == 0) GTEST_SKIP() << "this system does not report changes to files";

    RandomStream random(test::g_Seed);
    int kills = 0, insideSave = 0, betweenFiles = 0;
    // Whatever the seed, some kill must fall where it is most dangerous.
    const int rounds = test::Rounds(3);
    while (kills < rounds || (betweenFiles == 0 && kills < 10 * rounds)) {
        const auto [fatalChange, status] =
            KillOnce(random, kills, changes, seconds, [this](int change) { return StartVictim(change); });
        if (status == 0 && fatalChange == 0) continue;
        SCOPED_TRACE(fmt::format("kill {}, at change {} of {}", ++kills, fatalChange, changes));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
        insideSave += test::ReadFiles(recordFolder).size() > Records().size();
        betweenFiles += !HoldsOneWholeSave();

        Visit next(data);
        next.Start();
        EXPECT_TRUE(HoldsOneWholeSave()) << "changed since the last finished save: "
                                         << testing::PrintToString(
                                                test::Differences(PossibleSaves().front(), Records()));
        EXPECT_NO_THROW(next.ReturnToRoom());
        next.Quit();
        EXPECT_THAT(next.Unexpected(LogLevel::Exception), IsEmpty());
        EXPECT_THAT(next.Unexpected(LogLevel::Error), IsEmpty());
    }
    fmt::print("{} kills, {} inside a save, {} of those between two of its files\n", kills, insideSave, betweenFiles);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

/// A later game's purchases and gift of the day, played again and again in a child that is killed. Whatever the moment,
/// the next start must find what the player owns as it was before the step that was cut short, or as it is after it:
/// a chest, a pack or a gift granted once, or not at all.
class GrantKillTest : public testing::Test {
protected:
    static constexpr int kSteps = 4;

    GrantKillTest() { Log::SetPrintedLevel(LogLevel::Exception); }
    ~GrantKillTest() override { munmap(m_StepsDone, sizeof *m_StepsDone); }

    void Rehearse() {
        Restore(LateVisit::PlayedFiles());
        m_AfterStep.push_back(Saved());
        const Tripwire records(recordFolder), others(data);
        LateVisit visit(data);
        const double start = Process::ThreadCpuSeconds();
        visit.BuyAndComeBack([&] { m_AfterStep.push_back(Saved()); });
        seconds = Process::ThreadCpuSeconds() - start;
        changes = records.Changes();
        ASSERT_EQ(m_AfterStep.size(), kSteps + 1);
        m_Return = visit.now.AddSeconds(3600);
        for (const Files& files : m_AfterStep) m_Owned.push_back(ComeBackTo(files));
    }

    pid_t StartVictim(int fatalChange) {
        Restore(LateVisit::PlayedFiles());
        *m_StepsDone = 0;
        const pid_t child = fork();
        if (child < 0) throw Error("no child process could be made");
        if (child > 0) return child;
        const Tripwire records(recordFolder, fatalChange), others(data, fatalChange);
        _exit(RunIsolated([this] { m_Victim.BuyAndComeBack([this] { ++*m_StepsDone; }); }) ? 0 : 1);
    }

    /// What the player owns at the next start, an hour after the rehearsal ended.
    Value ComeBackTo(const std::optional<Files>& files = {}) {
        if (files) Restore(*files);
        LateVisit next(data);
        next.now = m_Return;
        next.EnterBoard();
        Value owned = next.Belongings();
        next.Quit();
        EXPECT_THAT(next.Unexpected(LogLevel::Exception), IsEmpty());
        return owned;
    }

    /// The records and the preferences, and the purchases that the store has not yet seen granted.
    Files Saved() const {
        Files files = test::ReadFiles(data);
        std::erase_if(files,
                      [](const auto& file) { return file.first.ends_with(".lock") || file.first.ends_with(".jsonl"); });
        return files;
    }
    int StepsDone() const { return *m_StepsDone; }
    const Files& AfterStep(int step) const { return m_AfterStep.at(step); }
    const Value& Owned(int step) const { return m_Owned.at(step); }

    const TempFolder data;
    const Folder recordFolder = data.Subfolder(RecordFiles::kFolder);
    double seconds = 0;
    int changes = 0;

private:
    void Restore(const Files& files) const { test::RestoreFiles(data, files); }

    LateVisit m_Victim{data};
    std::vector<Files> m_AfterStep;
    std::vector<Value> m_Owned;
    DateTime m_Return;
    int* const m_StepsDone =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(GrantKillTest, NothingIsGrantedTwiceOrLost) {
    Rehearse();
    if (changes == 0) GTEST_SKIP() << "this system does not report changes to files";
    // A day later the gift is due whether or not the last step took it, so only the shop's steps differ.
    for (int step = 0; step <= kSteps; ++step) fmt::print("after step {}: {}\n", step, WriteJson(Owned(step)));
    EXPECT_NE(WriteJson(Owned(1)), WriteJson(Owned(2))) << "the chest is not bought";
    EXPECT_NE(WriteJson(Owned(2)), WriteJson(Owned(3))) << "the pack is not bought";

    RandomStream random(test::g_Seed);
    int kills = 0, inGrants = 0, betweenGrantAndSave = 0, granted = 0, notBegun = 0;
    const int rounds = test::Rounds(3);
    for (int tries = 0; kills < rounds && tries < 10 * rounds; ++tries) {
        const auto [fatalChange, status] =
            KillOnce(random, kills, changes, seconds, [this](int change) { return StartVictim(change); });
        // The visit writes a little more or less from run to run, so an aimed kill may come after its end.
        if (status == 0) continue;
        const int done = StepsDone();
        SCOPED_TRACE(fmt::format("kill {}, at change {} of {}, after step {}", ++kills, fatalChange, changes, done));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
        // The first step only enters the game, and after the last one the game quits.
        const int next = std::min(done + 1, kSteps);
        const bool inGrant = done >= 1 && done < kSteps;
        inGrants += inGrant;
        const Files found = Saved();
        betweenGrantAndSave += inGrant && found != AfterStep(done) && found != AfterStep(next);

        const std::string owned = WriteJson(ComeBackTo()), before = WriteJson(Owned(done)),
                          after = WriteJson(Owned(next));
        granted += inGrant && owned == after;
        notBegun += inGrant && owned == before;
        EXPECT_TRUE(owned == before || owned == after) << owned << " is neither " << before << " nor " << after;
    }
    fmt::print(
        "{} kills, {} inside a grant, {} of those between the grant and its save; the next start found {} granted "
        "once and {} not begun\n",
        kills, inGrants, betweenGrantAndSave, granted, notBegun);
}

} // namespace
} // namespace qb
