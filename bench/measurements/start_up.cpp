/*
 * Times the game from its launch to the play button, with a new process for each sample. The
 * measurement launches this same program with a start option, which main hands to StartAndExit,
 * and the child ends as soon as the button is there, so its lifetime is the figure. The bare
 * window is launched in the same way for comparison, and a third series gives the game a content
 * host that never answers.
 */
#include "measurements/start_up.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/file_system.hpp"
#include "engine/platform/mixer.hpp"
#include "engine/platform/process.hpp"
#include "engine/platform/system_device.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/ui/button.hpp"
#include "measurements/late_game.hpp"
#include "measurements/table.hpp"

namespace qb {
namespace {

/// A player who waits longer takes the game for broken.
constexpr double kSilentHostBound = 10;

bool ShowsPlayButton() {
    return std::ranges::any_of(World::FindAll<Button>(),
                               [](const auto& button) { return button->Name() == "PlayButton"; });
}

/// Seconds by the wall clock, from the launch of one of the build's programs to its end.
double TimeProgram(const char* name, std::vector<std::string> arguments = {}) {
    // The program's path goes first, as argv[0]. The pointers below lead into these strings, so
    // the vector must not change once they are taken.
    arguments.insert(arguments.begin(), FileSystem::ProgramFolder() / name);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const double start = Process::RealSeconds();
    pid_t child = 0;
    int status = 0;
    // The child inherits this process's environment, and with it the SDL drivers that the
    // measurement sets.
    const bool hasRun = posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0 &&
                        waitpid(child, &status, 0) == child;
    // A failing exit code and a death by signal both give a status other than 0, so a start that
    // broke off is not taken for a fast one.
    if (!hasRun || status != 0) throw Error("{} failed", name);
    return Process::RealSeconds() - start;
}

const Measurement kStartUp(70, "StartUp", []() -> Rows {
    // The false leaves a driver alone that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    // Made before the first launch, so that playing the save falls into no sample.
    const LateGame save;
    std::vector<double> bare, game, silent;
    // The two programs take turns, so that a busy spell of the machine falls on both. Medians of
    // 0.1 and 0.3 seconds would give 3 times, within the bound of 4.
    for (int round = 0; round < Rounds(11); ++round) {
        bare.push_back(TimeProgram("quillbrook-bare-window"));
        game.push_back(TimeProgram("quillbrook-bench", {kStartOption, save.Data().Root()}));
    }
    // Each takes as long as the start waits for the server.
    for (int round = 0; round < Rounds(3); ++round) {
        silent.push_back(TimeProgram("quillbrook-bench", {kSilentHostStartOption, save.Data().Root()}));
    }
    return {{"start to the play button, against a bare window", Median(game) / Median(bare), "times", 4},
            {"start to the play button, median", Median(game) * kMilliseconds, "ms"},
            {"start to the play button with a silent content host", Median(silent), "s", kSilentHostBound}};
});

/// A port on the loopback interface whose connections the system takes and nobody ever answers.
class SilentHost {
public:
    SilentHost() : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Zeroed, so the port is 0 and bind lets the system pick a free one. getsockname then
        // writes that port back here for the URL.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (m_Socket < 0 || bind(m_Socket, generic, size) != 0 || listen(m_Socket, 64) != 0 ||
            getsockname(m_Socket, generic, &size) != 0) {
            throw Error("no port for a silent host");
        }
        m_Url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    // A copy would close the same socket a second time.
    SilentHost(const SilentHost&) = delete;
    ~SilentHost() { close(m_Socket); }

    const std::string& Url() const { return m_Url; }

private:
    int m_Socket;
    std::string m_Url;
};

} // namespace

void StartAndExit(const std::filesystem::path& dataFolder, bool silentHost) {
    std::optional<SilentHost> host;
    Application::Setup setup{.dataFolder = dataFolder};
    if (silentHost) setup.settings.contentHost = host.emplace().Url();
    const Application application(setup, std::make_shared<SystemDevice>());
    engine::Window window({});
    // Otherwise showing a frame could wait for the screen's refresh, and that wait would count as
    // start-up time.
    SDL_GL_SetSwapInterval(0);
    Mixer::Open();
    ScenePainter painter;
    const double start = Process::RealSeconds();
    // Game time goes in fixed steps, as fast as the machine can make them. With a silent host it
    // is held to the wall clock: frame 60 lasts until 60 * kFrameSeconds have really passed.
    // Without that, the frames allowed by the patience could run out while the game had hardly
    // waited for the server.
    for (int frame = 0; !ShowsPlayButton(); ++frame) {
        if (frame * Driver::kFrameSeconds > Driver::kPatienceSeconds) throw Error("the play button never came");
        window.PollEvents();
        World::RunFrame(Driver::kFrameSeconds);
        window.Present(painter.Paint());
        while (host && Process::RealSeconds() - start < frame * Driver::kFrameSeconds) SDL_Delay(1);
    }
    glFinish();
    // Leaves without running destructors, as the bare window does, so that neither time includes
    // the clearing up.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace qb
