#pragma once

#include <filesystem>

namespace qb {

/// With this option and a data folder, the program is the process whose start is timed.
inline constexpr const char* kStartOption = "--start-in";

/// Starts the game in a window as its own program does, but without waiting between frames, and ends the process once
/// the play button has been drawn.
[[noreturn]] void StartAndExit(const std::filesystem::path& dataFolder);

} // namespace qb
