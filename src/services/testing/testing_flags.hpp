#pragma once

#include <string_view>

/// Testers' switches ("FastChests"), kept in the preferences. They work whether or not developer mode is on.
namespace qb::TestingFlags {

/// Of the preferences that hold the flags.
inline constexpr std::string_view kPrefix = "TestingFlag:";

bool GetValue(std::string_view name);
/// Reaches the disk at once.
void SetValue(std::string_view name, bool value);

} // namespace qb::TestingFlags
