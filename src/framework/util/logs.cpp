/*
 * Prints a message only if its key is in the category table and that category's switch, an integer
 * preference, is 1. Checking and setting build the preference's name in the same way, so they meet
 * at the same entry.
 */
#include "framework/util/logs.hpp"

namespace qb::Logs {
namespace {

struct LogInfo {
    std::string_view key;
    StringColors color;

    std::string GetMessage(std::string_view message) const {
        return fmt::format("{} >>> {}", StringExtention::SetFontColor(key, color), message);
    }
};

constexpr LogInfo kCategories[]{
    {"Core", StringColors::brown},         {"Meta", StringColors::darkblue},   {"Start", StringColors::orange},
    {"AssetBundle", StringColors::yellow}, {"Analytic", StringColors::silver}, {"Localization", StringColors::cyan},
    {"Server", StringColors::green},
};

std::string SwitchKey(std::string_view key) { return fmt::format("AllowLogs_{}", key); }

} // namespace

void TryLog(std::string_view key, std::string_view message) {
    const LogInfo* category = std::ranges::find(kCategories, key, &LogInfo::key);
    // Thrown before the switch is read, so a misspelt key fails even while its logs are off.
    if (category == std::end(kCategories)) throw Error("there is no log category \"{}\"", key);
    if (CheckLogsAllown(key)) Log::Info("{}", category->GetMessage(message));
}

bool CheckLogsAllown(std::string_view key) { return Prefs::GetInt(SwitchKey(key)) == 1; }

// The bool is stored as 1 or 0, and 1 is what the check looks for.
void SetLogsAllown(std::string_view key, bool allown) { Prefs::SetInt(SwitchKey(key), allown); }

void SetAllLogsAllown(bool allown) {
    for (const LogInfo& category : kCategories) SetLogsAllown(category.key, allown);
}

} // namespace qb::Logs
