// Scene switches, saves, and the memory of a long sitting.

#include <malloc.h>

#include <fstream>
#include <numeric>

#include "engine/platform/process.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "measurements/late_game.hpp"
#include "measurements/table.hpp"

namespace qb {
namespace {

/// Every frame from the tap until the curtain is up again.
double CostOfSwitch(LateGame& game) {
    const auto frames = game.MeasureFrames([&] { game.SwitchScene(); });
    return std::reduce(frames.begin(), frames.end());
}

const Measurement kSceneSwitch(40, "SceneSwitch", []() -> Rows {
    LateGame game;
    game.EnterRoom();
    const double first = CostOfSwitch(game);
    std::vector<double> toRoom, toBoard;
    for (int round = 0; round < Rounds(15); ++round) {
        toRoom.push_back(CostOfSwitch(game));
        toBoard.push_back(CostOfSwitch(game));
    }
    game.CheckHealth();
    return {{"scene switch: to the board, the first time", first * kMilliseconds, "ms", 60},
            {"scene switch: to the board, median", Median(toBoard) * kMilliseconds, "ms", 60},
            {"scene switch: to the room, median", Median(toRoom) * kMilliseconds, "ms", 60}};
});

const Measurement kForcedSave(50, "ForcedSave", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    std::vector<double> costs;
    for (int round = 0; round < Rounds(100); ++round) {
        // Without a change there would be nothing to write.
        game.LayPair();
        game.MergePair();
        game.Play(1);
        const double start = Process::ThreadCpuSeconds();
        MiniGameMaster::ForceSave();
        costs.push_back(Process::ThreadCpuSeconds() - start);
    }
    game.CheckHealth();
    return {{"forced save, median", Median(costs) * kMilliseconds, "ms", 2}};
});

/// A size that the system keeps for this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes)) throw Error("the system does not tell {}", field);
    return kilobytes / 1024;
}

/// A visit to the room, which is two switches, then a hundred merges. Gives the resident size afterwards.
double PlayRounds(LateGame& game, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        game.SwitchScene();
        game.SwitchScene();
        for (int merge = 0; merge < Rounds(100); ++merge) {
            game.LayPair();
            game.MergePair();
            game.Play(0.05);
        }
        game.ForgetInformation();
    }
    // Or a leak could hide in what the measurements before this one have freed.
    malloc_trim(0);
    return Megabytes("VmRSS:");
}

const Measurement kMemory(60, "Memory", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    const double warm = PlayRounds(game, Rounds(2));
    const double late = PlayRounds(game, Rounds(100));
    game.CheckHealth();
    return {{"memory: peak without GL", Megabytes("VmHWM:"), "MB", 150},
            {"memory: growth over 200 scene switches and 10,000 merges", 100 * (late / warm - 1), "%", 5}};
});

} // namespace
} // namespace qb
