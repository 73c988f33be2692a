/*
 * Starts the built game and its drive tool as separate processes and judges them by what a shell
 * sees: exit code, output, error text and the files left behind. The tests write their settings
 * and scripts into a temporary folder, hand a command line to the fixture, and compare the
 * outcome. Signals are sent only after the program's lock file has appeared, because a kill during
 * an earlier moment would test nothing but the system's default. The last two tests start no
 * program and parse settings text directly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/application.hpp"
#include "drive/temp_folder.hpp"
#include "engine/platform/file_system.hpp"
#include "support/test_server.hpp"

namespace qb {
namespace {

using testing::HasSubstr;

/// Runs the built programs as a user would, from a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int code;
        std::string output;
        std::string errors;
    };

    // Runs a command line with the temporary folder as its working and data folder, and with the
    // built programs first on the path. The braces group the whole line, so the redirections cover
    // its background jobs too. Standard input is empty unless the command pipes something in. The
    // offscreen and dummy drivers do without a display or sound device, and a command may override
    // them, as the SDL_VIDEODRIVER=none case does.
    Outcome Shell(std::string_view command) const {
        const int status =
            std::system(fmt::format("cd '{}' && export PATH='{}':$PATH XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen "
                                    "SDL_AUDIODRIVER=dummy && {{ {}; }} </dev/null >output 2>errors",
                                    m_Folder.Root().string(), FileSystem::ProgramFolder().string(), command)
                            .c_str());
        // The code is that of the line's last command, so a line that ends in `wait $!` reports
        // how the background program ended.
        return {WEXITSTATUS(status), m_Folder.Read("output").value(), m_Folder.Read("errors").value()};
    }

    // Each test gets a new one, but several commands within a test share it and find each other's
    // files.
    TempFolder m_Folder;
};

TEST_F(ProgramsTest, ABadStartGivesOnePlainMessage) {
    m_Folder.Write("broken.json", "{");
    m_Folder.Write("unknown.json", R"({"saveHots": ""})");
    m_Folder.Write("mistyped.json", R"({"saveHost": 7})");
    m_Folder.Write("scheme.json", R"({"saveHost": "file:///"})");
    m_Folder.Write("version.json", R"({"appVersion": "1..2"})");
    m_Folder.CreateFolder("busy");
    m_Folder.CreateFolder("folder.json");
    // Held by the test itself until it ends, so that a program asked to use this folder finds it
    // taken.
    const FileSystem::FolderLock lock(m_Folder.PathOf("busy"));
    // A command, and the text that its message has to name. The pipe and /dev/zero would block or
    // go on without end if they were simply read; `timeout` turns such a hang into code 124, which
    // fails the check for 1.
    const std::pair<const char*, const char*> cases[] = {
        {"quillbrook --fast", "--fast"},
        {"quillbrook --size 1280", "--size"},
        {"quillbrook --size 0x99999999999", "--size"},
        {"quillbrook --settings none.json", "none.json"},
        {"quillbrook --settings broken.json", "broken.json"},
        {"quillbrook --settings unknown.json", "saveHots"},
        {"quillbrook --settings mistyped.json", "saveHost"},
        {"quillbrook --settings scheme.json", "saveHost"},
        {"quillbrook --settings version.json", "appVersion"},
        {"quillbrook --settings folder.json", "folder.json"},
        {"mkfifo pipe.json && timeout 20 quillbrook --settings pipe.json", "pipe.json"},
        {"timeout 20 quillbrook-drive --settings /dev/zero", "/dev/zero"},
        {"quillbrook --data-dir broken.json/saves", "broken.json"},
        {"quillbrook --data-dir busy", "in use"},
        {"SDL_VIDEODRIVER=none quillbrook", "quillbrook: "},
        {"quillbrook-drive --now yesterday", "yesterday"},
        {"quillbrook-drive none.play", "none.play"},
    };
    for (const auto& [command, named] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.code, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(named)) << command;
        // One line break means one line of message, with no trace or second report after it.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(ProgramsTest, HelpAndVersionTouchNoFiles) {
    EXPECT_THAT(Shell("quillbrook --help").output, HasSubstr("--data-dir"));
    // The echo runs only if the program returned 0, and the pattern has to match the entire
    // output, so any additional line fails.
    EXPECT_THAT(Shell("quillbrook --version && echo fine").output,
                testing::MatchesRegex("Quill Brook [0-9.]+\nfine\n"));
    // This is the default data folder, which an ordinary start creates under XDG_DATA_HOME.
    EXPECT_FALSE(m_Folder.Exists("quillbrook"));
}

TEST_F(ProgramsTest, ASignalIsAnOrderlyQuit) {
    for (const char* signal : {"TERM", "INT"}) {
        // The folder is removed first, or the second round would find the files of the first. The
        // loop waits up to 600 * 0.1 = 60 seconds for the lock. A shell without job control starts
        // background jobs with INT ignored, so that round depends on a handler set by the program.
        const Outcome outcome = Shell(fmt::format(
            "rm -rf quillbrook; quillbrook --size 320x200 & "
            "for try in $(seq 600); do [ -e quillbrook/.lock ] || sleep 0.1; done; sleep 1; kill -{} $!; wait $!",
            signal));
        // A program killed by the signal itself would give 128 plus its number, such as 143 for
        // TERM.
        EXPECT_EQ(outcome.code, 0) << signal << outcome.errors;
        EXPECT_TRUE(m_Folder.Exists("quillbrook/prefs.json")) << signal;
    }
}

// In the drive tool too, and during a start that waits for a content host that never answers.
TEST_F(ProgramsTest, ASignalEndsTheDriveToolsCommandAtOnceAndItsRunInOrder) {
    test::TestServer host;
    host.On("/", {"", 200, test::ServerReply::Fault::NeverAnswers});
    m_Folder.Write("host.json", fmt::format(R"({{"contentHost": "{}"}})", host.Url("/")));
    m_Folder.Write("script", "wait PlayButton\n");
    const Outcome outcome = Shell(
        "quillbrook-drive --quiet --data-dir saves --settings host.json script & "
        "for try in $(seq 600); do [ -e saves/.lock ] || sleep 0.1; done; sleep 1; kill -TERM $!; wait $!");
    // The wait for PlayButton was cut short and counts as a failed command, hence 1 and not 0, yet
    // the saves are still written.
    EXPECT_EQ(outcome.code, 1);
    EXPECT_THAT(outcome.output, HasSubstr("asked to quit"));
    EXPECT_TRUE(m_Folder.Exists("saves/prefs.json"));
}

TEST_F(ProgramsTest, TheDriveToolAnswersEveryLineAndReportsFailureInItsExitCode) {
    // The comment and the blank line get no answer, which leaves six: frames 2 passes, "two" and
    // "dance" fail, the tap passes, the wait with a byte that is not UTF-8 fails, and the state
    // passes. That spells +--+-+.
    m_Folder.Write("script", "# a comment\n\nframes 2\nframes two\ndance\ntap 1 2\nwait \xFF\nstate");
    const Outcome outcome = Shell("quillbrook-drive --scene None script");
    std::vector<Value> answers;
    std::string verdicts;
    for (const auto line : SplitTrimmed(outcome.output, '\n')) {
        verdicts += answers.emplace_back(ParseJson(line))["ok"].AsBool() ? '+' : '-';
    }
    ASSERT_EQ(verdicts, "+--+-+");
    EXPECT_GE(answers[0]["cpu_ms"].AsReal(), answers[0]["max_ms"].AsReal());
    // Three lines failed but one exception is counted, so the count is not simply that of the
    // refused lines.
    EXPECT_EQ(answers[5]["exceptions"].AsInteger(), 1);
    EXPECT_EQ(outcome.code, 1);

    // With the scene None even a plain frames command ends in 1, while in the usual scene the code
    // follows the command.
    EXPECT_EQ(Shell("echo frames 1 | quillbrook-drive --scene None").code, 1);
    EXPECT_EQ(Shell("echo dance | quillbrook-drive").code, 1);
    EXPECT_EQ(Shell("echo frames 0 | quillbrook-drive").code, 0);
}

TEST_F(ProgramsTest, OneSeedGivesOneRunDownToItsPixels) {
    m_Folder.Write("script",
                   "wait PlayButton\ntap PlayButton\nplay 2\ntap SkipDialog\ntap SwitchSceneButton\nplay 3\n"
                   "state\nshot board.png");
    const auto run = [this] {
        const Outcome outcome = Shell("quillbrook-drive --quiet --seed 7 --size 320x200 script");
        EXPECT_EQ(outcome.code, 0) << outcome.output << outcome.errors;
        // Joins the answers and the picture's bytes, so one comparison covers both.
        return outcome.output + m_Folder.Read("board.png").value_or("");
    };
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the picture's bytes on a
    // mismatch.
    EXPECT_TRUE(run() == run());
}

TEST(SettingsFileTest, HostsWorkWithAndWithoutTheirFinalSlash) {
    const auto settings = Settings::FromJson(R"({"contentHost": "https://a.example", "saveHost": "http://b.example/",
                                                 "reachability": "NotReachable", "keys": {"Ads": "k"}})");
    // The content host gains a final slash and the save host loses its own, so either spelling in
    // the file gives one form.
    EXPECT_EQ(settings.contentHost, "https://a.example/");
    EXPECT_EQ(settings.saveHost, "http://b.example");
    EXPECT_EQ(settings.logHost, "");
    EXPECT_EQ(settings.reachability, NetworkReachability::NotReachable);
    EXPECT_EQ(settings.keys.At("Ads"), "k");
}

TEST(SettingsFileTest, TheLiveOpsAddressIsKeptWholeAndMustBeHttp) {
    // Unlike the hosts, this address keeps its path and final slash as written.
    EXPECT_EQ(Settings::FromJson(R"({"liveOpsUrl": "https://c.example/params/"})").liveOpsUrl,
              "https://c.example/params/");
    EXPECT_THROW(Settings::FromJson(R"({"liveOpsUrl": "file:///etc/passwd"})"), Error);
}

} // namespace
} // namespace qb
