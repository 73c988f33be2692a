#include "content/content_check.hpp"
#include "content/csv/csv_master.hpp"
#include "engine/core/unicode.hpp"

namespace qb {
namespace {

bool Names(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

} // namespace

// The festivals and the holidays run side by side, so Russian gives each a word of its own: "фестиваль" for the
// festival, "праздник" for the holidays. Every text that names the festival in English uses the festival's word, and
// the festival's word names nothing else, in every sheet of texts of every bundle.
void ContentCheck::CheckFeatureWords() {
    for (const auto& entry : std::filesystem::directory_iterator(m_Content.BundlesFolder() / "Android")) {
        const std::string bundle = entry.path().filename();
        for (const std::string& asset : BundleOf(bundle).Names()) {
            const std::string name = asset.substr(0, asset.rfind('.'));
            const bool isTexts = name.find("Locale") != name.npos || name.find("Localization") != name.npos;
            if (!isTexts || !(asset.ends_with(".csv") || asset.ends_with(".bin"))) continue;
            const File sheet{bundle + '/' + name, BundleOf(bundle).Read(asset).value()};
            for (const TableRow& row : CSVMaster::ParseCSV(sheet.text, TableLayout::WithColumnNames()).Rows()) {
                const auto key = row.GetValue<std::string>("Key");
                const std::string english = ToLower(row.GetValue<std::string>("EN"));
                const auto russian = row.GetValue<std::string>("RU");
                const bool namesFestival = english.find("festival") != english.npos;
                const bool hasFestivalWord = Names(russian, {"фестивал", "Фестивал"});
                const Place place = sheet.At('\n' + key + ',');
                Expect(!namesFestival || (hasFestivalWord && !Names(russian, {"праздн", "Праздн"})), place,
                       key + " names the festival: its Russian text needs \"фестиваль\", not the holidays' word");
                Expect(namesFestival || !hasFestivalWord, place,
                       key + " uses the festival's Russian word for something else");
            }
        }
    }
}

} // namespace qb
