#pragma once

#include <string_view>

/// Testers' switches ("FastChests"), kept in the preferences. They work whether or not developer mode is on.
namespace qb::TestingFlags {

/// Of the preferences that hold the flags.
inline constexpr std::string_view kPrefix = "TestingFlag:";
/// The preference that unlocks developer mode on this device.
inline constexpr std::string_view kUnlockedKey = "McggfaxYnpapieflf_VkrstrYuv";
/// The flag by which content comes from the server's test directory.
inline constexpr std::string_view kTestingDirectory = "AssetBundleTesting";

bool GetValue(std::string_view name);
/// Reaches the disk at once.
void SetValue(std::string_view name, bool value);

/// Developer mode is unlocked on this device, in a build that has an access code.
bool IsUnlocked();
/// Locks or unlocks it on this device; the cheat button follows at the next scene.
void SetUnlocked(bool isUnlocked);

} // namespace qb::TestingFlags
