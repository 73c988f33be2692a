/*
 * Ties the rows of a dropdown to the list of used locales. Start fills the rows in the order of
 * that list, and OnLanguageChanged turns a picked row back into a language by the same index, so
 * both depend on the list keeping its order.
 */
#include "content/localization/localize_dropdown.hpp"

#include "content/localization/localization_master.hpp"

namespace qb {
namespace {

using enum Languages;

const OrderedMap<Languages, std::string> kDisplayNames{
    {EN, "English"}, {RU, "Русский"},  {DE, "Deutsch"}, {FR, "Français"},   {ES, "Spanish"},
    {IT, "Italian"}, {JA, "Japanese"}, {PL, "Polish"},  {PT, "Portuguese"}, {ZH, "Chinese"},
    {KO, "Korean"},  {TR, "Turkish"},  {DA, "Danish"},  {NB, "Norwegian"},  {FO, "Faroese"},
};

} // namespace

REGISTER(LocalizeDropdown);

void LocalizeDropdown::Start() {
    if (!m_LocalizationDropdown) return;
    Dropdown& dropdown = *m_LocalizationDropdown;
    const auto& offered = GameLocalization::Settings::UsedLocales();
    dropdown.options.clear();
    for (const Languages language : offered) dropdown.options.push_back(kDisplayNames.At(language));

    const auto current = std::ranges::find(offered, GameLocalization::Settings::GetCurrentLang());
    // The row is the language's offset in the list: the second one offered gives 1. A current
    // language that is not offered selects row 0.
    dropdown.SetValue(current == offered.end() ? 0 : static_cast<int>(current - offered.begin()));
    // Only now, so that filling the list changes no language.
    dropdown.OnValueChanged.Subscribe(this, &LocalizeDropdown::OnLanguageChanged);
}

void LocalizeDropdown::OnLanguageChanged(int index) {
    const std::string code(EnumName(GameLocalization::Settings::UsedLocales().at(index)));
    // The rebuild parses sheets and may throw; the error ends here as a log line.
    try {
        LocalizationMaster::ChangeLocalization(code);
    } catch (const std::exception& error) {
        Log::Error("The language was not changed to {}: {}", code, error.what());
    }
}

} // namespace qb
