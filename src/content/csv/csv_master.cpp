/*
 * Offers ready-made set-ups of the parser, each starting from a fresh ParsingProcess, so that no
 * setting carries over between calls. ParseLocalization goes further and turns the parsed rows
 * into a map from key to text.
 */
#include "content/csv/csv_master.hpp"

#include "engine/core/log.hpp"
#include "engine/core/unicode.hpp"

namespace qb::CSVMaster {

CSVTable ParseCSV(std::string_view csv, SkipInfo skip) {
    return Parsing().SetCSV(csv).SetSkip(std::move(skip)).ParseTable();
}

CSVTable ParseCSV(std::string_view csv, const TableLayout& layout, SkipInfo skip) {
    return Parsing().SetCSV(csv).SetCurrentLayout(layout).SetSkip(std::move(skip)).ParseTable();
}

std::vector<CSVTable> ParseMultiCSV(std::string_view csv) { return Parsing().SetCSV(csv).ParseMultiTable(); }

LocalizedTexts ParseLocalization(std::string_view csv, std::string_view keyCol, std::string_view localeCol,
                                 bool lowercase, const TableLayout& layout) {
    LocalizedTexts texts;
    for (const TableRow& row : ParseCSV(csv, layout, SkipInfo::NoRegionsOrEmpty()).Rows()) {
        const auto key = row.GetValue<std::string>(keyCol);
        if (key.empty()) continue;
        // The key is lowered before it is inserted, so with lowercase on "Play" and "play" are one
        // key and the earlier text stays; with it off they are two.
        if (!texts.emplace(lowercase ? ToLower(key) : key, row.GetValue<std::string>(localeCol)).second)
            Log::Info("Localization contains key {}", key);
    }
    return texts;
}

} // namespace qb::CSVMaster
