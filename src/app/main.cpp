#include <chrono>
#include <thread>

#include "app/options.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/mixer.hpp"
#include "engine/platform/process.hpp"
#include "engine/platform/system_device.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/scene/world.hpp"

namespace qb {
namespace {

/// Wakes a little early, so that where the display's refresh paces the frames no refresh is missed.
constexpr double kSleepMargin = 0.001;

// Frames are never shortened: countdowns must keep pace with the stored timers, however long the game was held up.
// True when the run ended by asking for another.
bool RunInRealTime(Application& application, Window& window) {
    ScenePainter painter;
    double frameStart = Process::RealSeconds();
    while (!Process::WasAskedToQuit() && !World::IsQuitRequested()) {
        if (World::IsNewRunRequested()) return true;
        const WindowEvents events = window.PollEvents();
        if (events.quit) return false;

        const double previousStart = std::exchange(frameStart, Process::RealSeconds());
        World::RunFrame(frameStart - previousStart);
        // After the frame, or a sleep that ends with the focus coming back would be credited twice.
        if (events.focus) application.SetFocus(*events.focus);
        if (window.IsVisible()) RunIsolated([&] { window.Present(painter.Paint()); });

        const double frameEnd = frameStart + 1.0 / Device::TargetFrameRate() - kSleepMargin;
        std::this_thread::sleep_for(std::chrono::duration<double>(frameEnd - Process::RealSeconds()));
    }
    return false;
}

void Play(int argc, const char* const* argv) {
    Options options;
    if (!ParseOptions(argc, argv, "Quill Brook, a merge-and-decorate puzzle game.", options)) return;
    if (options.setup.dataFolder.empty()) options.setup.dataFolder = FileSystem::UserDataFolder() / "quillbrook";

    Process::CatchQuitSignals();
    Log::SetPrintedLevel(LogLevel::Warning);
    // The window opens once the data folder is known to be free, and closes after the game has saved.
    std::optional<Window> window;
    std::optional<Application> application(std::in_place, options.setup, std::make_shared<SystemDevice>());
    window.emplace(WindowOptions{"Quill Brook", options.width, options.height});
    Mixer::Open();
    // A new run in the same data folder, from the start scene; the old one has already put away what it keeps.
    while (RunInRealTime(*application, *window)) {
        application->SkipOrderlyQuit();
        application.reset();
        options.setup.scene = "Start";
        application.emplace(options.setup, std::make_shared<SystemDevice>());
    }
}

} // namespace
} // namespace qb

int main(int argc, char** argv) {
    try {
        qb::Play(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillbrook: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
