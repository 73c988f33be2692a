/*
 * Keeps one list of sheet readers for the whole program and searches it by name, exactly or by a
 * pattern ending in "*".
 */
#include "content/resources/sheets.hpp"

namespace qb::SheetReaders {
namespace {

struct Registered {
    std::string_view name;
    Read read;
    SheetRows rows;
};

/// Built on the first registration, whichever file's comes first.
std::vector<Registered>& Readers() {
    static std::vector<Registered> readers;
    return readers;
}

} // namespace

void Add(std::string_view name, Read read, SheetRows rows) { Readers().push_back({name, std::move(read), rows}); }

const Read* Find(std::string_view name) {
    const Read* found = nullptr;
    std::size_t covered = 0;
    for (const auto& [pattern, read, rows] : Readers()) {
        if (pattern == name) return &read;
        const std::string_view stem = pattern.substr(0, pattern.size() - 1);
        // For "BoardXmas", "Board*" covers 5 characters and "BoardX*" covers 6, so the latter wins
        // in either order. At equal length the later registration wins, and a bare "*" matches
        // with 0.
        if (pattern.ends_with('*') && name.starts_with(stem) && stem.size() >= covered) {
            found = &read;
            covered = stem.size();
        }
    }
    return found;
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const Registered& reader : Readers()) names.push_back(reader.name);
    return names;
}

bool Keyed(std::string_view name) {
    // Compares the registered name itself, so a pattern must be asked for with its "*".
    const auto found = std::ranges::find(Readers(), name, &Registered::name);
    return found != Readers().end() && found->rows == SheetRows::Keyed;
}

} // namespace qb::SheetReaders
