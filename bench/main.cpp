/*
 * Reads the command line, then either runs the registered measurements or, under a start option,
 * becomes one of the timed starts itself. Run gives each option its effect before anything is
 * measured. What it throws ends in main, as a message and a failing exit code.
 */
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "measurements/late_game.hpp"
#include "measurements/start_up.hpp"
#include "measurements/table.hpp"

namespace qb {
namespace {

void PrintUsage() {
    fmt::print(
        "quillbrook-bench [--smoke] [--save DIR]\n"
        "Measures the game against its bounds (see docs/performance.md).\n"
        "  --smoke     a few rounds of each measurement, only to see that it works\n"
        "  --save DIR  keeps the late game there, so that the next run need not play it again\n\n");
    benchmark::PrintDefaultHelp();
}

bool Run(int argc, char** argv) {
    Log::SetPrintedLevel(LogLevel::Exception);
    benchmark::Initialize(&argc, argv, PrintUsage);
    // Initialize has by now taken the library's own flags out of argv and lowered argc, so what is
    // left must be an option of this program.
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        const bool hasValue = index + 1 < argc;
        if (option == "--smoke") {
            g_IsSmokeRun = true;
        } else if (option == "--save" && hasValue) {
            LateGame::KeepSaveIn(argv[++index]);
        } else if (option == kStartOption && hasValue) {
            // Does not come back: it ends the process itself or throws, so options after this one
            // are not read.
            StartAndExit(argv[++index]);
        } else if (option == kSilentHostStartOption && hasValue) {
            StartAndExit(argv[++index], true);
        } else {
            throw Error("unknown option {}", option);
        }
    }
    if (!g_IsSmokeRun) fmt::print(stderr, "Unless it is kept, the save is played first, which takes a while.\n");
    Table table;
    // The library gives the number of benchmarks that ran, so a filter that matches none ends in
    // failure.
    return benchmark::RunSpecifiedBenchmarks(&table) > 0;
}

} // namespace
} // namespace qb

int main(int argc, char** argv) {
    try {
        return qb::Run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillbrook-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
