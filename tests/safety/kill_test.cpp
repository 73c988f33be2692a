#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <map>
#include <span>
#include <thread>

#include "engine/platform/file_system.hpp"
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
    /// Kills the process as that change returns.
    void Aim(int fatalChange) const { s_FatalChange = fatalChange; }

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

/// A later game's purchases and grants, played again and again in a child that is killed inside one of them. Whatever
/// the moment, the next start must find what the player owns, and each grant's own record, as it was before the step
/// that was cut short, or as it is after it: granted once, or not at all.
class GrantKillTest : public testing::Test {
protected:
    /// The visit's steps after entering the game, each a grant but the walk to the holiday's board; then it quits.
    static constexpr std::string_view kStepNames[] = {
        "a chest for coins",   "a pack for money",       "a box for crystals",  "a daily order's chest",
        "a level of the pass", "the way to the holiday", "a holiday milestone", "the gift of the day"};
    static constexpr int kSteps = static_cast<int>(std::size(kStepNames)) + 1;
    static constexpr int kHolidayWay = 6;
    static constexpr int kGift = kSteps - 1;
    static std::string_view StepName(int step) {
        return step == 0 ? "entering the game" : step == kSteps ? "quitting" : kStepNames[step - 1];
    }

    GrantKillTest() { Log::SetPrintedLevel(LogLevel::Exception); }
    ~GrantKillTest() override { munmap(m_Shared, sizeof *m_Shared); }

