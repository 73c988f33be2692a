#include "content/bundles/bundle_check.hpp"

#include "content/csv/csv_master.hpp"
#include "content/csv/sheet_notes.hpp"
#include "content/resources/sheets.hpp"
#include "engine/core/unicode.hpp"

namespace qb::BundleCheck {
namespace {

using SheetReaders::kPrefix;

/// The reader takes a quote that opens a cell and is never closed to run to the end of the sheet, which leaves rows
/// out unseen.
void ExpectQuotesClosed(std::string_view text) {
    constexpr std::string_view kSeparators = ",\n\r";
    for (std::size_t cell = 0; cell < text.size();) {
        if (text[cell] != '"') {
            cell = std::min(text.find_first_of(kSeparators, cell), text.size()) + 1;
            continue;
        }
        // As the reader does: a quote before a separator or the end closes the cell, and a doubled one is text.
        std::size_t close = text.find('"', cell + 1);
        while (close != text.npos && close + 1 < text.size() && kSeparators.find(text[close + 1]) == text.npos) {
            close = text.find('"', close + (text[close + 1] == '"' ? 2 : 1));
        }
        if (close == text.npos) {
            throw Error("CSV line {}: the quote is never closed", std::ranges::count(text.substr(0, cell), '\n') + 1);
        }
        cell = close + 2;
    }
}

std::string_view Stem(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

/// The game asks for a sheet by its name alone, whatever the file's extension.
bool IsSheet(std::string_view path) { return ToLower(path).ends_with(".csv") || Stem(path).starts_with(kPrefix); }

} // namespace

std::optional<std::string> FirstFault(const Bundle& bundle) {
    const auto sheetOf = [&bundle](std::string_view name) {
        const std::string whole = fmt::format("{}{}", kPrefix, name);
        auto text = bundle.Read(whole);
        if (!text) throw Error("{} is missing", whole);
        if (text->size() > kLargestSheet) throw Error("{} is larger than {} bytes", whole, kLargestSheet);
        return std::move(*text);
    };
    for (const std::string& path : bundle.Names()) {
        if (!IsSheet(path)) continue;
        const std::string_view sheet = Stem(path);
        const SheetNotes::Scope scope{std::string(sheet)};
        try {
            const auto text = bundle.Read(path);
            if (!text) throw Error("it cannot be unpacked");
            if (text->size() > kLargestSheet) throw Error("it is larger than {} bytes", kLargestSheet);
            ExpectQuotesClosed(*text);
            const SheetReaders::Read* reader =
                SheetReaders::Find(sheet.starts_with(kPrefix) ? sheet.substr(kPrefix.size()) : sheet);
            if (reader) {
                (*reader)(*text, sheetOf);
            } else {
                CSVMaster::ParseMultiCSV(*text);
            }
        } catch (const std::exception& exception) {
            return fmt::format("{}: {}", sheet, exception.what());
        }
    }
    return std::nullopt;
}

} // namespace qb::BundleCheck
