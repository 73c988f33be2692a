/*
 * Finds balance sheets and keeps the two that are parsed here, the constants and the flags. The
 * active place, switched by UseGoogleCSV, steers ActiveSheet and the flags, while GetCSV and the
 * event and holiday sheets take no notice of it. The registry holds the parsed tables together
 * with that place.
 */
#include "content/resources/balance_master.hpp"

#include "content/bundles/bundles.hpp"
#include "content/resources/kestrune_resource_manager.hpp"

namespace qb::BalanceMaster {
namespace {

using GameDataSource::Place;

constexpr std::string_view kConstantsSheet = "QB Balance - Const";
constexpr std::string_view kFlagsSheet = "QB Balance - Flags";

struct Registry {
    std::shared_ptr<GameConstantsConfig> gameConstants;
    std::shared_ptr<GameConstantsConfig> gameFlags;
    /// What `gameFlags` was parsed from: the flags are asked for often, and change only with their sheet.
    std::shared_ptr<TextAsset> flagsSheet;
    Place activePlace = Place::Auto;
};
RunState<Registry> g_Registry;

// A constructor cannot be passed as a function, so this wraps it for ParseSheet.
GameConstantsConfig ParseConstants(std::string_view text) { return GameConstantsConfig(text); }

/// A repeated key and a value out of its range are refused, naming the line.
void CheckConstants(std::string_view text, const SheetOf&) { ParseConstants(text); }

// Read here and kept, rather than by a `Sheet` at each call.
[[maybe_unused]] const bool kConstantsChecked = [] {
    // Runs while the program's static objects are set up; the bool exists only to give the lambda
    // an initializer to run in.
    for (const std::string_view name : {"Const", "Flags"}) SheetReaders::Add(name, CheckConstants);
    return true;
}();

} // namespace

ConstantsSheet GetConstantsConfig() {
    auto& constants = g_Registry->gameConstants;
    // A missing sheet leaves null here, so the next call tries again. Once a table is held, a
    // later UseGoogleCSV no longer changes the constants.
    if (!constants) constants = ParseSheet(ActiveSheet(kConstantsSheet), ParseConstants);
    return {constants, kConstantsSheet};
}

ConstantsSheet GetFlagsConfig() {
    const auto sheet = KestruneResourceManager::GetFlagsTextAsset(kFlagsSheet, ActivePlace());
    // Compares the asset's identity, not its text. The sheet is remembered only after it has
    // parsed, so one that throws is parsed again at the next call.
    if (sheet != g_Registry->flagsSheet) {
        g_Registry->gameFlags = ParseSheet(sheet, ParseConstants);
        g_Registry->flagsSheet = sheet;
    }
    return {g_Registry->gameFlags, kFlagsSheet};
}

void UseGoogleCSV() { g_Registry->activePlace = Place::GoogleCSV; }

Place ActivePlace() { return g_Registry->activePlace; }

std::shared_ptr<TextAsset> ActiveSheet(std::string_view fileName) {
    return KestruneResourceManager::GetBalanceTextAsset(Bundles::kBalance, fileName, ActivePlace());
}

SheetOf ActiveSheets() {
    return [](std::string_view name) {
        // Readers name a sheet without the prefix; it is added here, and a missing sheet is
        // reported by its whole name.
        const std::string whole = fmt::format("{}{}", SheetReaders::kPrefix, name);
        return Require(ActiveSheet(whole), whole).text;
    };
}

std::shared_ptr<TextAsset> GetCSV(std::string_view fileName) {
    return KestruneResourceManager::GetBalanceTextAsset(Bundles::kBalance, fileName);
}

std::shared_ptr<TextAsset> EventSheet(std::string_view bundleName, std::string_view fileName) {
    return KestruneResourceManager::GetEventTextAsset(bundleName, fileName);
}

std::shared_ptr<TextAsset> HolidaySheet(Holidays holiday, std::string_view fileName) {
    return KestruneResourceManager::GetHolidaysTextAsset(holiday, fileName);
}

} // namespace qb::BalanceMaster
