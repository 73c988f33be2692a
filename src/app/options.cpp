/*
 * Turns the command line into the options of a run. Each option is registered with a callback that
 * checks its value and stores it while the parser runs, so a bad value ends the parse with an
 * exception. Parser errors are rethrown as the program's own error type with a hint to the help.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "engine/platform/file_system.hpp"

namespace qb {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

Settings ReadSettings(const std::string& file) {
    // A pipe or a device would keep the start waiting for bytes that may never come.
    std::error_code failure;
    const auto kind = std::filesystem::status(file, failure).type();
    // A missing file passes this test, so that the read below can report it with its own message.
    // A status that cannot be determined is neither kind and is refused here.
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        throw Error("the settings file {} cannot be used: it is not a plain file", file);
    }
    const auto text = FileSystem::Read(file);
    if (!text) throw Error("there is no settings file {}", file);
    try {
        return Settings::FromJson(*text);
    } catch (const Error& error) {
        throw Error("the settings file {} cannot be used: {}", file, error.what());
    }
}

// Splits at the first x, so 1280x720 gives 1280 and 720, while 1280x720x2 leaves 720x2 as the
// height and is refused.
void ReadSize(std::string_view text, Options& options) {
    const auto readSide = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
        // Parsing has to use up the whole text, or 720px would pass as 720. An empty side or a
        // number too large for an int fails through the error code.
        return error == std::errc() && end == digits.end() && side >= kShortestSide && side <= kLongestSide;
    };
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !readSide(text.substr(0, cross), options.width) ||
        !readSide(text.substr(cross + 1), options.height)) {
        throw Error("--size takes WIDTHxHEIGHT, such as 1280x720, each from {} to {}", kShortestSide, kLongestSide);
    }
}

void ReadDataFolder(const std::string& folder, Options& options) {
    if (folder.empty()) throw Error("--data-dir takes the name of a folder");
    options.setup.dataFolder = folder;
}

// The parser gets copies of the callback, because the option passed in may be a temporary that is
// gone before parsing starts.
void AddOption(CLI::App& parser, const ExtraOption& option) {
    if (option.valueName.empty()) {
        parser.add_flag_callback(
            option.name, [take = option.take] { take({}); }, option.help);
    } else {
        parser.add_option_function<std::string>(option.name, option.take, option.help)->type_name(option.valueName);
    }
}

} // namespace

bool ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                  const std::vector<ExtraOption>& extras) {
    CLI::App parser(description);
    parser.set_version_flag("--version", "Quill Brook " QUILLBROOK_VERSION);
    AddOption(parser, {"--data-dir", "DIR", "The folder of the player's files",
                       [&](const std::string& folder) { ReadDataFolder(folder, options); }});
    AddOption(parser, {"--settings", "FILE", "A JSON file of hosts and keys",
                       [&](const std::string& file) { options.setup.settings = ReadSettings(file); }});
    AddOption(parser, {"--size", "WxH", "The window's size; 1280x720 unless given",
                       [&](const std::string& size) { ReadSize(size, options); }});
    for (const ExtraOption& option : extras) AddOption(parser, option);
    try {
        // The callbacks run in here. An Error thrown by one of them matches neither handler and
        // reaches the caller with its message unchanged.
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too, and exit prints the answer
        // without ending the process. Success derives from ParseError, so it has to be caught
        // first.
        parser.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw Error("{} (see --help)", error.what());
    }
}

} // namespace qb
