/*
 * Keeps each switch in the preferences as 1 or 0, where anything but 1 reads as off.
 */
#include "services/testing/testing_flags.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/prelude.hpp"
#include "framework/settings.hpp"

namespace qb::TestingFlags {
namespace {

// "FastChests" is stored under "TestingFlag:FastChests".
std::string KeyOf(std::string_view name) { return fmt::format("{}{}", kPrefix, name); }

} // namespace

bool GetValue(std::string_view name) { return Prefs::GetInt(KeyOf(name)) == 1; }

void SetValue(std::string_view name, bool value) {
    Prefs::SetInt(KeyOf(name), value ? 1 : 0);
    Prefs::Save();
}

// With an empty access code the stored unlock does not count.
bool IsUnlocked() { return !Settings::Current().accessCode.empty() && Prefs::GetInt(kUnlockedKey) == 1; }

void SetUnlocked(bool isUnlocked) { Prefs::SetInt(kUnlockedKey, isUnlocked ? 1 : 0); }

} // namespace qb::TestingFlags
