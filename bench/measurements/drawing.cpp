// Whole frames with the graphics driver at work. They come last, for the driver's memory stays.

#include <GLES3/gl3.h>

#include <ctime>

#include "engine/platform/gl_surface.hpp"
#include "engine/platform/process.hpp"
#include "engine/render/draw_list.hpp"
#include "measurements/late_game.hpp"
#include "measurements/table.hpp"

namespace qb {
namespace {

/// In seconds: by the wall clock, and the processor time of all threads, among them the driver's.
struct Cost {
    double wall = 0, cpu = 0;
};

class DrawnGame : public LateGame {
public:
    DrawnGame() : m_Surface(GlSurface::Kind::Offscreen, "", options.width, options.height) {}

    Cost TimeFrame() {
        return Time([this] {
            Frames();
            Draw(Paint());
        });
    }

    /// The whole list, with none of the game's work.
    Cost TimeReplay() {
        const DrawList& list = Paint();
        m_Surface.Backend().ForgetPicture();
        return Time([&] { Draw(list); });
    }

private:
    static Cost Time(const std::function<void()>& action) {
        const double wall = Process::RealSeconds();
        const std::clock_t cpu = std::clock();
        action();
        return {Process::RealSeconds() - wall, static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
    }

    void Draw(const DrawList& list) {
        GlBackend& backend = m_Surface.Backend();
        if (backend.Play(list)) backend.Show({0, 0, options.width, options.height});
        glFinish();
    }

    GlSurface m_Surface;
};

double MedianMilliseconds(const std::vector<Cost>& costs, double Cost::*clock) {
    std::vector<double> samples;
    for (const Cost& cost : costs) samples.push_back(cost.*clock * kMilliseconds);
    return Median(samples);
}

void MeasureScene(DrawnGame& game, const std::string& scene, Rows& rows) {
    const Cost first = game.TimeFrame();
    std::vector<Cost> frames, replays;
    // By turns, so that both meet the same load on the machine.
    for (int frame = 0; frame < Rounds(300); ++frame) {
        frames.push_back(game.TimeFrame());
        replays.push_back(game.TimeReplay());
    }
    const double frame = MedianMilliseconds(frames, &Cost::wall), replay = MedianMilliseconds(replays, &Cost::wall);
    const auto add = [&](std::string_view what, double milliseconds) {
        rows.push_back({fmt::format("{} with GL: {}", scene, what), milliseconds, "ms"});
    };
    rows.push_back({scene + " with GL: frame against its replay", frame / replay, "times", 1.2});
    add("frame", frame);
    add("frame, CPU of all threads", MedianMilliseconds(frames, &Cost::cpu));
    add("replay, CPU of all threads", MedianMilliseconds(replays, &Cost::cpu));
    add("first frame, which loads the pictures", first.wall * kMilliseconds);
}

const Measurement kDrawing(80, "Drawing", []() -> Rows {
    DrawnGame game;
    Rows rows;
    game.Wait("PlayButton");
    game.TimeFrame();
    game.EnterRoom();
    MeasureScene(game, "room", rows);
    game.SwitchScene();
    MeasureScene(game, "full board", rows);
    game.CheckHealth();
    return rows;
});

} // namespace
} // namespace qb