    void Rehearse() {
        Restore(LateVisit::PlayedFiles());
        m_AfterStep.push_back(Saved());
        const Tripwire records(recordFolder), others(data);
        LateVisit visit(data);
        const auto start = std::chrono::steady_clock::now();
        const auto noteStep = [&] {
            m_AfterStep.push_back(Saved());
            m_ChangesAfter.push_back(records.Changes());
            m_SecondsAfter.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
        visit.BuyAndComeBack(noteStep);
        ASSERT_EQ(m_AfterStep.size(), kSteps + 1);
        m_Return = visit.now.AddSeconds(3600);
    }

    /// A child that is killed inside a step: two times in three as one of that step's changes to the files returns,
    /// else at a moment of it, each counted from the step's start as the rehearsal took them. Gives the change within
    /// the step, or 0, and the child's status.
    std::pair<int, int> KillInside(RandomStream& random, int kills, int step) {
        Restore(LateVisit::PlayedFiles());
        *m_Shared = {};
        const int changes = m_ChangesAfter.at(step + 1) - m_ChangesAfter.at(step);
        const int fatalChange = kills % 3 == 2 || changes == 0 ? 0 : random.Range(1, changes + 1);
        const double moment = random.Value() * (m_SecondsAfter.at(step + 1) - m_SecondsAfter.at(step));
        const pid_t child = fork();
        if (child < 0) throw Error("no child process could be made");
        if (child == 0) {
            const Tripwire records(recordFolder), others(data);
            // After each frame and before each write, whether the step has granted in memory yet; not while a scene
            // starts and its records are still missing.
            std::map<std::string, int> atStepStart;
            const auto noteGrant = [&] {
                std::map<std::string, int> now;
                try {
                    now = LateVisit::Figures();
                } catch (const std::exception&) {
                    return;
                }
                const bool granted = std::ranges::any_of(now, [&](const auto& figure) {
                    const auto before = atStepStart.find(figure.first);
                    return before != atStepStart.end() && before->second != figure.second;
                });
                if (granted) m_Shared->grantedIn = m_Shared->stepsDone;
            };
            m_Victim.afterEachFrame = noteGrant;
            FileSystem::SimulateFullDisk([&](const auto&) { return noteGrant(), false; });
            const bool played = RunIsolated([&] {
                m_Victim.BuyAndComeBack([&] {
                    atStepStart = LateVisit::Figures();
                    if (++m_Shared->stepsDone == step && fatalChange > 0) records.Aim(records.Changes() + fatalChange);
                });
            });
            _exit(played ? 0 : 1);
        }
        int status = 0;
        bool ended = false;
        if (fatalChange == 0) {
            // From the moment the child begins the step.
            while (m_Shared->stepsDone < step && !ended) {
                ended = waitpid(child, &status, WNOHANG) == child;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(moment));
            if (!ended) kill(child, SIGKILL);
        }
        if (!ended) waitpid(child, &status, 0);
        return {fatalChange, status};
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
    int StepsDone() const { return m_Shared->stepsDone; }
    /// Whether the last victim died after its last step had granted in memory.
    bool DiedAfterItsGrant() const { return m_Shared->grantedIn == m_Shared->stepsDone; }
    const Files& AfterStep(int step) const { return m_AfterStep.at(step); }
    /// What the player owns at the next start after a step, found when first asked.
    const std::string& Owned(int step) {
        if (!m_Owned.contains(step)) m_Owned[step] = WriteJson(ComeBackTo(AfterStep(step)));
        return m_Owned[step];
    }
    bool ReportsChanges() const { return m_ChangesAfter.back() > 0; }

    const TempFolder data;
    const Folder recordFolder = data.Subfolder(RecordFiles::kFolder);

private:
    void Restore(const Files& files) const { test::RestoreFiles(data, files); }

    LateVisit m_Victim{data};
    std::vector<Files> m_AfterStep;
    std::map<int, std::string> m_Owned;
    /// How many changes to the files, and how many seconds, the rehearsal had taken when each step began.
    std::vector<int> m_ChangesAfter{0};
    std::vector<double> m_SecondsAfter{0};
    DateTime m_Return;
    /// What the victim tells.
    struct Shared {
        int stepsDone = 0, grantedIn = -1;
    };
    Shared* const m_Shared =
        static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(GrantKillTest, NothingIsGrantedTwiceOrLost) {
    Rehearse();
    if (!ReportsChanges()) GTEST_SKIP() << "this system does not report changes to files";
    EXPECT_NE(Owned(1), Owned(2)) << "the chest is not bought";
    EXPECT_NE(Owned(2), Owned(3)) << "the pack is not bought";

    struct Tally {
        int kills = 0, afterGrant = 0, betweenGrantAndSave = 0, undone = 0, doneOnce = 0;
    };
    std::vector<Tally> tallies(kSteps + 1);
    RandomStream random(test::g_Seed);
    // The grants in turn, from one that the seed chooses.
    std::vector<int> grants;
    for (int step = 1; step < kSteps; ++step) {
        if (step != kHolidayWay) grants.push_back(step);
    }
    const auto first = static_cast<std::size_t>(test::g_Seed % grants.size());
    const int rounds = test::Rounds(1);
    for (int kills = 0, tries = 0; kills < rounds && tries < 10 * rounds; ++tries) {
        const int aim = grants[(first + static_cast<std::size_t>(kills)) % grants.size()];
        const auto [fatalChange, status] = KillInside(random, kills, aim);
        // The visit writes a little more or less from run to run, so an aimed kill may come after its end.
        if (status == 0) continue;
        const int done = StepsDone();
        SCOPED_TRACE(fmt::format("kill {}, aimed at {}, at change {}, in {}", ++kills, StepName(aim), fatalChange,
                                 StepName(done)));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
        const int next = std::min(done + 1, kSteps);
        // The grant was made in memory, and the step's save was not yet whole.
        const bool afterGrant = DiedAfterItsGrant(), betweenGrantAndSave = afterGrant && Saved() != AfterStep(next);

        const std::string owned = WriteJson(ComeBackTo()), &before = Owned(done), &after = Owned(next);
        // A day later the gift is due whether or not the last step took it, so it alone leaves the same belongings.
        if (done >= 1 && done < kSteps && done != kHolidayWay && done != kGift) {
            EXPECT_NE(before, after) << StepName(done) << " is not granted";
        }
        Tally& tally = tallies.at(done);
        ++tally.kills;
        if (afterGrant) {
            ++tally.afterGrant;
            tally.betweenGrantAndSave += betweenGrantAndSave;
            tally.undone += owned == before && before != after;
            tally.doneOnce += owned == after;
        }
        EXPECT_TRUE(owned == before || owned == after) << owned << " is neither " << before << " nor " << after;
    }
    for (int step = 0; step <= kSteps; ++step) {
        const Tally& tally = tallies[step];
        if (tally.kills == 0) continue;
        fmt::print(
            "{}: {} kills, {} after the grant was made in memory and {} of those before the step's save was "
            "whole; after those the next start found it undone {} and done once {} times\n",
            StepName(step), tally.kills, tally.afterGrant, tally.betweenGrantAndSave, tally.undone, tally.doneOnce);
    }
}

} // namespace
} // namespace qb
