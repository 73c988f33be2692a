#pragma once

#include <filesystem>

namespace qb {

/// With one of these options and a data folder, the program is the process whose start is timed.
inline constexpr const char* kStartOption = "--start-in";
inline constexpr const char* kSilentHostStartOption = "--start-with-silent-host-in";

/// Starts the game in a window as its own program does, but without waiting between frames, and ends the process once
/// the play button has been drawn. With `silentHost` its content server takes connections and never answers, and the
/// frames keep pace with the wall clock, by which the server's time-outs go.
[[noreturn]] void StartAndExit(const std::filesystem::path& dataFolder, bool silentHost = false);

} // namespace qb
