/*
 * Runs the game from a script, or from standard input, and answers each command with a line of
 * JSON. Drive sets up the options on a Driver, starts it and hands the stream to RunScript, which
 * passes one line at a time to Answer. A failing command becomes an answer rather than an end to
 * the run, and the exit code sums up the failures and what was logged.
 */
#include <fstream>
#include <iostream>

#include "drive/command.hpp"
#include "drive/describe.hpp"
#include "engine/core/parse.hpp"
#include "engine/platform/process.hpp"

namespace qb {
namespace {

constexpr const char* kDescription =
    "Plays Quill Brook without a window, from a script (see docs/testing.md).\n"
    "Each command is answered by one line of JSON. Without --data-dir the player is new and nothing is kept.";

bool Answer(Driver& game, const std::string& line, int number) {
    Value answer = Value::Members{{"ok", true}};
    try {
        for (auto& [name, value] : Command::Run(game, line)) answer.Set(name, std::move(value));
    } catch (const std::exception& error) {
        // Replaces the whole answer, so a failure carries none of the command's fields.
        answer = Value::Members{{"ok", false}, {"error", error.what()}, {"line", number}};
    }
    // std::endl flushes, so a program that reads the answers through a pipe gets each one before
    // it sends the next command.
    std::cout << WriteJson(answer) << std::endl;
    return answer["ok"].AsBool();
}

bool RunScript(Driver& game, std::istream& script, bool isStrict) {
    bool succeeded = true;
    std::string line;
    for (int number = 1; !Process::WasAskedToQuit() && std::getline(script, line); ++number) {
        // Lines that are not commands get no answer but still raise the number, so an error names
        // the line as an editor counts it.
        if (Command::IsCommand(line) && !Answer(game, line, number)) succeeded = false;
        if (isStrict && !succeeded) break;
    }
    // Quits before the log is judged, so exceptions logged on the way out count as well.
    game.Quit();
    // A logged exception fails the run in either mode, a logged error only in a strict one.
    return succeeded && game.Unexpected(LogLevel::Exception).empty() &&
           (!isStrict || game.Unexpected(LogLevel::Error).empty());
}

bool Drive(int argc, const char* const* argv) {
    Driver game;
    std::ifstream file;
    bool isStrict = false;
    bool describe = false;
    const auto openScript = [&](const std::string& path) {
        // On some platforms a stream opens a directory without complaint and fails only on
        // reading; skipping it leaves the file closed, for the error below.
        if (!std::filesystem::is_directory(path)) file.open(path);
        if (!file.is_open()) throw Error("cannot read the script {}", path);
    };
    const std::vector<ExtraOption> extras{
        {"--seed", "N", "The seed of the game's chance", [&](const auto& text) { game.seed = ParseInteger(text); }},
        {"--now", "\"d.M.yyyy HH:mm:ss\"", "The date at the start",
         [&](const auto& text) { game.now = DateTime::Parse(text); }},
        {"--scene", "NAME", "Open this scene in place of the start screen",
         [&](const auto& name) { game.options.setup.scene = name; }},
        {"--strict", "", "Stop at the first failed command, and fail on a logged error",
         [&](const auto&) { isStrict = true; }},
        {"--quiet", "", "Log only warnings and errors", [](const auto&) { Log::SetPrintedLevel(LogLevel::Warning); }},
        {"--verbose", "", "Log details too, such as every sound played",
         [](const auto&) { Log::SetPrintedLevel(LogLevel::Debug); }},
        {"--describe", "", "Print every component that a scene file may name, with its fields, and quit",
         [&](const auto&) { describe = true; }},
        {"script", "FILE", "The commands; standard input unless given", openScript},
    };
    // Set ahead of the parsing, so that --quiet and --verbose can override it.
    Log::SetPrintedLevel(LogLevel::Info);
    if (!ParseOptions(argc, argv, kDescription, game.options, extras)) return true;
    if (describe) {
        std::cout << DescribeComponents();
        return true;
    }
    Process::CatchQuitSignals();
    game.Start();
    // Without a script argument the file was never opened, and the commands come from standard
    // input.
    return RunScript(game, file.is_open() ? file : std::cin, isStrict);
}

} // namespace
} // namespace qb

int main(int argc, char** argv) {
    // Failures outside a command, such as an unreadable script, end up here; Answer has already
    // dealt with the standard exceptions of the commands.
    try {
        return qb::Drive(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillbrook-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
