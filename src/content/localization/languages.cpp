/*
 * Settles the language from the stored code, the device's language and the list that the content
 * offers. The stored code is read with the device's language as its default, and the device's
 * language is in turn checked against the offered list. That list is loaded on first need and
 * shared by later calls.
 */
#include "content/localization/languages.hpp"

#include "content/resources/kestrune_resource_manager.hpp"
#include "engine/core/unicode.hpp"
#include "engine/device/device.hpp"
#include "engine/storage/prefs.hpp"

namespace qb::GameLocalization::Settings {
namespace {

constexpr std::string_view kApplicationLangKey = "application_lang";
constexpr std::string_view kLocalizationPrefix = "<color=#FFEB04><b>[Localization] </b></color>";

// Unset means not read yet; a list that was read and came out empty is set, and is not read again.
RunState<std::optional<std::vector<Languages>>> g_UsedLocales;

std::vector<Languages> GetDefaultLocales() {
    using enum Languages;
    return {EN, RU, DE, FR, ES, IT, PT};
}

std::vector<Languages> LocalUsedLang() {
    const auto locales = KestruneResourceManager::GetLocalesFile();
    // The defaults replace a missing file only. A file without a single known code gives an empty
    // list, and `GetUsedLang` then answers English for every language.
    return locales ? ParseUsedLang(locales->text) : GetDefaultLocales();
}

} // namespace

Languages GetCurrentLang() {
    const auto stored = EnumFromName<Languages>(LocalDeviceLang());
    // A stored code that names no language falls back to the device's.
    return stored ? *stored : GetDeviceLang();
}

Languages GetDeviceLang() {
    const std::string code = ToUpper(Device::Language());
    // The enum has neither NO nor NN, so both are taken as NB before the look-up by name.
    const bool isNorwegian = code == "NO" || code == "NN";
    const Languages language = isNorwegian ? Languages::NB : EnumFromName<Languages>(code).value_or(Languages::EN);
    // English needs no look at the list, which is better read late, when the bundles are up to date.
    return language == Languages::EN ? language : GetUsedLang(language);
}

Languages GetUsedLang(Languages language) {
    return std::ranges::count(UsedLocales(), language) > 0 ? language : Languages::EN;
}

const std::vector<Languages>& UsedLocales() {
    if (!*g_UsedLocales) *g_UsedLocales = LocalUsedLang();
    return **g_UsedLocales;
}

std::vector<Languages> ParseUsedLang(std::string_view codes) {
    std::vector<Languages> languages;
    for (const std::string_view code : SplitTrimmed(codes, ';')) {
        // Case does not matter and unknown codes are skipped: "en;xx;DE" gives EN and DE, in the
        // order written.
        if (const auto language = EnumFromName<Languages>(ToUpper(code))) languages.push_back(*language);
    }
    return languages;
}

// The default is worked out on every call, even when a code is stored, so this can trigger the
// first load of the offered list.
std::string LocalDeviceLang() { return Prefs::GetString(kApplicationLangKey, EnumName(GetDeviceLang())); }

void SetLocalDeviceLang(const std::string& code) {
    const std::string old = LocalDeviceLang();
    if (code == old) return;
    Log::Info("{}Изменен язык {} => {}", kLocalizationPrefix, old, code);
    Prefs::SetString(kApplicationLangKey, code);
    Prefs::Save();
}

} // namespace qb::GameLocalization::Settings
