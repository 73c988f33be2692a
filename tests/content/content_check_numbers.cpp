#include <regex>

#include "content/bundles/bundle_check.hpp"
#include "content/csv/sheet_notes.hpp"

#include "content/content_check.hpp"

namespace qb {

// Producers, the info panel's undo and the shops take prices off balances as plain integers, and timers count periods
// down: a number below 0 in a sheet would pay the player for a tap, or never end. No sheet needs one, so none may hold
// one, whether as a cell, in an item's text ("Price:-3") or in a table's title ("Period:-1d").
void ContentCheck::CheckNoNegativeNumbers() {
    static const std::regex kNegative(R"((^|[,;:=|\[{("])\s*-\s*\.?\d)");
    for (const auto& entry : std::filesystem::directory_iterator(m_Content.BundlesFolder() / "Android")) {
        const std::string bundle = entry.path().filename();
        for (const std::string& asset : BundleOf(bundle).Names()) {
            const std::string name = asset.substr(0, asset.rfind('.'));
            const bool isSheet = asset.ends_with(".csv") || asset.ends_with(".bin");
            // What players read may well say "-5%".
            constexpr std::string_view kTexts[] = {"Locale", "Localization", "Dialogs"};
            const bool isText =
                std::ranges::any_of(kTexts, [&](std::string_view kind) { return name.find(kind) != name.npos; });
            if (!isSheet || isText) continue;
            const File sheet{bundle + '/' + name, BundleOf(bundle).Read(asset).value()};
            if (sheet.text.starts_with('<')) continue;
            for (std::size_t line = 1, at = 0; at < sheet.text.size(); ++line) {
                const std::size_t end = std::min(sheet.text.find('\n', at), sheet.text.size());
                Expect(!std::regex_search(sheet.text.begin() + at, sheet.text.begin() + end, kNegative),
                       sheet.Line(line), "a price, an amount or a period below 0");
                at = end + 1;
            }
        }
    }
}

// Every sheet reads with its feature's reader, as the bundle check reads a served copy, so the ranges of its numbers
// are the same here. What the readers take in their stride, a key twice or a byte-order mark before a row, is named
// too.
void ContentCheck::CheckSheetsRead() {
    for (const auto& entry : std::filesystem::directory_iterator(m_Content.BundlesFolder() / "Android")) {
        const std::string bundle = entry.path().filename();
        const SheetNotes::Scope notes(bundle);
        if (const auto fault = BundleCheck::FirstFault(BundleOf(bundle))) {
            const std::size_t colon = fault->find(": ");
            Expect(false, bundle + '/' + fault->substr(0, colon), fault->substr(colon + 2));
        }
        // "sheet: CSV line 5: what" is named at the sheet's line 5.
        static const std::regex kNote(R"(^(.*): CSV line (\d+): (.*)$)");
        for (const std::string& note : notes.Taken()) {
            std::smatch parts;
            if (std::regex_match(note, parts, kNote)) {
                Expect(false, fmt::format("{}/{}:{}", bundle, parts[1].str(), parts[2].str()), parts[3].str());
            } else {
                Expect(false, bundle, note);
            }
        }
    }
}

} // namespace qb
