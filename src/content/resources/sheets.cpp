#include "content/resources/sheets.hpp"

namespace qb::SheetReaders {
namespace {

/// Built on the first registration, whichever file's comes first.
std::vector<std::pair<std::string_view, Read>>& Readers() {
    static std::vector<std::pair<std::string_view, Read>> readers;
    return readers;
}

} // namespace

void Add(std::string_view name, Read read) { Readers().emplace_back(name, std::move(read)); }

const Read* Find(std::string_view name) {
    const Read* found = nullptr;
    std::size_t covered = 0;
    for (const auto& [pattern, read] : Readers()) {
        if (pattern == name) return &read;
        const std::string_view stem = pattern.substr(0, pattern.size() - 1);
        if (pattern.ends_with('*') && name.starts_with(stem) && stem.size() >= covered) {
            found = &read;
            covered = stem.size();
        }
    }
    return found;
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, read] : Readers()) names.push_back(name);
    return names;
}

} // namespace qb::SheetReaders
